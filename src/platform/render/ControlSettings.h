#pragma once
// The player's controls as the store keeps them: for each action its two keyboard keys
// ("opt_keys_jump" = "Space Up") and its two pad buttons ("opt_pad_jump" = "PadA -"), and the
// stick's deadzone in percent ("opt_deadzone"). Read into the engine's input when the game
// starts; a value that cannot be read (an unknown key, a key bound twice) leaves that
// action's defaults and is logged, so a damaged store never leaves the game unplayable.
namespace gemhop::platform {

class Input;
class KeyBindings;
class KeyValueStore;

class ControlSettings {
public:
    static constexpr const char* kDeadzoneKey = "opt_deadzone";

    // The store key of an action's slots on a device.
    static const char* keyFor(int action, bool pad);

    static void load(const KeyValueStore& store, Input& input);
    static void save(const Input& input, KeyValueStore& store);
    // Saves the engine's input settings as they are now (after a change on the options screen).
    static void saveCurrent();
};

}  // namespace gemhop::platform
