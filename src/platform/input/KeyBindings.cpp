/*
 * Keeps a table of keys by action, device and slot, and answers lookups by scanning it. Changes
 * are checked before anything is written, so a refused one leaves the table alone. assign also
 * searches for the key elsewhere and swaps the two slots, while setText replaces a whole pair
 * without looking at other actions. After setText calls, consistent tells whether a key ended up
 * in two places.
 */
#include "platform/input/KeyBindings.h"

#include <sstream>
#include <vector>

namespace gemhop::platform {

namespace {

// Indexed by Action's value, as kDefaults is too; a new action needs its entry at the same
// position in both.
constexpr std::array<std::string_view, KeyBindings::kActions> kActionNames = {"left", "right", "jump", "fire", "back"};

// The defaults, by action: keyboard slots, pad slots.
struct Default {
    KeyBindings::Slots keyboard, pad;
};
constexpr std::array<Default, KeyBindings::kActions> kDefaults = {{
    {{Key::Left, Key::A}, {Key::PadLeft, Key::Unknown}},
    {{Key::Right, Key::D}, {Key::PadRight, Key::Unknown}},
    {{Key::Space, Key::Up}, {Key::PadA, Key::Unknown}},
    {{Key::Z, Key::J}, {Key::PadX, Key::PadB}},
    {{Key::Escape, Key::P}, {Key::PadBack, Key::PadStart}},
}};

}  // namespace

void KeyBindings::reset() {
    reset(InputDevice::Keyboard);
    reset(InputDevice::Pad);
}

void KeyBindings::reset(InputDevice device) {
    for (size_t a = 0; a < kActions; ++a)
        slots_[a][deviceIndex(device)] = device == InputDevice::Pad ? kDefaults[a].pad : kDefaults[a].keyboard;
}

// Relies on the pad entries being the enum's last block, right up to Count. A keyboard key added
// after PadA would count as a pad button.
bool KeyBindings::isPadKey(Key key) { return key >= Key::PadA && key < Key::Count; }

bool KeyBindings::valid(const Place& p) {
    return static_cast<size_t>(p.action) < kActions && p.slot >= 0 && p.slot < kSlots;
}

bool KeyBindings::assign(const Place& place, Key key, std::optional<Swap>* swap) {
    if (swap) swap->reset();
    if (!valid(place) || key == Key::Unknown || key >= Key::Count) return false;
    if (isPadKey(key) != (place.device == InputDevice::Pad)) return false;
    Key old = this->key(place);
    if (old == key) return true;
    // The search must run before the new key is written, or it could find the target slot itself.
    // With Space in jump's first slot and Z in fire's, assigning Z to the jump slot leaves Space
    // under fire. If the jump slot was empty, fire's slot becomes empty.
    if (auto other = find(key)) {
        mutableKeys(*other)[static_cast<size_t>(other->slot)] = old;
        if (swap) *swap = Swap{*other, old};
    }
    mutableKeys(place)[static_cast<size_t>(place.slot)] = key;
    return true;
}

void KeyBindings::clear(const Place& place) {
    if (valid(place)) mutableKeys(place)[static_cast<size_t>(place.slot)] = Key::Unknown;
}

std::optional<KeyBindings::Place> KeyBindings::find(Key key) const {
    if (key == Key::Unknown) return std::nullopt;
    InputDevice device = isPadKey(key) ? InputDevice::Pad : InputDevice::Keyboard;
    for (size_t a = 0; a < kActions; ++a)
        for (int s = 0; s < kSlots; ++s)
            if (slots_[a][deviceIndex(device)][static_cast<size_t>(s)] == key) return Place{static_cast<Action>(a), device, s};
    return std::nullopt;
}

std::optional<Action> KeyBindings::actionOf(Key key) const {
    if (auto p = find(key)) return p->action;
    return std::nullopt;
}

std::string_view KeyBindings::actionName(Action action) {
    size_t i = index(action);
    return i < kActions ? kActionNames[i] : "unknown";
}

std::optional<Action> KeyBindings::actionFromName(std::string_view name) {
    for (size_t i = 0; i < kActions; ++i)
        if (kActionNames[i] == name) return static_cast<Action>(i);
    return std::nullopt;
}

std::string KeyBindings::text(Action action, InputDevice device) const {
    std::string out;
    for (Key k : keys(action, device)) {
        if (!out.empty()) out += ' ';
        out += k == Key::Unknown ? std::string("-") : std::string(keyName(k));
    }
    return out;
}

bool KeyBindings::setText(Action action, InputDevice device, std::string_view text) {
    if (index(action) >= kActions) return false;
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() != kSlots) return false;
    // Words are read into a local pair, so a bad second word cannot leave the first one stored.
    Slots read{};
    for (size_t i = 0; i < kSlots; ++i) {
        if (words[i] == "-") continue;
        auto key = keyFromName(words[i]);
        if (!key || isPadKey(*key) != (device == InputDevice::Pad)) return false;
        // Refuses "Space Space" but lets "- -" through, because dashes skip this check.
        for (size_t j = 0; j < i; ++j)
            if (read[j] == *key) return false;
        read[i] = *key;
    }
    slots_[index(action)][deviceIndex(device)] = read;
    return true;
}

bool KeyBindings::consistent() const {
    std::array<bool, static_cast<size_t>(Key::Count)> seen{};
    for (const auto& action : slots_)
        for (const auto& device : action)
            for (Key k : device) {
                // Empty slots share the value Unknown and do not count as repeats.
                if (k == Key::Unknown) continue;
                if (seen[static_cast<size_t>(k)]) return false;
                seen[static_cast<size_t>(k)] = true;
            }
    return true;
}

}  // namespace gemhop::platform
