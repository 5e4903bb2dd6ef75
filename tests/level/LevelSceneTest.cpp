// The test level, played as a person would: the run starts, counts down, pauses by
// Back and by the pause button, resumes from the panel, and runs out of time.
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "FakeDialogs.h"
#include "RigLevel.h"
#include "support/Harness.h"
#include "support/LevelsInBuild.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;
using GS = LevelManager::GameStates;

namespace {

// Level 1 itself, with the rig.
struct SceneOne : gemhop::testing::RigLevel {
    SceneOne() : RigLevel("1") {}
};

TEST(TestLevel, StartsCountsDownPausesResumesAndRunsOutOfTime) {
    SceneOne s;
    ASSERT_NE(s.lm, nullptr);
    ASSERT_NE(s.lm->player.get(), nullptr);
    s.h.step();
    EXPECT_EQ(s.lm->gameState, GS::GettingReady);
    EXPECT_EQ(s.label("GameUI/Caption"), "Level 1");
    EXPECT_EQ(s.label("GameUI/Clock"), "250");
    EXPECT_TRUE(s.h.find("LevelRig/Ready") != nullptr);

    // the banner goes, the interface fades in and its fade-in starts play
    s.runUntil(GS::InGame);
    ASSERT_EQ(s.lm->gameState, GS::InGame);
    EXPECT_EQ(s.h.find("LevelRig/Ready"), nullptr);
    s.h.stepSeconds(1.5);
    EXPECT_EQ(s.label("GameUI/Clock"), "249");

    // Back pauses; the panel's Resume button resumes through the interface's fade-in
    s.h.tapKey(Key::Escape);
    s.h.step(2);
    EXPECT_EQ(s.lm->gameState, GS::PausedScreen);
    float paused = s.lm->GameSecLeft;
    s.h.stepSeconds(1);
    EXPECT_TRUE(s.lm->pauseCompleted);
    EXPECT_EQ(s.lm->GameSecLeft, paused);
    s.tap("Paused/Panel/ResumeButton");
    s.runUntil(GS::InGame);
    EXPECT_EQ(s.lm->gameState, GS::InGame);

    // the pause button on the interface
    s.tap("GameUI/PauseButton");
    EXPECT_EQ(s.lm->gameState, GS::PausedScreen);
    s.h.stepSeconds(1);
    s.tap("Paused/Panel/ResumeButton");
    s.runUntil(GS::InGame);

    // out of time: the character dies on the first frame at -1 or below
    s.lm->GameSecLeft = -0.99f;
    s.h.step();
    EXPECT_EQ(s.lm->gameState, GS::InGame);
    EXPECT_EQ(s.label("GameUI/Clock"), "000");
    s.h.step();
    EXPECT_EQ(s.lm->gameState, GS::Dying);
    EXPECT_TRUE(s.lm->player->isDying);
}

TEST(TestLevel, RestartFromThePausePanelLoadsTheLevelAfresh) {
    SceneOne s;
    ASSERT_NE(s.lm, nullptr);
    s.runUntil(GS::InGame);
    s.lm->IncreaseScore(300);
    s.h.tapKey(Key::Escape);
    s.h.stepSeconds(1);
    s.tap("Paused/Panel/RestartButton");
    s.h.stepSeconds(1);  // the fade to black, then the load
    auto* fresh = s.h.get<LevelManager>("LevelRig/LevelManager");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, s.lm);
    EXPECT_EQ(fresh->scoreObtainedInLevel, 0);
    EXPECT_EQ(s.h.engine().scenes().activeName(), "1");
}

using gemhop::testing::FakeDialogs;

TEST(TestLevel, BackInThePauseClosesACompletedDialogFirstAndWaitsForOneStillAppearing) {
    SceneOne s;
    ASSERT_NE(s.lm, nullptr);
    auto* dialogs = s.h.scene().createObject("Dialogs")->addComponent<FakeDialogs>();
    s.lm->otherDialogsManager = dialogs;  // as if the scene had it from the start
    s.runUntil(GS::InGame);
    s.h.tapKey(Key::Escape);
    s.h.stepSeconds(1);
    ASSERT_TRUE(s.lm->pauseCompleted);

    dialogs->isSkinsPanelActive = true;  // still appearing
    s.h.tapKey(Key::Escape);
    s.h.step(2);
    EXPECT_EQ(dialogs->skinsFadeOuts, 0);
    EXPECT_EQ(s.lm->gameState, GS::PausedScreen);

    dialogs->isSkinsPanelCompleted = true;
    dialogs->isGemsPanelActive = true;  // looked at before the skins panel; still appearing
    s.h.tapKey(Key::Escape);
    s.h.step(2);
    EXPECT_EQ(dialogs->gemsFadeOuts, 0);
    EXPECT_EQ(dialogs->skinsFadeOuts, 0);
    dialogs->isGemsPanelActive = false;
    s.h.tapKey(Key::Escape);
    s.h.step(2);
    EXPECT_EQ(dialogs->skinsFadeOuts, 1);
    EXPECT_TRUE(s.h.find("LevelRig/Paused") != nullptr);  // the pause itself stays
}

}  // namespace

