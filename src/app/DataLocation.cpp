/*
 * Picks the data folder by probing for the first scene's file, trying the installed layout before
 * the build's own folder. find learns the program's path from /proc and leaves the choice to
 * findFor.
 */
#include "app/DataLocation.h"

#include <system_error>

namespace gemhop::app {
namespace {

namespace fs = std::filesystem;

// A folder holds the game's data when its first scene is there.
bool holdsData(const fs::path& dir) {
    // With an error code, an unreadable folder counts as holding no data instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(dir / "scenes" / "0A.json", ec);
}

}  // namespace

std::optional<fs::path> DataLocation::findFor(const fs::path& program, const fs::path& built, std::string& error) {
    std::error_code ec;
    if (!program.empty()) {
        // Resolves the "..": /usr/bin/gemhop gives /usr/share/gemhop/data.
        fs::path installed = fs::weakly_canonical(program.parent_path() / kInstalled, ec);
        if (!ec && holdsData(installed)) return installed;
    }
    if (holdsData(built)) return built;
    error = "the game's data is missing: looked in " +
            (program.empty() ? std::string() : (program.parent_path() / kInstalled).string() + " and ") + built.string();
    return std::nullopt;
}

std::optional<fs::path> DataLocation::find(std::string& error) {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes findFor skip the installed layout.
    if (ec) program.clear();
    return findFor(program, GEMHOP_DATA_DIR, error);
}

}  // namespace gemhop::app
