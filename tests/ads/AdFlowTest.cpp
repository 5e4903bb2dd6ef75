// The ads as a player meets them in level 1, on the simulated networks with a configuration
// that always fills: a video revive watched to the end revives, a skipped one does not and
// leaves the offer open; the interstitial after game over → Restart covers the game until
// it is closed, and only then does the level restart.
#include "ads/AdManager.h"
#include "ads/AdsManager.h"
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/sdk/AdNetworkSystem.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/Ui.h"
#include "player/PlayerController.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop;
using namespace gemhop::platform;
using GS = LevelManager::GameStates;

namespace {

struct AlwaysFillConfig {
    AlwaysFillConfig() { AdNetworkConfig::setOverridePath(std::string(GEMHOP_TEST_DIR) + "/ads/fixtures/always_fill.json"); }
    ~AlwaysFillConfig() { AdNetworkConfig::setOverridePath({}); }
};

struct LevelOne {
    AlwaysFillConfig config;
    gemhop::testing::Harness h;
    LevelManager* lm = nullptr;

    LevelOne() {
        EXPECT_TRUE(h.loadScene("1"));
        lm = h.get<LevelManager>("LevelRig/LevelManager");
        AdsManager::Instance()->LoadAd();  // the boot object asked already, unless an earlier test of this process did
    }
    AdNetworkSystem& ads() { return *h.engine().system<AdNetworkSystem>(); }
    const AdOverlay* overlay() { return ads().simulated() ? ads().simulated()->overlay() : nullptr; }

    void tapAt(Vec2 p) {
        h.touchDown(1, p);
        h.step();
        h.touchUp(1, p);
        h.step();
    }
    void tap(const std::string& path) {
        Object* o = h.find("LevelRig/" + path);
        ASSERT_NE(o, nullptr) << path;
        Rect r;
        ASSERT_TRUE(Ui::screenRectOf(*o, r)) << path;
        tapAt(r.center());
    }
    void tapControl(RectI r) {
        ASSERT_FALSE(r.empty());
        tapAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    void dieAndWaitForTheOffer() {
        for (int i = 0; i < 600 && lm->gameState != GS::InGame; ++i) h.step();
        ASSERT_EQ(lm->gameState, GS::InGame);
        h.stepSeconds(1);  // the networks have filled by now
        lm->player->Starts_Dying();
        h.stepSeconds(1.6);
        ASSERT_NE(h.find("LevelRig/Revive"), nullptr);
    }
    // Dies, asks for the revive video and waits for it to appear.
    void watchTheReviveVideo() {
        dieAndWaitForTheOffer();
        tap("Revive/Panel/VideoButton");
        h.step();
        ASSERT_NE(overlay(), nullptr);
        EXPECT_TRUE(ads().covering());
        EXPECT_EQ(overlay()->kind(), AdKind::Rewarded);
        EXPECT_TRUE(overlay()->closeControl().empty()) << "no closing before the end of the video";
        EXPECT_TRUE(overlay()->skipControl().empty()) << "no skipping at first";
    }
};

TEST(AdsInLevelOne, AVideoWatchedToItsEndRevivesAfterTheOverlayCloses) {
    LevelOne s;
    ASSERT_NE(s.lm, nullptr);
    ASSERT_NO_FATAL_FAILURE(s.watchTheReviveVideo());
    s.h.stepSeconds(2.1);
    ASSERT_TRUE(s.overlay()->rewardEarned());
    EXPECT_EQ(s.lm->reviveCount, 0) << "the reward counts when the ad is closed";
    s.tapControl(s.overlay()->closeControl());
    s.h.step(2);
    EXPECT_EQ(s.overlay(), nullptr);
    EXPECT_EQ(s.lm->reviveCount, 1);
    EXPECT_FALSE(s.lm->player->isDying);
    EXPECT_EQ(s.h.find("LevelRig/Revive"), nullptr);
    s.h.stepSeconds(1);
    EXPECT_EQ(s.lm->gameState, GS::InGame);
}

TEST(AdsInLevelOne, ASkippedVideoDoesNotReviveAndTheOfferStaysOpen) {
    LevelOne s;
    ASSERT_NE(s.lm, nullptr);
    ASSERT_NO_FATAL_FAILURE(s.watchTheReviveVideo());
    s.h.stepSeconds(0.6);
    s.tapControl(s.overlay()->skipControl());
    s.h.step(2);
    EXPECT_EQ(s.overlay(), nullptr);
    EXPECT_EQ(s.lm->reviveCount, 0);
    EXPECT_TRUE(s.lm->player->isDying);
    EXPECT_NE(s.h.find("LevelRig/Revive"), nullptr) << "the offer stays, with its close control";
    s.h.stepSeconds(1.5);
    EXPECT_NE(s.h.find("LevelRig/Revive/Panel/CloseButton"), nullptr);
    EXPECT_EQ(s.h.find("LevelRig/GameOver"), nullptr) << "the countdown was stopped";
}

TEST(AdsInLevelOne, TheInterstitialAfterGameOverCoversTheGameUntilClosedThenTheLevelRestarts) {
    LevelOne s;
    ASSERT_NE(s.lm, nullptr);
    ASSERT_NO_FATAL_FAILURE(s.dieAndWaitForTheOffer());
    s.lm->OnClickNoRevive();
    s.h.stepSeconds(1.5);
    ASSERT_NE(s.h.find("LevelRig/GameOver"), nullptr);
    s.tap("GameOver/Panel/RestartButton");
    s.h.step();
    ASSERT_NE(s.overlay(), nullptr);
    EXPECT_EQ(s.overlay()->kind(), AdKind::Interstitial);

    // taps go to the ad, not to the panel underneath
    s.tap("GameOver/Panel/MenuButton");
    s.h.stepSeconds(2);
    EXPECT_EQ(s.h.get<LevelManager>("LevelRig/LevelManager"), s.lm) << "no restart while the ad is up";
    EXPECT_EQ(s.h.engine().scenes().activeName(), "1");

    s.tapControl(s.overlay()->closeControl());
    s.h.stepSeconds(1.5);
    auto* fresh = s.h.get<LevelManager>("LevelRig/LevelManager");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, s.lm) << "the level restarted";
    EXPECT_EQ(s.h.engine().scenes().activeName(), "1");
}

}  // namespace
