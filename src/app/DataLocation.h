#pragma once
// Where the game's data (scenes, templates, art, sound) is found when the program starts.
// An installed program keeps it at <prefix>/share/gemhop/data beside <prefix>/bin/gemhop and
// finds it from its own path, so it runs from any working folder; a program run from its build
// folder uses the source tree's data folder it was built from.
#include <filesystem>
#include <optional>
#include <string>

namespace gemhop::app {

class DataLocation {
public:
    // The data folder for the running program, or nothing (with `error` naming the places looked
    // at) when neither holds the game's data.
    static std::optional<std::filesystem::path> find(std::string& error);

    // The same rule for a program at `program`, with `built` as the build's own data folder.
    static std::optional<std::filesystem::path> findFor(const std::filesystem::path& program,
                                                        const std::filesystem::path& built, std::string& error);

    // The installed layout's data folder relative to the program's folder.
    static constexpr const char* kInstalled = "../share/gemhop/data";
};

}  // namespace gemhop::app
