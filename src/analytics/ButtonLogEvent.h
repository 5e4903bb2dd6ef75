#pragma once
// Logs a press of the button on its own object as "button_press" with `btnName`, so that any
// button can be counted by giving it this component in the scene data.
//
// Made of: the id to log and the button it listens to. Life: attaches itself to the button's
// clicks when created and detaches when destroyed; a missing button is reported once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gemhop::platform {
class Button;
}

namespace gemhop {

class ButtonLogEvent : public platform::Component {
public:
    std::string btnName;
    platform::Ref<platform::Button> thisButton;

    void awake() override;
    void onDestroy() override;
    void OnCickButton();

private:
    int listener_ = 0;
};

}  // namespace gemhop
