#pragma once
// Game controller mappings beyond SDL's own database, for pads it does not know: the file
// "gamecontrollerdb.txt" in the player's data folder, in SDL's format (one pad a line:
// "GUID,name,a:b0,b:b1,...,platform:Linux,"; '#' starts a comment). Lines written for
// another platform are skipped; a line SDL refuses is reported with its number and the
// others still load. A missing file is no error: most players have none.
//
// Loaded once the game controller subsystem is up and before pads are opened, so a pad
// plugged in at start-up already uses its mapping.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class ControllerMappings {
public:
    static constexpr const char* kUserFile = "gamecontrollerdb.txt";
    static constexpr std::size_t kFileLimit = std::size_t{4} << 20;

    struct Result {
        int added = 0;    // new or changed mappings
        int skipped = 0;  // for other platforms
        std::vector<std::string> errors;  // "line 3: ..."
    };

    static Result loadText(std::string_view text);
    static Result loadFile(const std::filesystem::path& file);
    // The user's file in the data folder, with what it did logged.
    static Result loadUserFile(const std::filesystem::path& dataDir);
};

}  // namespace gemhop::platform
