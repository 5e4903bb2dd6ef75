#pragma once
// Short lines the platform shows the player above everything else, for things the game
// itself does not know about, such as a save that cannot be written this session.
//
// Each line belongs to a source ("store"); a source sets its line, replaces it or clears
// it. The drawing system shows every current line, small, at the bottom of the screen.
// Safe from any thread (a line may be set while the engine is being built).
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class SystemNotice {
public:
    static void set(std::string_view source, std::string_view text);
    static void clear(std::string_view source);
    static void clearAll();
    // The lines now shown, in the order their sources first set one.
    static std::vector<std::string> lines();
    // The line of one source; empty when it shows none.
    static std::string line(std::string_view source);
    // Changes whenever a line is set, replaced or cleared: a reader that draws every frame
    // copies lines() only when this moved.
    static unsigned long version();
};

}  // namespace gemhop::platform
