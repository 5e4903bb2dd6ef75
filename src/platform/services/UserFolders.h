#pragma once
// The user's own folders, as the desktop names them (the XDG conventions): the home folder and
// the pictures folder, where a screenshot the player asks for is saved.
#include <filesystem>

namespace gemhop::platform {

class UserFolders {
public:
    // $HOME when it is absolute, else the password database's entry; empty when neither is known.
    static std::filesystem::path home();

    // $XDG_PICTURES_DIR, else the pictures entry of the user's user-dirs.dirs (in $XDG_CONFIG_HOME
    // or ~/.config), else ~/Pictures. Relative or empty settings are ignored; empty without a home.
    static std::filesystem::path pictures();

    // An absolute path from the environment variable `name`; empty when unset, empty or relative.
    static std::filesystem::path absoluteEnv(const char* name);
};

}  // namespace gemhop::platform
