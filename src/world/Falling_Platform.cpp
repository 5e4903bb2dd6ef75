/*
 * Stands still until footArrived sets isFalling, then lateUpdate lowers it through the inherited
 * moveTo each frame. isFrozen is a separate flag, so Freeze pauses a fall without forgetting that
 * it began, and Unfreeze lets it go on.
 */
#include "world/Falling_Platform.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace gemhop {

using namespace platform;

void Falling_Platform::awake() {
    CarryingPlatform::awake();
    isFalling = false;
    isPlayerAttached = false;
    anim = object().getComponentInChildren<Animator>(true);
}

void Falling_Platform::footArrived() {
    isFalling = true;
    if (anim) anim->setBool("isFalling", true);
}

void Falling_Platform::lateUpdate() {
    if (!isFalling || isFrozen) return;
    Vec3 p = transform().position();
    moveTo({p.x, p.y + YVelocity * Time::deltaTime(), p.z});
    if (Camera* cam = Camera::main()) {
        float viewBottom = cam->viewportToWorld({0, 0, 0}).y;
        float viewHeight = cam->viewportToWorld({0, 1, 0}).y - viewBottom;
        // p is the height before this frame's step, so the switch-off comes on the frame after the
        // limit is crossed. With the view from y 0 to 10, the limit is -10.
        if (p.y < viewBottom - viewHeight) object().setActive(false);
    }
}

void Falling_Platform::Freeze() { isFrozen = true; }
void Falling_Platform::Unfreeze() { isFrozen = false; }

GEMHOP_COMPONENT(Falling_Platform, CarryingPlatform) {
    t.field("isFalling", &Falling_Platform::isFalling);
    t.field("isFrozen", &Falling_Platform::isFrozen);
    t.field("YVelocity", &Falling_Platform::YVelocity);
    t.field("anim", &Falling_Platform::anim);
}

}  // namespace gemhop
