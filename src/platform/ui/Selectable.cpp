/*
 * Picks the graphic to tint and works out its tint afresh on each call from the flags and held(),
 * which derived widgets override.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Graphic.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(Selectable, Component) {
    t.field("interactable", &Selectable::interactable);
    t.field("targetGraphic", &Selectable::targetGraphic);
    t.field("normalColor", &Selectable::normalColor);
    t.field("pressedColor", &Selectable::pressedColor);
    t.field("disabledColor", &Selectable::disabledColor);
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

Color Selectable::currentTint(bool groupsInteractable) const {
    // Disabled wins over pressed, so a widget still held when its group is switched off shows the
    // disabled tint.
    if (!interactable || !groupsInteractable) return disabledColor;
    return held() ? pressedColor : normalColor;
}

}  // namespace gemhop::platform
