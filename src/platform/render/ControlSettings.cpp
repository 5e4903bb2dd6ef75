/*
 * Carries the key bindings and the stick's deadzone between the key-value store and Input. load
 * lays the stored entries over default bindings, checks the set as a whole and only then replaces
 * those of the input. save writes every slot back under the names keyFor gives, so both directions
 * share one pair of tables.
 */
#include "platform/render/ControlSettings.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"

#include <array>
#include <cmath>
#include <string>

namespace gemhop::platform {

namespace {
// The order has to follow the values of Action: load and save use one index both for this table
// and, cast, as the Action.
constexpr std::array<const char*, KeyBindings::kActions> kKeyboardKeys = {
    "opt_keys_left", "opt_keys_right", "opt_keys_jump", "opt_keys_fire", "opt_keys_back"};
constexpr std::array<const char*, KeyBindings::kActions> kPadKeys = {
    "opt_pad_left", "opt_pad_right", "opt_pad_jump", "opt_pad_fire", "opt_pad_back"};
}  // namespace

const char* ControlSettings::keyFor(int action, bool pad) {
    if (action < 0 || static_cast<size_t>(action) >= KeyBindings::kActions) return "";
    return (pad ? kPadKeys : kKeyboardKeys)[static_cast<size_t>(action)];
}

void ControlSettings::load(const KeyValueStore& store, Input& input) {
    KeyBindings bindings;  // the defaults, for what the store does not say
    for (size_t a = 0; a < KeyBindings::kActions; ++a)
        for (bool pad : {false, true}) {
            const char* key = keyFor(static_cast<int>(a), pad);
            if (!store.hasKey(key)) continue;
            std::string text = store.getString(key);
            if (!bindings.setText(static_cast<Action>(a), pad ? InputDevice::Pad : InputDevice::Keyboard, text))
                Log::error("The stored controls '{}' = '{}' cannot be read; that action keeps its default keys", key,
                           text);
        }
    // Checked after all entries are in, since a stored key may clash with the default of an action
    // the store does not mention. A clash drops the entries that could be read, too.
    if (!bindings.consistent()) {
        Log::error("The stored controls bind a key to two actions; the default controls are used");
        bindings.reset();
    }
    input.bindings() = bindings;
    // Stored as a whole percentage, so 25 becomes 0.25. Rounding, here and in save, keeps a float
    // product just under a whole number from losing a percent.
    input.setStickDeadzone(store.getInt(kDeadzoneKey, static_cast<int>(std::lround(Input::kDefaultStickDeadzone * 100))) /
                           100.0f);
}

void ControlSettings::save(const Input& input, KeyValueStore& store) {
    for (size_t a = 0; a < KeyBindings::kActions; ++a)
        for (bool pad : {false, true})
            store.setString(keyFor(static_cast<int>(a), pad),
                            input.bindings().text(static_cast<Action>(a), pad ? InputDevice::Pad : InputDevice::Keyboard));
    store.setInt(kDeadzoneKey, static_cast<int>(std::lround(input.stickDeadzone() * 100)));
}

void ControlSettings::saveCurrent() {
    if (Engine::exists()) save(Engine::current().input(), KeyValueStore::instance());
}

}  // namespace gemhop::platform
