// The revive offer on a small level with the whole rig: reviving after the clock ran
// out, the video revives with a scripted ad facade, and the video controls hidden when
// there is no ad facade to play them.
#include "RigLevel.h"
#include "ScriptedAds.h"
#include "level/LevelManager.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace gemhop::testing {
namespace {

using GS = LevelManager::GameStates;

void dieInPlay(RigLevel& s) {
    s.runUntil(GS::InGame);
    ASSERT_EQ(s.lm->gameState, GS::InGame);
    s.lm->player->HurtInvincibleTimeLeft = 0;
    s.lm->player->Starts_Dying();
    ASSERT_EQ(s.lm->gameState, GS::Dying);
    s.h.stepSeconds(1.6);  // the offer comes 1.5 s after the death
}

struct TimeUpCase {
    const char* name;
    const char* button;  // the revive control pressed
    int gemsAfter;       // of 30
};
void PrintTo(const TimeUpCase& c, std::ostream* os) { *os << c.name; }

class TimeUpRevive : public ::testing::TestWithParam<TimeUpCase> {};

// The clock ran out: a revive gives a short clock back, so the character is not killed by
// the time again on the next frame (and the player charged for nothing).
TEST_P(TimeUpRevive, GivesTheHurryUpClockBackAndPlayGoesOn) {
    RigLevel s;
    ScriptedAds ads;
    ASSERT_NE(s.lm, nullptr);
    GameManager::instance->AddGem(30);
    s.runUntil(GS::InGame);
    s.lm->GameSecLeft = -0.99f;
    s.h.step(2);
    ASSERT_EQ(s.lm->gameState, GS::Dying);
    s.h.stepSeconds(1.6);
    s.tap(GetParam().button);
    EXPECT_EQ(s.lm->reviveCount, 1);
    EXPECT_EQ(s.label("GameUI/Clock"), "050");
    s.h.stepSeconds(3);
    EXPECT_EQ(s.lm->gameState, GS::InGame);
    EXPECT_FALSE(s.lm->player->isDying);
    EXPECT_NEAR(s.lm->GameSecLeft, LevelManager::kHurryUpSeconds - 3, 0.5);
    EXPECT_EQ(GameManager::instance->gemsOwned, GetParam().gemsAfter);
    EXPECT_FALSE(s.shown("Revive"));
}

INSTANTIATE_TEST_SUITE_P(Revives, TimeUpRevive,
                         ::testing::Values(TimeUpCase{"Gems", "Revive/Panel/GemButton", 20},
                                           TimeUpCase{"Video", "Revive/Panel/VideoButton", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Revive, AClockWithTimeLeftIsKeptByTheRevive) {
    RigLevel s;
    ASSERT_NE(s.lm, nullptr);
    GameManager::instance->AddGem(10);
    s.runUntil(GS::InGame);
    s.lm->GameSecLeft = 120.5f;
    dieInPlay(s);
    s.tap("Revive/Panel/GemButton");
    EXPECT_EQ(s.lm->gameState, GS::InGame);
    EXPECT_NEAR(s.lm->GameSecLeft, 120.5f, 0.05f);  // a frame of play since
}

TEST(Revive, FirstOfferVideoClosedEarlyStopsTheCountdownAndTheGemsStillWork) {
    RigLevel s;
    ScriptedAds ads;
    ads.watchToEnd = false;
    ASSERT_NE(s.lm, nullptr);
    GameManager::instance->AddGem(10);
    dieInPlay(s);
    ASSERT_TRUE(s.shown("Revive/Panel/VideoButton"));
    s.tap("Revive/Panel/VideoButton");
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_EQ(s.lm->reviveCount, 0);
    s.h.stepSeconds(8);  // longer than the countdown: it stopped, no game over
    EXPECT_FALSE(s.shown("GameOver"));
    EXPECT_TRUE(s.shown("Revive/Panel/CloseButton"));
    s.tap("Revive/Panel/GemButton");
    EXPECT_EQ(s.lm->reviveCount, 1);
    EXPECT_EQ(GameManager::instance->gemsOwned, 0);
    EXPECT_EQ(s.lm->gameState, GS::InGame);
}

TEST(Revive, SecondOfferNeedsTwoWatchedVideos) {
    RigLevel s;
    ScriptedAds ads;
    ASSERT_NE(s.lm, nullptr);
    dieInPlay(s);
    s.tap("Revive/Panel/VideoButton");
    ASSERT_EQ(s.lm->reviveCount, 1);
    s.h.stepSeconds(3);  // the blinking after the revive ends
    dieInPlay(s);
    EXPECT_FALSE(s.shown("Revive/Panel/VideoButton"));
    ASSERT_TRUE(s.shown("Revive/Panel/Video2Button"));
    EXPECT_EQ(s.label("Revive/Panel/Video2Button/Label"), "ADS(2)");
    s.tap("Revive/Panel/Video2Button");
    EXPECT_EQ(s.label("Revive/Panel/Video2Button/Label"), "ADS(1)");
    EXPECT_EQ(s.lm->gameState, GS::Dying);
    s.tap("Revive/Panel/Video2Button");
    EXPECT_EQ(s.lm->reviveCount, 2);
    EXPECT_EQ(s.lm->gameState, GS::InGame);
    EXPECT_EQ(ads.videosShown, 3);
}

// With no ad facade a video control could only stop the countdown for good.
TEST(Revive, WithoutAnAdFacadeTheVideoControlsAreNotOffered) {
    RigLevel s;
    ASSERT_NE(s.lm, nullptr);
    s.h.scene().destroy(s.h.find("AdManager"));  // the level scene brings one
    s.h.step();
    ASSERT_EQ(AdManager::instance, nullptr);
    GameManager::instance->AddGem(10);
    dieInPlay(s);
    EXPECT_TRUE(s.shown("Revive/Panel/GemButton"));
    EXPECT_FALSE(s.shown("Revive/Panel/VideoButton"));
    s.tap("Revive/Panel/GemButton");
    s.h.stepSeconds(3);
    dieInPlay(s);
    EXPECT_TRUE(s.shown("Revive/Panel/GemButton"));
    EXPECT_FALSE(s.shown("Revive/Panel/Video2Button"));
}

}  // namespace
}  // namespace gemhop::testing