namespace {

void dieInPlay(gemhop::testing::RigLevel& s) {
    s.runUntil(GS::InGame);
    s.lm->player->Starts_Dying();
    ASSERT_EQ(s.lm->gameState, GS::Dying);
}

TEST(TestLevel, FirstDeathWithoutAnswerCountsDownThenGameOver) {
    SceneOne s;
    ASSERT_NE(s.lm, nullptr);
    dieInPlay(s);
    s.h.stepSeconds(1.6);  // the offer comes 1.5 s after the death
    EXPECT_NE(s.h.find("LevelRig/Revive"), nullptr);
    EXPECT_EQ(s.label("Revive/Panel/GemButton/Label"), "-10");
    s.h.stepSeconds(5.1);
    EXPECT_EQ(s.label("Revive/Panel/Countdown"), "0");
    EXPECT_EQ(s.h.find("LevelRig/GameOver"), nullptr);
    s.h.stepSeconds(1.1);
    EXPECT_EQ(s.h.find("LevelRig/Revive"), nullptr);
    EXPECT_NE(s.h.find("LevelRig/GameOver"), nullptr);
    EXPECT_EQ(s.lm->gameState, GS::Dying);
    EXPECT_EQ(GameManager::instance->gamesPlayedSession, 1);
}

TEST(TestLevel, GemReviveSpendsTenAndRespawnsWithoutGameOver) {
    SceneOne s;
    ASSERT_NE(s.lm, nullptr);
    GameManager::instance->AddGem(12);
    dieInPlay(s);
    s.h.stepSeconds(1.6);
    s.tap("Revive/Panel/GemButton");
    EXPECT_EQ(GameManager::instance->gemsOwned, 2);
    EXPECT_EQ(s.lm->reviveCount, 1);
    EXPECT_FALSE(s.lm->player->isDying);
    EXPECT_EQ(s.h.find("LevelRig/Revive"), nullptr);
    s.h.stepSeconds(8);
    EXPECT_EQ(s.h.find("LevelRig/GameOver"), nullptr);
    EXPECT_EQ(s.lm->gameState, GS::InGame);

    // the second death asks 15; with 2 gems nothing is spent and the offer stays
    s.lm->player->HurtInvincibleTimeLeft = 0;
    s.lm->player->Starts_Dying();
    s.h.stepSeconds(1.6);
    EXPECT_EQ(s.label("Revive/Panel/GemButton/Label"), "-15");
    EXPECT_EQ(s.label("Revive/Panel/Countdown"), "!");
    s.tap("Revive/Panel/GemButton");
    EXPECT_EQ(GameManager::instance->gemsOwned, 2);
    EXPECT_NE(s.h.find("LevelRig/Revive"), nullptr);
}

// A level whose next one is not in the build yet: the next level leads to the level map
// instead of a black screen.
TEST(TestLevel, NextLevelThatDoesNotExistYetLeadsToTheLevelMap) {
    std::optional<int> missing = gemhop::testing::firstLevelMissingAfterOne();
    if (!missing) GTEST_SKIP() << "every level is in the build";
    gemhop::testing::RigLevel s(std::to_string(*missing - 1));
    ASSERT_NE(s.lm, nullptr);
    dieInPlay(s);
    s.lm->reviveCount = 2;  // no offer left: straight to the game-over panel
    s.h.stepSeconds(2.5);
    ASSERT_NE(s.h.find("LevelRig/GameOver"), nullptr);
    s.tap("GameOver/Panel/NextButton");
    s.h.stepSeconds(1);
    EXPECT_EQ(s.h.engine().scenes().activeName(), "0B");
}

}  // namespace
