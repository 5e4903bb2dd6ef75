#pragma once
// The four controls a level is played with, held or not in a frame, as one small set of
// bits; and the keys that press them in a replay (the keyboard's Left, Right, Space and Z,
// which drive the same handlers as the on-screen buttons).
#include "platform/input/Key.h"

#include <array>
#include <cstdint>
#include <string>

namespace gemhop::levels {

using Controls = std::uint8_t;

namespace control {
constexpr Controls None = 0;
constexpr Controls Left = 1;
constexpr Controls Right = 2;
constexpr Controls Jump = 4;
constexpr Controls Fire = 8;
}  // namespace control

struct ControlKey {
    Controls control;
    platform::Key key;
};

// In the order their events are written when several change in one frame.
inline constexpr std::array<ControlKey, 4> kControlKeys{{
    {control::Left, platform::Key::Left},
    {control::Right, platform::Key::Right},
    {control::Jump, platform::Key::Space},
    {control::Fire, platform::Key::Z},
}};

// "R+J" style, for logs: the held controls in a few letters; "-" for none.
inline std::string describeControls(Controls c) {
    std::string out;
    const char* names[] = {"L", "R", "J", "F"};
    for (size_t i = 0; i < kControlKeys.size(); ++i)
        if (c & kControlKeys[i].control) out += (out.empty() ? "" : "+") + std::string(names[i]);
    return out.empty() ? "-" : out;
}

}  // namespace gemhop::levels
