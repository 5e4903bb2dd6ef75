#pragma once
// The on-screen controls of a level (left, right, fire, jump), shown to a player who plays
// by touch and hidden from one who plays with the keyboard or a gamepad, so that on a
// desktop they do not cover the ground and the pits at the screen's bottom corners.
//
// Made of: this component and a CanvasGroup on the object that holds the control buttons.
// Hidden means the group's alpha is 0: the buttons stay where they are and keep working,
// so a touch on one still moves the character, and shows them.
//
// Life: every frame it reads the frame's input. A finger going down anywhere, or the mouse
// going down on one of the controls, shows them; a key or gamepad button going down hides
// them, unless a touch is still held. The last choice is kept in the store under
// "touchControlsShown", so the next level starts the same way (hidden on a first start);
// the setting "touchControlsAlwaysOn" = 1 keeps them shown whatever the input.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class CanvasGroup;
}

namespace gemhop {

class TouchControls : public platform::Component {
public:
    static constexpr const char* kShownKey = "touchControlsShown";
    static constexpr const char* kAlwaysOnKey = "touchControlsAlwaysOn";

    platform::Ref<platform::CanvasGroup> group;
    bool shown = false;

    void awake() override;
    void onEnable() override;
    void update() override;

    // Shows or hides them and remembers the choice.
    void SetShown(bool value);
    static bool AlwaysOn();

private:
    void apply();
    bool pressOnAControl() const;
};

}  // namespace gemhop
