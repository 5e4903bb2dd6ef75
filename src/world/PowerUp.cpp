/*
 * Shared steps for what comes out of a box. awake looks up the collider, the Animator, the level
 * and the player; a derived kind then calls rise from its update until Appearing turns false, and
 * uses addScore and group when it is taken.
 */
#include "world/PowerUp.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

namespace {
// A squared distance, equal to 0.00001 units, that absorbs rounding when the target is reached.
constexpr float kPowerUpArrivedSquared = 1e-10f;
}

void PowerUp::awake() {
    boxCol = getComponent<BoxCollider>();
    anim = getComponent<Animator>();
    levelManager = WorldLinks::level(*this);
    player = WorldLinks::player(*this, levelManager.get());
    if (!endPos) Log::warning("{} on '{}': no endPos; it appears where it is", typeName(), object().path());
}

bool PowerUp::rise() {
    Transform& t = transform();
    // Without endPos the target is the current position, so the first step already counts as
    // arrived and turns the collider on.
    Vec3 target = endPos ? endPos->transform().position() : t.position();
    Vec3 next = moveTowards(t.position(), target, appearSpeed * Time::deltaTime());
    t.setPosition(next);
    Vec3 d = target - next;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= kPowerUpArrivedSquared) return false;
    Appearing = false;
    if (boxCol) boxCol->setEnabled(true);
    return true;
}

Object& PowerUp::group() const {
    Object* parent = object().parent();
    return parent ? *parent : object();
}

void PowerUp::addScore(int score) {
    // Without a level the score is skipped; otherwise it is passed on together with the power-up's
    // own position.
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(score, transform().position());
}

GEMHOP_COMPONENT(PowerUp, AnimatedWorldObject) {
    t.field("startPos", &PowerUp::startPos);
    t.field("endPos", &PowerUp::endPos);
    t.field("appearSpeed", &PowerUp::appearSpeed);
    t.field("Appearing", &PowerUp::Appearing);
    t.field("boxCol", &PowerUp::boxCol);
    t.field("levelManager", &PowerUp::levelManager);
    t.field("player", &PowerUp::player);
}

}  // namespace gemhop
