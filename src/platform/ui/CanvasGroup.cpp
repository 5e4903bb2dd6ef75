/*
 * Registers the group's settings as fields; "alpha" is stored in alphaValue because alpha() is the
 * getter.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Reflection.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(CanvasGroup, Component) {
    t.field("alpha", &CanvasGroup::alphaValue);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace gemhop::platform
