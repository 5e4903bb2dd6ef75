/*
 * Converts key codes to text names and back through one table indexed by the enum's value, so both
 * directions agree.
 */
#include "platform/input/Key.h"

#include <array>
#include <string>

namespace gemhop::platform {
namespace {

// Entries must stand in the enum's order. A list that is too short still compiles and leaves empty
// names at its end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Enter", "Escape", "Backspace", "Tab", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
    "LeftAlt", "RightAlt",
    "Left", "Right", "Up", "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "PadA", "PadB", "PadX", "PadY", "PadStart", "PadBack", "PadLeftShoulder", "PadRightShoulder",
    "PadLeft", "PadRight", "PadUp", "PadDown",
};

}  // namespace

std::string_view keyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

std::optional<Key> keyFromName(std::string_view name) {
    // Starts at 1, so the text "Unknown" gives nullopt rather than a key.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace gemhop::platform
