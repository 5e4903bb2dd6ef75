#pragma once
// Key codes of our own, so the game never sees the window library's. Gamepad
// buttons are keys too: the game maps keys and pads onto the same controls.
#include <optional>
#include <string_view>

namespace gemhop::platform {

enum class Key : int {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Backspace, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Gamepad buttons and the left stick's directions past the deadzone.
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadLeftShoulder, PadRightShoulder,
    PadLeft, PadRight, PadUp, PadDown,
    Count
};

// The Back key of a phone is Escape.
constexpr Key BackKey = Key::Escape;

std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

}  // namespace gemhop::platform
