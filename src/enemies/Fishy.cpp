/*
 * Holds a fish at its horizontal speed once it is awake and in play.
 */
#include "enemies/Fishy.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody2D.h"

namespace gemhop {

using namespace platform;

void Fishy::update() {
    if (!inGame() || !appeared || isDying || frozen || !rb2D) return;
    Vec2 v = rb2D->velocity();
    if (v.x != MoveSpeed) rb2D->setVelocity({MoveSpeed, v.y});
    // Repeated each frame, because waking through unfreezeOnLayer makes the body dynamic.
    rb2D->setKinematic(true);
}

void Fishy::Unfreeze() { unfreezeOnLayer(kActiveFlyingLayer); }

GEMHOP_COMPONENT(Fishy, Monster) {}

}  // namespace gemhop
