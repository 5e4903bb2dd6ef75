#pragma once
// The controls page of the options screen: two keyboard keys and two pad buttons for each
// action (left, right, jump, fire, back), the stick's deadzone, and a reset to the defaults.
//
// Made of one component beside OptionsScreen on the options template's root; the page's
// slot buttons are named after their action and slot ("JumpKey0", "FirePad1") and call
// Rebind with "jump key 0", "fire pad 1".
//
// Life: Rebind starts listening: the slot shows "...", the page's focus navigator rests (keeping the keys
// from the menus below), and
// the next key (for a keyboard slot) or pad button (for a pad slot) is bound there. A key
// that another slot held swaps places with this slot's old key, and the message line says
// so. Escape cancels (except for the Back action's slots, where it is a key like any other),
// as does a touch. Each change is stored at once (ControlSettings).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyBindings.h"

#include <optional>
#include <string>

namespace gemhop::platform {
class FocusNavigator;
class Object;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class ControlsPage : public platform::Component {
public:
    platform::Ref<platform::Object> slots;  // the object holding the slot buttons
    platform::Ref<platform::FocusNavigator> navigator;
    platform::Ref<platform::Text> deadzoneValue, message;

    static constexpr int kDeadzoneStep = 5;  // percent

    // Whether a slot waits for its key, or took (or was cancelled by) one this frame: the
    // options screen leaves the Back key alone then.
    bool listening() const;

    void Rebind(const std::string& slot);  // "jump key 0", "back pad 1"
    void ResetControls();
    void DeadzoneDown();
    void DeadzoneUp();
    // Stops listening without a change (the page is left).
    void cancel();
    // Shows the keys and the deadzone as they are.
    void refresh();

    void update() override;
    void onDisable() override;

private:
    void bind(platform::Key key);
    void changeDeadzone(int by);
    void say(std::string text);
    void restNavigator(bool rest);

    std::optional<platform::KeyBindings::Place> listening_;
    int navigatorWakesIn_ = 0;  // frames until the navigator takes keys again
    int stoppedAtFrame_ = -1;
};

}  // namespace gemhop
