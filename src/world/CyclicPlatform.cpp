/*
 * Each late frame while isMoving holds, the platform steps vertically through the inherited
 * moveTo, then reads its height back and wraps with a plain setPosition. Freeze, Unfreeze and
 * onEnable only change that flag.
 */
#include "world/CyclicPlatform.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace gemhop {

using namespace platform;

void CyclicPlatform::onEnable() { isMoving = true; }

void CyclicPlatform::lateUpdate() {
    if (!isMoving) return;
    Vec3 p = transform().position();
    oldPos = p.xy();
    moveTo({p.x, p.y + moveSpeed * Time::deltaTime(), p.z});
    // The wrap is tested on the height after the step: with topPos 16, bottomPos -4 and a step
    // down to -4.03, the platform lands on exactly 16 and the 0.03 is dropped.
    p = transform().position();
    // The wrap leaves the character where it is.
    if (moveSpeed < 0 && p.y < bottomPos) transform().setPosition({p.x, topPos, p.z});
    else if (moveSpeed > 0 && p.y > topPos) transform().setPosition({p.x, bottomPos, p.z});
}

void CyclicPlatform::Freeze() { isMoving = false; }
void CyclicPlatform::Unfreeze() { isMoving = true; }

GEMHOP_COMPONENT(CyclicPlatform, CarryingPlatform) {
    t.field("topPos", &CyclicPlatform::topPos);
    t.field("bottomPos", &CyclicPlatform::bottomPos);
    t.field("moveSpeed", &CyclicPlatform::moveSpeed);
    t.field("isMoving", &CyclicPlatform::isMoving);
    t.field("oldPos", &CyclicPlatform::oldPos);
}

}  // namespace gemhop
