/*
 * Destroys the pop-up's whole object, not just this component, so callers must not use it
 * afterwards.
 */
#include "ui/GemSpentPopup.h"

#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void GemSpentPopup::Destroyit() { object().scene().destroy(&object()); }

GEMHOP_COMPONENT(GemSpentPopup, platform::Component) { t.operation("Destroyit", &GemSpentPopup::Destroyit); }

}  // namespace gemhop
