/*
 * Carries out the steps of a spring's compression and throw as its animation calls them. Each
 * PlayerDrops method lowers the plate through drop and adds to plateSunk, and PlayerBounces uses
 * that sum to put the plate back. stillStepped, which the foot detector sets and clears, decides
 * at each step whether the character moves too.
 */
#include "world/SpringJumper.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

SpringJumper::SpringJumper() : isStepped_hash(Animator::stringToHash("isStepped")) {}

void SpringJumper::awake() {
    anim = getComponent<Animator>();
    player = WorldLinks::player(*this, WorldLinks::level(*this));
}

void SpringJumper::onEnable() { Unfreeze(); }

void SpringJumper::drop(float distance) {
    // The plate sinks with the picture, so a character standing on it stays standing.
    if (Object* p = plate.get()) {
        p->transform().translate({0, -distance, 0});
        plateSunk += distance;
    }
    // A character that has stepped off is left where it is, while the plate goes on sinking.
    if (!stillStepped) return;
    if (PlayerController* p = player.get()) p->transform().translate({0, -distance, 0});
}

void SpringJumper::PlayerDrops1() { drop(dropdistance1); }

void SpringJumper::PlayerDrops2() {
    drop(dropdistance2);
    WorldLinks::playSound("springDown");
}

void SpringJumper::PlayerDrops3() { drop(dropdistance3); }

void SpringJumper::PlayerBounces() {
    if (stillStepped) {
        WorldLinks::playSound("springUp");
        if (PlayerController* p = player.get()) p->playerVelocity.y = jumpForce;
    }
    // Done with or without a throw, so that the spring is ready for the next step.
    if (anim) anim->setBool(isStepped_hash, false);
    // Three drops of 0.125 leave plateSunk at 0.375, so the plate rises by 0.375. Without the
    // reset to 0 the next bounce would lift it by 0.75.
    if (Object* p = plate.get()) p->transform().translate({0, plateSunk, 0});
    plateSunk = 0;
}

GEMHOP_COMPONENT(SpringJumper, AnimatedWorldObject) {
    t.field("dropdistance1", &SpringJumper::dropdistance1);
    t.field("dropdistance2", &SpringJumper::dropdistance2);
    t.field("dropdistance3", &SpringJumper::dropdistance3);
    t.field("jumpForce", &SpringJumper::jumpForce);
    t.field("plate", &SpringJumper::plate);
    t.field("stillStepped", &SpringJumper::stillStepped);
    t.field("plateSunk", &SpringJumper::plateSunk);
    t.field("player", &SpringJumper::player);
    t.operation("PlayerDrops1", &SpringJumper::PlayerDrops1);
    t.operation("PlayerDrops2", &SpringJumper::PlayerDrops2);
    t.operation("PlayerDrops3", &SpringJumper::PlayerDrops3);
    t.operation("PlayerBounces", &SpringJumper::PlayerBounces);
}

}  // namespace gemhop
