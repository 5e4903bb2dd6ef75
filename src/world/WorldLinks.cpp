/*
 * Finds the level run, the character and the sound player for world objects and answers whether
 * play is running. Missing objects are covered by the answers: no level means not in play, and a
 * sound without a player is dropped.
 */
#include "world/WorldLinks.h"

#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/core/Scene.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

LevelManager* WorldLinks::level(const Component& self) {
    return self.object().scene().findOneOfType<LevelManager>(true);
}

PlayerController* WorldLinks::player(const Component& self, const LevelManager* level) {
    if (level && level->player) return level->player.get();
    return self.object().scene().findOneOfType<PlayerController>(true);
}

PlayerController* WorldLinks::playerOf(const Contact& contact, PlayerController* known) {
    // The collider that was hit may be on a child of the character, so the search goes upwards
    // from it.
    if (contact.object)
        if (auto* p = contact.object->getComponentInParent<PlayerController>()) return p;
    return known;
}

bool WorldLinks::inGame(const LevelManager* level) {
    return level && level->gameState == LevelManager::GameStates::InGame;
}

bool WorldLinks::inPlay(const LevelManager* level, const PlayerController* player) {
    // A null player counts as not frozen, so the level alone decides.
    return inGame(level) && !(player && player->isTransitionFrozen);
}

void WorldLinks::playSound(const std::string& name) {
    if (GameSoundManager* sound = GameSoundManager::instance) sound->Play(name);
}

}  // namespace gemhop
