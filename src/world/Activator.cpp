/*
 * Keeps the region's collider and the isActive flag in step: awake finds the collider, then Pause
 * and unPause switch both.
 */
#include "world/Activator.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Log.h"

namespace gemhop {

void Activator::awake() {
    isActive = true;
    boxCol = getComponent<platform::BoxCollider>();
    if (!boxCol) platform::Log::error("Activator on '{}': no BoxCollider; nothing will be woken", object().path());
}

// The flag changes even when no collider was found, so it still tells whether play is paused.
void Activator::Pause() {
    if (boxCol) boxCol->setEnabled(false);
    isActive = false;
}

void Activator::unPause() {
    if (boxCol) boxCol->setEnabled(true);
    isActive = true;
}

GEMHOP_COMPONENT(Activator, platform::Component) {
    t.field("isActive", &Activator::isActive);
    t.operation("Pause", &Activator::Pause);
    t.operation("unPause", &Activator::unPause);
}

}  // namespace gemhop
