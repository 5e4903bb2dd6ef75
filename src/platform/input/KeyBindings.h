#pragma once
// Which keys and gamepad buttons play the game's actions: move left, move right, jump,
// fire, and Back (pause, close, leave). The player rebinds them on the options screen.
//
// Made of two slots per action on the keyboard and two on gamepads; a slot may be empty.
// A key plays one action only: binding it where another slot holds it moves that slot's
// place, so the two swap (the other slot gets the key this one had), and the caller is told
// which slot it was so the player can see it. The menus' own keys (arrows, Enter) work
// whatever is bound; Escape counts as Back only while it is bound to Back (by default).
//
// The text form of a device's slots for an action, as the store keeps it: key names
// separated by a space, "-" for an empty slot ("Space Up", "PadA -").
#include "platform/input/Key.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gemhop::platform {

enum class Action { Left, Right, Jump, Fire, Back, Count };
enum class InputDevice { Keyboard, Pad };

class KeyBindings {
public:
    static constexpr int kSlots = 2;
    static constexpr size_t kActions = static_cast<size_t>(Action::Count);
    using Slots = std::array<Key, kSlots>;

    // A slot: which action, on which device, which of its two.
    struct Place {
        Action action = Action::Left;
        InputDevice device = InputDevice::Keyboard;
        int slot = 0;
        bool operator==(const Place&) const = default;
    };
    // The other slot that held a key just bound, and the key it holds now (Unknown: none).
    struct Swap {
        Place place;
        Key nowHolds = Key::Unknown;
    };

    KeyBindings() { reset(); }

    // Left/Right/Jump/Fire/Back: Left A, Right D, Space Up, Z J, Escape P; pads: the d-pad and
    // stick, A, X and B, Back and Start.
    void reset();
    // Only the keyboard's, or only the pads', slots back to the defaults.
    void reset(InputDevice device);

    const Slots& keys(Action action, InputDevice device) const { return slots_[index(action)][deviceIndex(device)]; }
    Key key(const Place& p) const { return keys(p.action, p.device)[static_cast<size_t>(p.slot)]; }
    // Binds `key` to a slot. False when the key does not belong to that device (a pad
    // button for the keyboard) or the place is out of range; nothing changes then. `swap`
    // is set when another slot held the key.
    bool assign(const Place& place, Key key, std::optional<Swap>* swap = nullptr);
    void clear(const Place& place);
    // The action a key plays, if any.
    std::optional<Action> actionOf(Key key) const;
    // Where a key is bound, if anywhere.
    std::optional<Place> find(Key key) const;

    static bool isPadKey(Key key);
    static std::string_view actionName(Action action);  // "left", "right", "jump", "fire", "back"
    static std::optional<Action> actionFromName(std::string_view name);

    std::string text(Action action, InputDevice device) const;
    // Reads the text form; false (nothing changed) when a name is unknown, a key belongs to
    // the other device, a key repeats, or the count of slots is wrong.
    bool setText(Action action, InputDevice device, std::string_view text);
    // True when no key is bound twice (what assign keeps; a store edited by hand may not).
    bool consistent() const;

    bool operator==(const KeyBindings&) const = default;

private:
    static size_t index(Action a) { return static_cast<size_t>(a); }
    static size_t deviceIndex(InputDevice d) { return d == InputDevice::Pad ? 1 : 0; }
    static bool valid(const Place& p);
    Slots& mutableKeys(const Place& p) { return slots_[index(p.action)][deviceIndex(p.device)]; }

    std::array<std::array<Slots, 2>, kActions> slots_{};
};

}  // namespace gemhop::platform
