/*
 * Finds the home and pictures folders by trying their sources in order and taking the first that
 * gives an absolute path. An empty path means "not found" throughout, so each step can fall
 * through to the next.
 */
#include "platform/services/UserFolders.h"

#include "platform/services/RegularFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace gemhop::platform {

namespace fs = std::filesystem;

fs::path UserFolders::absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path p = value;
    return p.is_absolute() ? p : fs::path{};
}

fs::path UserFolders::home() {
    if (fs::path h = absoluteEnv("HOME"); !h.empty()) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}

namespace {

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a line XDG_PICTURES_DIR="$HOME/Pictures"
// (only "$HOME/…" or an absolute path, as the format allows).
fs::path picturesEntry(const fs::path& file, const fs::path& home) {
    std::string error;
    std::optional<std::string> text = RegularFile::read(file, error, 64 * 1024);
    if (!text) return {};
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The key with its opening quote is 18 characters. A line of just those also ends in a
        // quote, so the extra length test is what stops the size computed below from wrapping
        // around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            std::string rest = value.substr(5);
            // "$HOME/Pictures" leaves "/Pictures" and passes; "$HOMEX" leaves "X" and is refused.
            if (!rest.empty() && rest.front() != '/') return {};
            // The leading slash is dropped because joining an absolute path would replace `home`.
            return rest.empty() ? home : home / rest.substr(1);
        }
        fs::path p = value;
        return p.is_absolute() ? p : fs::path{};
    }
    return {};
}

}  // namespace

fs::path UserFolders::pictures() {
    if (fs::path p = absoluteEnv("XDG_PICTURES_DIR"); !p.empty()) return p;
    fs::path h = home();
    fs::path config = absoluteEnv("XDG_CONFIG_HOME");
    if (config.empty() && !h.empty()) config = h / ".config";
    if (!config.empty())
        if (fs::path p = picturesEntry(config / "user-dirs.dirs", h); !p.empty()) return p;
    return h.empty() ? fs::path{} : h / "Pictures";
}

}  // namespace gemhop::platform
