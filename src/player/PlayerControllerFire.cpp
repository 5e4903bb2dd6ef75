// PlayerController: throwing fireballs from the pool made when the character was created.
#include "player/PlayerController.h"

#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/core/Object.h"
#include "player/Player_Projectile.h"

namespace gemhop {

using namespace platform;
using GameStates = LevelManager::GameStates;

bool PlayerController::ShootButtonDown() {
    LevelManager* lm = level();
    if (!lm || lm->gameState != GameStates::InGame || isTransitionFrozen || ShootGapTimeLeft > 0) return false;
    FireProjectile();
    ShootGapTimeLeft = ShootGapDuration;
    return true;
}

void PlayerController::ShootButtonUp() {}

void PlayerController::FireProjectile() {
    gameSoundManager = GameSoundManager::instance;
    if (gameSoundManager) gameSoundManager->Play("playerShoots");
    // With all of them in flight the throw still counts: the sound has played.
    Object* ball = nullptr;
    for (const Ref<Object>& p : projectiles)
        if (p && !p->activeInHierarchy()) {
            ball = p.get();
            break;
        }
    if (!ball) return;
    Transform& hand = projectileSpawnPos ? projectileSpawnPos->transform() : transform();
    ball->transform().setPosition(hand.position());
    ball->setActive(true);
    if (auto* fireball = ball->getComponent<Player_Projectile>()) fireball->SetSpeed(transform().localScale().x == 1);
}

}  // namespace gemhop
