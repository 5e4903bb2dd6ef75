/*
 * Connects the button on the same object to the analytics: awake adds a click listener, each click
 * sends btnName through GameAnalytics, and onDestroy removes the listener again.
 */
#include "analytics/ButtonLogEvent.h"

#include "analytics/GameAnalytics.h"
#include "framework/Logs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"

namespace gemhop {

void ButtonLogEvent::awake() {
    thisButton = getComponent<platform::Button>();
    // Without a button listener_ stays 0, which onDestroy takes to mean that there is nothing to
    // remove.
    if (!thisButton) {
        Logs::LogErrorFormat("ButtonLogEvent on {}: there is no button on this object", object().path());
        return;
    }
    platform::Ref<ButtonLogEvent> self(this);
    listener_ = thisButton->addClickListener([self] {
        if (self) self->OnCickButton();
    });
}

void ButtonLogEvent::onDestroy() {
    // The button is tested as well, since it may have been destroyed before this component.
    if (thisButton && listener_) thisButton->removeListener(listener_);
}

void ButtonLogEvent::OnCickButton() { GameAnalytics::Instance().LogButtonCLicked(btnName); }

GEMHOP_COMPONENT(ButtonLogEvent, platform::Component) {
    t.field("btnName", &ButtonLogEvent::btnName);
    t.field("thisButton", &ButtonLogEvent::thisButton);
    t.operation("OnCickButton", &ButtonLogEvent::OnCickButton);
}

}  // namespace gemhop
