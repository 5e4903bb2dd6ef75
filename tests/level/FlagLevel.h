#pragma once
// The flag-run fixture (level/fixtures/flag_run.tmj) loaded as a numbered level scene, so
// the run reads its level number from the name as real levels do: flat ground, the
// character at the left, a penguin patrolling a ledge above, the green background and
// the winning flag at x = 40.
#include "level/FakeDialogs.h"
#include "level/LevelManager.h"
#include "level/RigLevel.h"
#include "level/ScriptedAds.h"
#include "level/TiledLevelFormat.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "ui/GameWonPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace gemhop::testing {

using GS = LevelManager::GameStates;

struct FlagLevel : RigLevel {
    int level;

    // `store` runs before the scene loads: the progress the run starts from.
    explicit FlagLevel(int levelNumber = 7, std::function<void(platform::KeyValueStore&)> store = {})
        : RigLevel(std::to_string(levelNumber), [&](Harness& h) {
              std::string path = std::string(GEMHOP_TEST_DIR) + "/level/fixtures/flag_run.tmj";
              h.engine().scenes().registerBuilder(std::to_string(levelNumber), [path](platform::Scene& s) {
                  auto common = std::filesystem::path(s.engine().config().dataPath) / "scenes" / "common_level.json";
                  auto document =
                      TiledLevelFormat::toSceneDocument(path, platform::DataLoader::readJsonFile(common.string()));
                  s.adopt(platform::DataLoader(s.engine()).buildScene(document, path));
              });
              if (store) store(platform::KeyValueStore::instance());
          }),
          level(levelNumber) {}

    GameManager& progress() const { return *GameManager::instance; }
    PlayerController* player() const { return lm->player.get(); }
    platform::Object* wonPanelObject() const { return lm->gameWonPanel.get(); }
    GameWonPanel* wonPanel() const {
        return lm->gameWonPanel ? lm->gameWonPanel->getComponent<GameWonPanel>() : nullptr;
    }

    // Through the ready banner until the interface's fade-in has started play.
    void startPlay() {
        runUntil(GS::InGame, 300);
        ASSERT_EQ(lm->gameState, GS::InGame);
    }
    // Wins at once with this share of the coins (the level registers `available`).
    void winWith(int obtained, int available) {
        lm->coinsThisLevel = available;
        lm->coinsObtainedThisLevel = obtained;
        lm->ReachedWinningFlag();
    }
    // The won panel's appearance, its stars and its buttons.
    void letPanelPlay() { h.stepSeconds(3.5); }
    bool buttonsShown() const {
        platform::Object* panel = wonPanelObject();
        platform::Object* buttons = panel ? panel->findChild("Panel/Buttons") : nullptr;
        return buttons && buttons->activeInHierarchy();
    }
};

}  // namespace gemhop::testing
