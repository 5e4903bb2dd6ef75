/*
 * Finds the level's manager and its own Animator at start; a hit pays out the score and switches
 * the object off, while freezing just sets a flag.
 */
#include "enemies/Obstacle.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

using namespace platform;

void Obstacle::start() {
    levelManager = object().scene().findOneOfType<LevelManager>(true);
    anim = getComponent<Animator>();
}

void Obstacle::GotHit() {
    // Without a level manager the obstacle still goes away, but no score is given.
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(ScoreValue, transform().position());
    object().setActive(false);
}

void Obstacle::Freeze() { frozen = true; }
void Obstacle::Unfreeze() { frozen = false; }

// The quoted names are separate from the members, so renaming a member leaves its entry unchanged.
GEMHOP_COMPONENT(Obstacle, platform::Component) {
    t.field("anim", &Obstacle::anim);
    t.field("levelManager", &Obstacle::levelManager);
    t.field("Killable", &Obstacle::Killable);
    t.field("frozen", &Obstacle::frozen);
    t.field("ScoreValue", &Obstacle::ScoreValue);
    t.operation("GotHit", &Obstacle::GotHit);
    t.operation("Freeze", &Obstacle::Freeze);
    t.operation("Unfreeze", &Obstacle::Unfreeze);
}

}  // namespace gemhop
