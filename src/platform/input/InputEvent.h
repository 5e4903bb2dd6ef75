#pragma once
// One input event, as the window layer, a replay file or a test delivers it.
#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gemhop::platform {

struct InputEvent {
    enum class Kind { Key, Touch };
    enum class Phase { Down, Move, Up };

    Kind kind = Kind::Key;
    Phase phase = Phase::Down;
    Key key = Key::Unknown;
    int touchId = 0;
    Vec2 position{};  // touches: canvas pixels, origin at the top left

    static InputEvent keyDown(Key k) { return {Kind::Key, Phase::Down, k, 0, {}}; }
    static InputEvent keyUp(Key k) { return {Kind::Key, Phase::Up, k, 0, {}}; }
    static InputEvent touch(int id, Phase phase, Vec2 position) { return {Kind::Touch, phase, Key::Unknown, id, position}; }

    bool operator==(const InputEvent&) const = default;
};

// The text form of a recorded event, one per line, after its frame number:
//   "12 key Space down", "40 touch 0 120 96 down", "41 touch 0 124 96 move", "44 touch 0 124 96 up"
std::string formatInputEvent(int frame, const InputEvent& event);
// Parses one line; nullopt with `error` set when it is malformed. '#' starts a comment
// (at the start of a line or after an event); blank and comment lines give nullopt with an
// empty error.
std::optional<std::pair<int, InputEvent>> parseInputEvent(std::string_view line, std::string& error);
// Parses a whole file's text, adding its events in file order; false with `error` naming the
// first bad line ("line 3: unknown key 'Nope'").
bool parseInputEvents(std::string_view text, std::vector<std::pair<int, InputEvent>>& events, std::string& error);

}  // namespace gemhop::platform
