/*
 * Lets the player give an action's slot a new key, reset the controls and change the stick
 * deadzone. Rebind puts a slot into listening_; update then waits for a key and ends in bind or
 * cancel, while the navigator rests so that the key does not also work the buttons. Changes are
 * made in the engine's Input, saved through ControlSettings and shown by refresh, which reads them
 * back from Input. listening_ and navigatorWakesIn_ carry the state from frame to frame, and
 * onDisable clears both.
 */
#include "ui/ControlsPage.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/ControlSettings.h"
#include "platform/services/Log.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "ui/ButtonClick.h"
#include "ui/KeyLabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(ControlsPage, Component) {
    t.field("slots", &ControlsPage::slots);
    t.field("navigator", &ControlsPage::navigator);
    t.field("deadzoneValue", &ControlsPage::deadzoneValue);
    t.field("message", &ControlsPage::message);
    t.operation("Rebind", &ControlsPage::Rebind);
    t.operation("ResetControls", &ControlsPage::ResetControls);
    t.operation("DeadzoneDown", &ControlsPage::DeadzoneDown);
    t.operation("DeadzoneUp", &ControlsPage::DeadzoneUp);
}

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    // toupper is undefined for negative values, so a char must pass through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// "JumpKey0", "FirePad1": the slot button's name.
std::string slotName(const KeyBindings::Place& p) {
    std::string action(KeyBindings::actionName(p.action));
    action[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(action[0])));
    return action + (p.device == InputDevice::Pad ? "Pad" : "Key") + std::to_string(p.slot);
}

Input& input() { return Engine::current().input(); }

}  // namespace

void ControlsPage::Rebind(const std::string& text) {
    std::istringstream in(text);
    std::string action, device;
    // With "jump key" the text ends before the slot is read, so -1 stays and is refused below.
    int slot = -1;
    in >> action >> device >> slot;
    auto a = KeyBindings::actionFromName(action);
    if (!a || (device != "key" && device != "pad") || slot < 0 || slot >= KeyBindings::kSlots) {
        Log::error("Rebind: '{}' is not a slot (e.g. \"jump key 0\")", text);
        return;
    }
    ButtonClick::Play();
    listening_ = KeyBindings::Place{*a, device == "pad" ? InputDevice::Pad : InputDevice::Keyboard, slot};
    restNavigator(true);
    say(device == "pad" ? "PRESS A PAD BUTTON FOR " + upper(action) + " - ESC CANCELS"
                        : "PRESS A KEY FOR " + upper(action) + (*a == Action::Back ? "" : " - ESC CANCELS"));
    refresh();
}

// Still true in the frame in which listening ended, so code that asks later in that frame does not
// take the same key press for its own.
bool ControlsPage::listening() const {
    return listening_.has_value() || stoppedAtFrame_ == Engine::current().frameCount();
}

void ControlsPage::cancel() {
    if (!listening_) return;
    listening_.reset();
    stoppedAtFrame_ = Engine::current().frameCount();
    restNavigator(false);
    say("");
    refresh();
}

// Wakes the navigator at once, because a page switched off gets no update to count
// navigatorWakesIn_ down.
void ControlsPage::onDisable() {
    listening_.reset();
    navigatorWakesIn_ = 0;
    if (navigator) navigator->resting = false;
}

void ControlsPage::restNavigator(bool rest) {
    if (rest) {
        if (navigator) navigator->resting = true;
        navigatorWakesIn_ = 0;
    } else {
        navigatorWakesIn_ = 1;  // not in this frame: the key just bound would press a button
    }
}

