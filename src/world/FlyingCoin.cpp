/*
 * A countdown that ends by switching the coin's object off. SetDestroyTimeLeft starts it and
 * update runs it down only while the level is in play, so a stop does not shorten the jump.
 */
#include "world/FlyingCoin.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

void FlyingCoin::awake() {
    anim = object().getComponentInChildren<Animator>(true);
    levelMan = WorldLinks::level(*this);
    player = WorldLinks::player(*this, levelMan.get());
}

void FlyingCoin::SetDestroyTimeLeft() {
    if (anim) anim->play("coin_rewarded_jump", 0);
    destroyTimeLeft = destroyTime;
}

void FlyingCoin::update() {
    // Zero or less means no countdown is running, so a coin switched on without SetDestroyTimeLeft
    // stays on.
    if (destroyTimeLeft <= 0 || !WorldLinks::inPlay(levelMan.get(), player.get())) return;
    destroyTimeLeft -= Time::deltaTime();
    if (destroyTimeLeft <= 0) object().setActive(false);
}

GEMHOP_COMPONENT(FlyingCoin, AnimatedWorldObject) {
    t.field("destroyTime", &FlyingCoin::destroyTime);
    t.field("destroyTimeLeft", &FlyingCoin::destroyTimeLeft);
    t.field("player", &FlyingCoin::player);
    t.field("levelMan", &FlyingCoin::levelMan);
}

}  // namespace gemhop
