#pragma once
// A fresh folder for one test, named uniquely (mkdtemp) and removed with everything in it
// afterwards. A fixed name under /tmp is not enough: the same test runs at the same time in
// the other build (plain and sanitizer suites) and in other checkouts on the machine, and
// one run would empty the other's folder under it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace gemhop::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "gemhop-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken away the right to change the folder.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace gemhop::testing
