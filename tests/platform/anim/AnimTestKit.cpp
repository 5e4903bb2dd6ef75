/*
 * Registers the animation tests' two components with reflection, binding operation names to the
 * probe's recording methods.
 */
#include "AnimTestKit.h"

#include "platform/core/Reflection.h"

namespace gemhop::platform::animtest {

GEMHOP_COMPONENT(EventProbe, Component) {
    // Each name here equals the string its method passes to record(), so count() and framesOf()
    // find calls under the event's own name.
    t.operation("Ping", &EventProbe::Ping);
    t.operation("FadeInCompleted", &EventProbe::FadeInCompleted);
    t.operation("FadeOutCompleted", &EventProbe::FadeOutCompleted);
    t.operation("TakeInt", &EventProbe::TakeInt);
    t.operation("TakeFloat", &EventProbe::TakeFloat);
    t.operation("TakeText", &EventProbe::TakeText);
    t.operation("Deactivate", &EventProbe::Deactivate);
}

GEMHOP_COMPONENT(SecondAlpha, Component) {}

}  // namespace gemhop::platform::animtest
