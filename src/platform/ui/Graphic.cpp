#include "platform/ui/Graphic.h"

#include "platform/core/Reflection.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(Graphic, Component) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace gemhop::platform