void ControlsPage::update() {
    // Counted before cancel or bind below can set it, so a 1 set during this call reaches 0 only
    // in the next update.
    if (navigatorWakesIn_ > 0 && --navigatorWakesIn_ == 0 && navigator) navigator->resting = false;
    if (!listening_) return;
    const Input& in = input();
    if (in.pointerPressed()) {
        cancel();
        return;
    }
    std::optional<Key> key = in.firstKeyDown();
    if (!key) return;
    bool padSlot = listening_->device == InputDevice::Pad;
    // Escape can be bound in just one case, Back's keyboard slot; for Back's pad slot and for
    // other actions it cancels. Rebind's message leaves out the Escape hint in the same case.
    if (*key == Key::Escape && !(listening_->action == Action::Back && !padSlot)) {
        cancel();
        return;
    }
    if (KeyBindings::isPadKey(*key) != padSlot) return;  // a key of the other device: keep waiting
    bind(*key);
}

void ControlsPage::bind(Key key) {
    KeyBindings::Place place = *listening_;
    listening_.reset();
    stoppedAtFrame_ = Engine::current().frameCount();
    restNavigator(false);
    std::optional<KeyBindings::Swap> swap;
    // A refused key is not saved; the page only leaves its waiting state.
    if (!input().bindings().assign(place, key, &swap)) {
        say("");
        refresh();
        return;
    }
    ButtonClick::Play();
    ControlSettings::saveCurrent();
    // Another slot held the key and has been changed in return. If jump takes a key of fire's, the
    // message names FIRE and the key it holds now, or says that it has none there.
    if (swap) {
        std::string other = upper(KeyBindings::actionName(swap->place.action));
        say(keyLabel(key) + " WAS " + other + "'S - " + other + " NOW HAS " +
            (swap->nowHolds == Key::Unknown ? std::string("NO KEY THERE") : keyLabel(swap->nowHolds)));
    } else {
        say("");
    }
    refresh();
}

void ControlsPage::ResetControls() {
    ButtonClick::Play();
    listening_.reset();
    restNavigator(false);
    Input& in = input();
    in.bindings().reset();
    in.setStickDeadzone(Input::kDefaultStickDeadzone);
    ControlSettings::saveCurrent();
    say("THE DEFAULT CONTROLS ARE BACK");
    refresh();
}

void ControlsPage::changeDeadzone(int by) {
    ButtonClick::Play();
    Input& in = input();
    // Rounded, as a fraction such as 0.15 is not exact in binary and a plain cast could lose a
    // percent.
    int percent = static_cast<int>(std::lround(in.stickDeadzone() * 100));
    // Goes to the next multiple of the step, rounding down before a rise and up before a fall. If
    // the step were 5, 12 would rise to 10 + 5 = 15 and fall to 15 - 5 = 10, while 10 would go to
    // 15 or 5.
    percent = (percent + (by > 0 ? 0 : kDeadzoneStep - 1)) / kDeadzoneStep * kDeadzoneStep + by;
    in.setStickDeadzone(percent / 100.0f);
    ControlSettings::saveCurrent();
    refresh();
}

void ControlsPage::DeadzoneDown() { changeDeadzone(-kDeadzoneStep); }
void ControlsPage::DeadzoneUp() { changeDeadzone(kDeadzoneStep); }

void ControlsPage::say(std::string text) {
    if (message) message->setText(std::move(text));
}

void ControlsPage::refresh() {
    const Input& in = input();
    if (deadzoneValue) deadzoneValue->setText(std::to_string(std::lround(in.stickDeadzone() * 100)) + "%");
    Object* holder = slots.get();
    if (!holder) return;
    // The cast below needs the actions to be numbered from 0 without gaps.
    for (size_t a = 0; a < KeyBindings::kActions; ++a)
        for (InputDevice d : {InputDevice::Keyboard, InputDevice::Pad})
            for (int s = 0; s < KeyBindings::kSlots; ++s) {
                KeyBindings::Place p{static_cast<Action>(a), d, s};
                Object* button = holder->findChild(slotName(p));
                Object* label = button ? button->findChild("Label") : nullptr;
                auto* text = label ? label->getComponent<Text>() : nullptr;
                // Buttons are found by slotName, so one with another name is skipped without a
                // message and keeps its old label.
                if (!text) continue;
                text->setText(listening_ && *listening_ == p ? std::string("...") : keyLabel(in.bindings().key(p)));
            }
}

}  // namespace gemhop
