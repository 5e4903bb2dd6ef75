/*
 * Counts `to` down by the frame time and calls Disable once it has run out.
 */
#include "world/AutoVisible.h"

#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gemhop {

void AutoVisible::awake() { to = timeOut; }

void AutoVisible::onEnable() { to = timeOut; }

// The check comes before the subtraction: with timeOut 1 and frames of 0.25, four updates reach 0
// and the fifth switches the object off.
void AutoVisible::update() {
    if (to > 0) {
        to -= platform::Time::deltaTime();
    } else {
        Disable();
        to = timeOut;
    }
}

void AutoVisible::Disable() {
    if (isAutoDestroy) object().scene().destroy(&object());
    else object().setActive(false);
}

GEMHOP_COMPONENT(AutoVisible, platform::Component) {
    t.field("timeOut", &AutoVisible::timeOut);
    t.field("to", &AutoVisible::to);
    t.field("isAutoDestroy", &AutoVisible::isAutoDestroy);
    t.operation("Disable", &AutoVisible::Disable);
}

}  // namespace gemhop
