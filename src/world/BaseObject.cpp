#include "world/BaseObject.h"

#include "framework/SimplePool.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void BaseObject::onDisable() {
    // Only when the object left the active hierarchy (not when this component alone was
    // disabled), and not while it is being destroyed anyway.
    if (object().destroyed() || object().activeInHierarchy()) return;
    SimplePool::Despawn(&object());
}

void BaseObject::Disable() { object().setActive(false); }

void BaseObject::Destroy() { object().scene().destroy(&object()); }

GEMHOP_COMPONENT(BaseObject, platform::Component) {
    t.operation("Disable", &BaseObject::Disable);
    t.operation("Destroy", &BaseObject::Destroy);
}

}  // namespace gemhop
