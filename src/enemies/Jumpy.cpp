/*
 * Alternates between standing and hopping, with isJump choosing the branch that update runs.
 * Standing counts idleLeft down and takes off; hopping holds the sideways speed, waits out
 * minJumpLeft and then looks for ground to land on. Each switch also sets the animator's flag, so
 * picture and movement change together.
 */
#include "enemies/Jumpy.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

Jumpy::Jumpy() : isJump_hash(Animator::stringToHash("isJump")) {}

void Jumpy::Initialization() {
    Monster::Initialization();
    isJump = false;
    idleLeft = idleDuration;
}

void Jumpy::update() {
    // Unlike the other monsters it does not wait for the level run to be in play.
    if (!appeared || isDying || frozen) {
        runDeathCountdown();
        return;
    }
    if (!rb2D) return;
    float dt = Time::deltaTime();
    Vec2 v = rb2D->velocity();
    if (isJump) {
        rb2D->setVelocity({MoveSpeed, v.y});
        // Just after takeoff the ground circle can still touch the floor it left, and testing it
        // then would end the hop at once.
        if (minJumpLeft > 0) {
            minJumpLeft -= dt;
        } else {
            Vec2 at = groundCheck ? groundCheck->transform().position().xy() : transform().position().xy();
            isGrounded = Physics::overlapCircle(at, CollisionRadius, WhatIsGround, boxCol.get()) != nullptr;
            if (isGrounded) {
                isJump = false;
                rb2D->setVelocity({0, 0});
                if (anim) anim->setBool(isJump_hash, false);
            }
        }
        DetectSideCollide();
    } else {
        rb2D->setVelocity({0, v.y});
        // With idleDuration at 0 this is not entered and the monster keeps standing.
        if (idleLeft > 0) {
            idleLeft -= dt;
            if (idleLeft <= 0) {
                isJump = true;
                // A jumpForce of 7 takes off at 4, one of 3 at 3.
                rb2D->setVelocity({MoveSpeed, std::min(kMaxJumpSpeed, jumpForce)});
                if (anim) anim->setBool(isJump_hash, true);
                // Refilled at takeoff, ready for the stand after landing.
                idleLeft = idleDuration;
                minJumpLeft = minJumpDuration;
            }
        }
    }
}

GEMHOP_COMPONENT(Jumpy, Monster) {
    t.field("idleDuration", &Jumpy::idleDuration);
    t.field("idleLeft", &Jumpy::idleLeft);
    t.field("jumpForce", &Jumpy::jumpForce);
    t.field("minJumpDuration", &Jumpy::minJumpDuration);
    t.field("minJumpLeft", &Jumpy::minJumpLeft);
    t.field("isJump", &Jumpy::isJump);
    t.field("groundCheck", &Jumpy::groundCheck);
    t.field("CollisionRadius", &Jumpy::CollisionRadius);
    t.field("WhatIsGround", &Jumpy::WhatIsGround);
    t.field("isGrounded", &Jumpy::isGrounded);
}

}  // namespace gemhop
