// LevelManager: leaving the level behind the fade: to the map, restarting, the next level.
#include "ads/AdManager.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"

namespace gemhop {

using namespace platform;

void LevelManager::StartLoadMenu() {
    clickSound();
    if (fadePanel) fadePanel->setActive(true);
    setFlag(fadePanel, isFadeIn_hash, true);
    loadingMenu = true;
}

void LevelManager::StartRestart() {
    clickSound();
    if (fadePanel) fadePanel->setActive(true);
    setFlag(fadePanel, isFadeIn_hash, true);
    restarting = true;
    if (AdManager::instance) AdManager::instance->HideBanner();
}

void LevelManager::StartNextLevel() {
    clickSound();
    if (AdManager::instance) AdManager::instance->HideBanner();
    if (levelNumber() >= GameManager::levelCount) {
        if (gameWonPanel)
            if (auto* anim = gameWonPanel->getComponent<Animator>()) anim->play("GameWonPanel_all_levels_fade_in");
        return;
    }
    if (fadePanel) fadePanel->setActive(true);
    setFlag(fadePanel, isFadeIn_hash, true);
    loadingNextLevel = true;
}

void LevelManager::changeSceneIfFaded() {
    if (!fadeCompleted) return;
    auto& scenes = object().scene().engine().scenes();
    std::string target;
    if (restarting) {
        DataManager::SetRewardBoxHiddenShow(0);
        target = scenes.activeName();
    } else if (loadingMenu) {
        target = "0B";
    } else if (loadingNextLevel) {
        DataManager::SetRewardBoxHiddenShow(0);
        int next = scenes.activeIndex() + 1;
        const auto& list = SceneManager::buildList();
        if (next > 0 && next < static_cast<int>(list.size())) target = list[static_cast<size_t>(next)];
    }
    if (target.empty()) return;
    fadeCompleted = false;  // one request; the load ends this scene
    // A level not made yet leads to the level map rather than leaving the player behind a
    // black screen (the map shows such levels as unavailable).
    if (!scenes.exists(target)) {
        Log::warning("LevelManager: there is no scene '{}' yet; going to the level map", target);
        target = "0B";
    }
    scenes.load(target);
}

}  // namespace gemhop
