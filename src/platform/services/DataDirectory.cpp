/*
 * Picks the game's data folder by trying sources in a fixed order: the override, XDG_DATA_HOME,
 * the home folder, then the temporary directory. path() takes the answer of resolve() and creates
 * the folder. The override sits behind a mutex in one function-local static, so setOverride()
 * changes later lookups but not paths already handed out.
 */
#include "platform/services/DataDirectory.h"

#include "platform/services/Log.h"
#include "platform/services/UserFolders.h"

#include <unistd.h>

#include <mutex>
#include <string>
#include <system_error>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

struct OverrideState {
    std::mutex mutex;
    fs::path override;
};

OverrideState& overrideState() {
    static OverrideState s;
    return s;
}

}  // namespace

fs::path DataDirectory::resolve() {
    {
        OverrideState& s = overrideState();
        std::lock_guard lock(s.mutex);
        if (!s.override.empty()) return s.override;
    }
    if (fs::path xdg = UserFolders::absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "gemhop";
    if (fs::path h = UserFolders::home(); !h.empty()) return h / ".local" / "share" / "gemhop";
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // The user id keeps users apart in a shared directory: id 1000 under /tmp gets
    // /tmp/gemhop-1000.
    fs::path fallback = tmp / ("gemhop-" + std::to_string(getuid()));
    static std::once_flag warned;
    // resolve() runs on every path() call, so without the once_flag this warning would repeat each
    // time.
    std::call_once(warned, [&] {
        Log::warning("DataDirectory: no home folder is known; keeping data in {}", fallback.string());
    });
    return fallback;
}

fs::path DataDirectory::path() {
    fs::path dir = resolve();
    // Checked on every call (one stat when it exists): the folder may be removed while we run.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Log::error("DataDirectory: cannot create {}: {}", dir.string(), ec ? ec.message() : "not a folder");
    }
    return dir;
}

void DataDirectory::setOverride(const fs::path& dir) {
    OverrideState& s = overrideState();
    std::lock_guard lock(s.mutex);
    s.override = dir;
}

}  // namespace gemhop::platform
