#pragma once
// The scenes a run may start at from the command line: the build list ("0A" the main menu,
// "0B" the level map, "1" … "100" the levels) and the named extra scenes below. Anything else,
// such as a path or a data file that is not a scene of its own ("common_level"), is refused.
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::app {

class StartScenes {
public:
    // The extra scenes by name, each a data/scenes/<name> file; add a new one here.
    static const std::vector<std::string>& extras();
    static bool allowed(std::string_view name);
    // The names for a message: "0A, 0B, 1 … 100, demo, gallery".
    static std::string describe();
};

}  // namespace gemhop::app
