/*
 * Moves the growth food through rising, walking and being taken. While Appearing, update calls
 * rise until it reports true, then hands the body to physics and sets Appeared; from then on it
 * renews the walking speed each frame and lets DetectSideCollide turn the food. frozen stops both
 * stages, and Appeared tells Unfreeze whether there is a walk to resume.
 */
#include "world/TransformFood.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

void TransformFood::awake() {
    PowerUp::awake();
    rb2D = object().getComponentInParent<Rigidbody2D>();
    if (!rb2D) Log::error("TransformFood on '{}': no Rigidbody2D on its group; it cannot walk", object().path());
}

void TransformFood::update() {
    if (Appearing && !frozen && rise()) {
        if (Rigidbody2D* body = rb2D.get()) {
            body->setKinematic(false);
            body->setMass(kWalkingMass);
            body->setVelocity({moveSpeed, 0});
        }
        Appeared = true;
    }
    if (Appeared && !frozen) {
        // Only the sideways speed is renewed; writing 0 for the vertical one would undo gravity's
        // pull each frame.
        if (Rigidbody2D* body = rb2D.get()) body->setVelocity({moveSpeed, body->velocity().y});
        DetectSideCollide();
    }
}

void TransformFood::DetectSideCollide() {
    if (!startPoint || !endPoint) {
        isColliding = false;
        return;
    }
    Vec2 start = startPoint->transform().position().xy();
    Vec2 end = endPoint->transform().position().xy();
    isColliding = static_cast<bool>(Physics::linecast(start, end, layermask));
    if (!isColliding) return;
    moveSpeed = -moveSpeed;
    if (Rigidbody2D* body = rb2D.get()) body->setVelocity({moveSpeed, 0});
    // The side line's ends sit below the group, so mirroring it carries them to the new front:
    // moveSpeed 2 becomes -2 and an x scale of 1 becomes -1. Without this the line would stay on
    // the wall's side and could turn the food back on the next frame.
    Transform& g = group().transform();
    Vec3 s = g.localScale();
    g.setLocalScale({-s.x, s.y, s.z});
}

void TransformFood::onCollisionEnter(const Contact& contact) {
    static const std::string kPlayerTag = "Player";
    if (!contact.compareTag(kPlayerTag)) return;
    WorldLinks::playSound("TransitUp");
    PlayerController* p = WorldLinks::playerOf(contact, player.get());
    if (p && p->playerState == PlayerController::PlayerStates::Normal) p->UpgradeToSuper();
    group().setActive(false);
    addScore(ScoreValue);
}

void TransformFood::Freeze() {
    PowerUp::Freeze();
    if (Rigidbody2D* body = rb2D.get()) {
        // Read before the speed is zeroed below, or Unfreeze would have nothing to give back.
        velocityBeforeFreeze = body->velocity();
        body->setKinematic(true);
        body->setVelocity({0, 0});
    }
    if (boxCol) boxCol->setEnabled(false);
    frozen = true;
}

void TransformFood::Unfreeze() {
    PowerUp::Unfreeze();
    // Still rising: it stays as the rise keeps it (kinematic, collider off).
    if (Appeared) {
        if (Rigidbody2D* body = rb2D.get()) {
            body->setKinematic(false);
            // update sets the sideways speed again from moveSpeed, so what this mainly saves is
            // the speed of a fall.
            body->setVelocity(velocityBeforeFreeze);
        }
        if (boxCol) boxCol->setEnabled(true);
    }
    frozen = false;
}

GEMHOP_COMPONENT(TransformFood, PowerUp) {
    t.field("ScoreValue", &TransformFood::ScoreValue);
    t.field("moveSpeed", &TransformFood::moveSpeed);
    t.field("startPoint", &TransformFood::startPoint);
    t.field("endPoint", &TransformFood::endPoint);
    t.field("layermask", &TransformFood::layermask);
    t.field("Appeared", &TransformFood::Appeared);
    t.field("frozen", &TransformFood::frozen);
    t.field("velocityBeforeFreeze", &TransformFood::velocityBeforeFreeze);
    t.field("isColliding", &TransformFood::isColliding);
    t.field("rb2D", &TransformFood::rb2D);
}

}  // namespace gemhop
