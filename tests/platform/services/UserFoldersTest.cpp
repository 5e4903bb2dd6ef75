#include "platform/services/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

TEST(UserFolders, ThePicturesFolderComesFromTheEnvironmentTheUserDirsFileOrHome) {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"XDG_PICTURES_DIR", "XDG_CONFIG_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::string pattern = (fs::temp_directory_path() / "gemhop-dirs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path config = pattern;

    struct Case {
        const char* name;
        std::optional<std::string> env;   // XDG_PICTURES_DIR
        std::optional<std::string> file;  // the line in user-dirs.dirs
        std::string expected;
    };
    const Case cases[] = {
        {"the variable wins", "/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/shots"},
        {"a relative variable is ignored", "shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/ann/Bilder"},
        {"the file's $HOME entry", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/ann/Bilder"},
        {"the file's absolute entry", std::nullopt, "XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
        {"a relative entry is ignored", std::nullopt, "XDG_PICTURES_DIR=\"pics\"", "/home/ann/Pictures"},
        {"$HOMEX is not $HOME", std::nullopt, "XDG_PICTURES_DIR=\"$HOMEX/pics\"", "/home/ann/Pictures"},
        {"no entry", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"", "/home/ann/Pictures"},
        {"no file", std::nullopt, std::nullopt, "/home/ann/Pictures"},
    };
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.env) setenv("XDG_PICTURES_DIR", c.env->c_str(), 1);
        else unsetenv("XDG_PICTURES_DIR");
        fs::remove(config / "user-dirs.dirs");
        if (c.file) std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << *c.file << "\n";
        EXPECT_EQ(UserFolders::pictures(), fs::path(c.expected));
    }

    for (auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    fs::remove_all(config);
}

}  // namespace
}  // namespace gemhop::platform
