/*
 * Drives a fireball up and down between two heights by setting its position directly. isToHighest
 * picks the half of the cycle, and waitLeft holds the ball at the bottom before each rise. Passing
 * a marker flips the direction, and the move the other way starts no earlier than the next frame.
 * Freeze stops update through isMoving, so the position and the wait both stay as they were.
 */
#include "enemies/UpDownFireball.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

namespace {
constexpr float kStartWait = 0.1f;
}

void UpDownFireball::awake() {
    Scene& scene = object().scene();
    player = scene.findOneOfType<PlayerController>(true);
    levelManager = scene.findOneOfType<LevelManager>(true);
    gameSoundManager = GameSoundManager::instance;
    anim = getComponent<Animator>();
    cam = Camera::main();
}

// Starts a fresh cycle: whatever it was doing when switched off, it waits the short start time and
// then rises from where it is.
void UpDownFireball::onEnable() {
    Unfreeze();
    isToHighest = true;
    waitLeft = kStartWait;
}

void UpDownFireball::update() {
    if (!isMoving) return;
    float dt = Time::deltaTime();
    Transform& t = transform();
    Vec3 p = t.position();
    if (isToHighest) {
        if (waitLeft <= 0) {
            t.setPosition({p.x, p.y + moveSpeed * dt, 0});
            t.setLocalScale({1, 1, 1});
            // It turns only after passing the marker, so it overshoots by up to one step: with the
            // top at 5 and a step of 0.2 it goes from 4.9 to 5.1, then falls. Without a marker it
            // keeps rising.
            if (highestPosition && t.position().y > highestPosition->transform().position().y) isToHighest = false;
        } else {
            waitLeft -= dt;
            // True in just one frame of a wait, so the sound plays once: 0.1 with frames of 0.04
            // runs 0.06, 0.02, -0.02, and the rise begins in the fourth frame.
            if (waitLeft <= 0) {
                // Silent while it is left of the view; it leaps all the same, from the next frame.
                if (!cam) cam = Camera::main();
                // Without a camera there is no view to test against, and the sound plays.
                if (!cam || p.x >= cam->viewportToWorld(zeroPos).x) HazardTouch::play("fireball");
            }
        }
    } else {
        t.setPosition({p.x, p.y - moveSpeed * dt, p.z});
        t.setLocalScale({1, -1, 1});  // drawn upside down on the way down
        if (lowestPosition && t.position().y < lowestPosition->transform().position().y) {
            isToHighest = true;
            // A waitDuration of 0 skips the waiting branch, and with it the sound.
            waitLeft = waitDuration;
        }
    }
}

void UpDownFireball::onTriggerEnter(const Contact& contact) {
    if (PlayerController* p = HazardTouch::player(contact)) {
        HazardTouch::hurt(*p, HazardTouch::Grace::Ignored);
    } else if (contact.compareTag(HazardTouch::kLeftShredderTag)) {
        // The group holds the markers too, so they go with the ball; a ball without a parent
        // switches off only itself.
        if (Object* group = object().parent()) group->setActive(false);
        else object().setActive(false);
    }
}

void UpDownFireball::Freeze() {
    isMoving = false;
    if (anim) anim->speed = 0;
}

void UpDownFireball::Unfreeze() {
    if (anim) anim->speed = 1;
    isMoving = true;
}

GEMHOP_COMPONENT(UpDownFireball, MovableWorldObject) {
    t.field("lowestPosition", &UpDownFireball::lowestPosition);
    t.field("highestPosition", &UpDownFireball::highestPosition);
    t.field("isMoving", &UpDownFireball::isMoving);
    t.field("isToHighest", &UpDownFireball::isToHighest);
    t.field("moveSpeed", &UpDownFireball::moveSpeed);
    t.field("waitDuration", &UpDownFireball::waitDuration);
    t.field("waitLeft", &UpDownFireball::waitLeft);
    t.field("zeroPos", &UpDownFireball::zeroPos);
    t.field("cam", &UpDownFireball::cam);
    t.field("anim", &UpDownFireball::anim);
    t.field("player", &UpDownFireball::player);
    t.field("levelManager", &UpDownFireball::levelManager);
    t.operation("Freeze", &UpDownFireball::Freeze);
    t.operation("Unfreeze", &UpDownFireball::Unfreeze);
}

}  // namespace gemhop
