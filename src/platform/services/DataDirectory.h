#pragma once
// The folder where the game keeps what must outlive a run: the store, the promotion cache, the
// event log. $XDG_DATA_HOME/gemhop, else ~/.local/share/gemhop (the XDG convention), unless the
// command line's --data-dir (or a test) set another one.
#include <filesystem>

namespace gemhop::platform {

class DataDirectory {
public:
    // The folder, created (with its parents) if missing. A folder that cannot be created is
    // logged as an error; the path is returned anyway so callers fail on their own file, not here.
    static std::filesystem::path path();

    // Where the folder is, without creating it. An $XDG_DATA_HOME that is empty or relative is
    // ignored, as the XDG convention asks; with no usable home at all, a per-user folder under the
    // system's temporary directory is used (and a warning logged).
    static std::filesystem::path resolve();

    // Replaces the resolution with `dir`; an empty path goes back to it.
    static void setOverride(const std::filesystem::path& dir);
};

}  // namespace gemhop::platform
