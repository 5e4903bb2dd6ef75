// LevelManager: freezing and unfreezing the world when play stops and resumes.
#include "enemies/Boss.h"
#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"
#include "ui/GameUIIcons.h"
#include "world/MovableWorldObject.h"
#include "world/ScoreEarnedText.h"
#include "world/WinningFlag.h"

namespace gemhop {

using namespace platform;

// The scene is searched on each call and no list is kept, so monsters and objects created since
// the last freeze are covered as well.
void LevelManager::freezeWorld() {
    for (Monster* m : scene().findObjectsOfType<Monster>()) m->Freeze();
    freezeObjectsAndFlag();
}

void LevelManager::freezeObjectsAndFlag() {
    for (MovableWorldObject* w : scene().findObjectsOfType<MovableWorldObject>()) w->Freeze();
    if (winningFlag) winningFlag->Freeze();
}

void LevelManager::unfreezeWorld() {
    for (Monster* m : scene().findObjectsOfType<Monster>()) m->Unfreeze();
    for (MovableWorldObject* w : scene().findObjectsOfType<MovableWorldObject>()) w->Unfreeze();
    if (winningFlag) winningFlag->Unfreeze();
}

// Score popups are not part of freezeWorld; only the pause pair calls this, so they keep running
// through transitions, deaths and wins.
void LevelManager::freezeScorePopups(bool freeze) {
    for (ScoreEarnedText* t : scene().findObjectsOfType<ScoreEarnedText>()) {
        if (freeze) t->Freeze();
        else t->Unfreeze();
    }
}

void LevelManager::FreezeAllObjectsPause() {
    // While the character is in a transition freeze, that freeze owns the world, so a pause adds
    // only the score popups. UnfreezeAllObjectsPause makes the same test; without it, ending a
    // pause would set the world moving in the middle of the transition. With no character the
    // whole world is frozen.
    if (!player || !player->isTransitionFrozen) {
        if (activatorBoxCol) activatorBoxCol->setEnabled(false);
        freezeWorld();
        if (iconTimeLeft) iconTimeLeft->Freeze();
        if (iconCoin) iconCoin->Freeze();
    }
    freezeScorePopups(true);
}

void LevelManager::UnfreezeAllObjectsPause() {
    if (!player || !player->isTransitionFrozen) {
        if (activatorBoxCol) activatorBoxCol->setEnabled(true);
        unfreezeWorld();
        // The time icon stays still while isTimeFrozen holds, even though everything else starts
        // again.
        if (iconTimeLeft && !isTimeFrozen) iconTimeLeft->Unfreeze();
        if (iconCoin) iconCoin->Unfreeze();
    }
    freezeScorePopups(false);
}

// Unlike the pause, this does not look at isTransitionFrozen, and it leaves the score popups
// alone.
void LevelManager::FreezeAllObjectsTransition() {
    if (activatorBoxCol) activatorBoxCol->setEnabled(false);
    freezeWorld();
    if (iconTimeLeft) iconTimeLeft->Freeze();
    if (iconCoin) iconCoin->Freeze();
}

void LevelManager::UnfreezeAllObjectsTransition() {
    if (activatorBoxCol) activatorBoxCol->setEnabled(true);
    unfreezeWorld();
    if (iconTimeLeft && !isTimeFrozen) iconTimeLeft->Unfreeze();
    if (iconCoin) iconCoin->Unfreeze();
}

// Releases the monsters whose parent stands strictly left of the activator. With the activator at
// x = 12, a parent at 10 qualifies and one at 12 does not. The parent's position decides, not the
// monster's own, and monsters without a parent are skipped.
void LevelManager::UnfreezeAppearedMonsterOnStart() {
    if (!activator) return;
    float activatorX = activator->transform().position().x;
    for (Monster* m : scene().findObjectsOfType<Monster>()) {
        Object* parent = m->object().parent();
        if (parent && parent->transform().position().x < activatorX) {
            m->appeared = true;
            m->Unfreeze();
        }
    }
}

// Used by GameOver and undone by UnFreezeAll on a revive. It leaves the activator's collider, the
// icons and the score popups untouched.
void LevelManager::FreezeAll() {
    if (bossAppeared)
        if (Boss* boss = scene().findObjectOfType<Boss>(); boss && boss->HPPanelAnim)
            boss->HPPanelAnim->setBool(isFadeIn_hash, false);
    freezeWorld();
}

// The revive: the boss's health bar, faded out with the game over, comes back.
void LevelManager::UnFreezeAll() {
    // A boss that has not appeared yet must not get its health bar from a revive, hence the test.
    if (bossAppeared)
        if (Boss* boss = scene().findObjectOfType<Boss>(); boss && boss->HPPanelAnim)
            boss->HPPanelAnim->setBool(isFadeIn_hash, true);
    unfreezeWorld();
}

void LevelManager::FreezeAllObjectsLost() { freezeWorld(); }
void LevelManager::FreezeAllObjectsWon() { freezeWorld(); }

}  // namespace gemhop
