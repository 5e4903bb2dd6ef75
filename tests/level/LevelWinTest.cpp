// Winning a level: the run to the flag, the stars by the share of coins, what is stored
// and unlocked, the boss's win, the Back key once the run has ended, and the interstitial rule.
#include "audio/GameSoundManager.h"
#include "enemies/Monster.h"
#include "level/FlagLevel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "world/MovingBGObject.h"
#include "world/WinningFlag.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;

TEST(Stars, ShareOfTheLevelsCoins) {
    struct Case {
        int obtained, available, stars;
    };
    for (Case c : std::vector<Case>{{0, 10, 1},    {4, 10, 1},    {5, 10, 2},  {9, 10, 2},    {10, 10, 3},
                                    {49, 100, 1},  {50, 100, 2},  {99, 100, 2}, {100, 100, 3}, {0, 0, 1},
                                    {3, 0, 2},     {11, 10, 2},   {1, 3, 1},    {2, 3, 2},     {349, 349, 3}})
        EXPECT_EQ(LevelManager::StarsFor(c.obtained, c.available), c.stars) << c.obtained << " of " << c.available;
}

TEST(FlagRun, TheCameraStopsThenTheFlagEndsTheRunOnce) {
    FlagLevel l(7, [](KeyValueStore& s) { s.setInt("levelsUnlocked", 7); });
    ASSERT_NE(l.lm, nullptr);
    auto* flag = l.h.scene().findObjectOfType<WinningFlag>();
    ASSERT_NE(flag, nullptr);
    ASSERT_EQ(l.lm->winningFlag.get(), flag);
    l.startPlay();
    Transform& cam = Camera::main()->transform();
    float stopX = flag->fixCameraPos->transform().position().x;

    l.h.keyDown(Key::Right);
    float cameraAtStop = 0;
    for (int i = 0; i < 900 && l.lm->gameState == GS::InGame; ++i) {
        l.h.step();
        float x = l.player()->transform().position().x;
        if (x > stopX && cameraAtStop == 0) {
            EXPECT_FALSE(l.lm->cameraMovable);
            cameraAtStop = cam.position().x;
        }
        if (cameraAtStop != 0) {
            ASSERT_EQ(cam.position().x, cameraAtStop) << "the camera moved on past the stop";
        }
    }
    ASSERT_EQ(l.lm->gameState, GS::Winning);
    EXPECT_TRUE(flag->reached);
    EXPECT_GE(l.player()->transform().position().x, flag->transform().position().x);
    // the flag stands inside the view where the camera stopped
    EXPECT_LT(flag->transform().position().x, Camera::main()->viewportToWorld({1, 0, 0}).x - 1);

    // play stands still: the clock, the flag's cloth, the drifting clouds; the shine turns on
    float clock = l.lm->GameSecLeft;
    float shine = flag->object().findChild("Shine")->transform().localRotation();
    l.h.stepSeconds(3);
    EXPECT_EQ(l.lm->GameSecLeft, clock);
    EXPECT_FALSE(l.lm->GameSecLeftRunning);
    EXPECT_TRUE(flag->frozen);
    EXPECT_EQ(flag->anim->speed, 0);
    EXPECT_NE(flag->object().findChild("Shine")->transform().localRotation(), shine);
    for (auto* drift : l.h.scene().findObjectsOfType<MovingBGObject>()) EXPECT_EQ(drift->anim->speed, 0);
    EXPECT_TRUE(l.player()->isWonFrozen);

    // reported once though the character stays past the flag
    EXPECT_EQ(l.progress().gamesPlayedSession, 1);
    EXPECT_EQ(l.lm->gameState, GS::Winning);
    EXPECT_EQ(l.progress().levelsUnlocked, 8);
    EXPECT_EQ(KeyValueStore::instance().getInt("starsLevel_7", 0), 1);  // the fixture offers no coins
    EXPECT_TRUE(l.wonPanelObject()->activeSelf());
    EXPECT_TRUE(l.buttonsShown());
}

TEST(Win, FiguresStarsUnlockAndBestByCase) {
    struct Case {
        int level, unlocked, obtained, available, bestBefore;
        int stars, bestAfter, unlockedAfter, gems;
    };
    for (Case c : std::vector<Case>{
             {7, 7, 10, 10, 0, 3, 3, 8, 6},  // the frontier, every coin
             {3, 7, 4, 10, 0, 1, 1, 7, 1},   // an older level opens nothing
             {5, 9, 5, 10, 3, 2, 3, 9, 3},   // fewer stars than the best keep the best
             {12, 12, 0, 0, 2, 1, 2, 13, 1},  // a level with no coins
         }) {
        SCOPED_TRACE(c.level);
        FlagLevel l(c.level, [&](KeyValueStore& s) {
            s.setInt("levelsUnlocked", c.unlocked);
            s.setInt("starsLevel_" + std::to_string(c.level), c.bestBefore);
            s.setInt("gemsOwned", 37);
        });
        l.startPlay();
        l.lm->IncreaseScore(1250);
        l.winWith(c.obtained, c.available);
        EXPECT_EQ(l.lm->gameState, GS::Winning);
        EXPECT_EQ(l.lm->starsEarned, c.stars);
        EXPECT_EQ(l.progress().levelsUnlocked, c.unlockedAfter);
        EXPECT_EQ(KeyValueStore::instance().getInt("levelsUnlocked", 0), c.unlockedAfter);
        EXPECT_EQ(KeyValueStore::instance().getInt("starsLevel_" + std::to_string(c.level), 0), c.bestAfter);
        // the panel's figures; the gems before the stars pay theirs
        EXPECT_EQ(l.lm->wonCoinsObtainedText->text, std::to_string(c.obtained));
        EXPECT_EQ(l.lm->wonCoinsAvailableText->text, std::to_string(c.available));
        EXPECT_FLOAT_EQ(l.lm->coinSlider->value, c.available ? float(c.obtained) / float(c.available) : 0.0f);
        EXPECT_EQ(l.lm->wonScoreText->text, "1250");
        EXPECT_EQ(l.lm->wonGemsText->text, "0037");
        l.letPanelPlay();
        EXPECT_EQ(l.progress().gemsOwned, 37 + c.gems);
        EXPECT_EQ(l.wonPanel()->gemsText->text, "00" + std::to_string(37 + c.gems));
    }
}

TEST(Win, EveryLaterWinOfALevelPaysItsStarsAgain) {
    FlagLevel l(5, [](KeyValueStore& s) { s.setInt("levelsUnlocked", 9); });
    l.startPlay();
    l.winWith(6, 10);
    l.letPanelPlay();
    EXPECT_EQ(l.progress().gemsOwned, 3);
    l.wonPanel()->OnClickRestartButton();
    l.h.stepSeconds(1);
    l.lm = l.h.scene().findObjectOfType<LevelManager>();
    l.startPlay();
    l.winWith(6, 10);
    l.letPanelPlay();
    EXPECT_EQ(l.progress().gemsOwned, 6);
}

TEST(Win, TheFlagsWinFreezesTheMonstersAndSoundsTheFlag) {
    FlagLevel l(8);
    l.startPlay();
    Monster* penguin = l.h.find("Penguin")->findChild("Monster")->getComponent<Monster>();
    ASSERT_FALSE(penguin->frozen);
    GameSoundManager::instance->audioSource->stop();
    l.winWith(1, 2);
    EXPECT_TRUE(penguin->frozen);
    EXPECT_TRUE(GameSoundManager::instance->audioSource->isPlaying());
}

TEST(Win, TheBossWinLeavesTheMonstersTheSliderAndTheSound) {
    FlagLevel l(20, [](KeyValueStore& s) { s.setInt("levelsUnlocked", 20); });
    l.startPlay();
    Object* penguin = l.h.find("Penguin");
    ASSERT_NE(penguin, nullptr);
    Monster* monster = penguin->findChild("Monster")->getComponent<Monster>();
    ASSERT_FALSE(monster->frozen);
    l.lm->coinSlider->setValue(0.25f, false);  // as the scene left it
    l.lm->bossAppeared = true;
    l.lm->coinsThisLevel = 10;
    l.lm->coinsObtainedThisLevel = 10;
    GameSoundManager::instance->audioSource->stop();
    l.lm->BossDead();
    EXPECT_EQ(l.lm->gameState, GS::WonScreen);
    EXPECT_FALSE(l.lm->bossAppeared);
    EXPECT_FALSE(monster->frozen);
    EXPECT_TRUE(l.lm->winningFlag->frozen);
    EXPECT_FLOAT_EQ(l.lm->coinSlider->value, 0.25f);
    EXPECT_FALSE(GameSoundManager::instance->audioSource->isPlaying());  // no flag sound from the run
    EXPECT_EQ(l.lm->starsEarned, 3);
    EXPECT_EQ(l.progress().levelsUnlocked, 21);
    EXPECT_TRUE(l.wonPanelObject()->activeSelf());
}

// After the run has ended (dying, won at the flag, won against the boss) Back only closes
// a dialog that has finished appearing; it never pauses.
TEST(RunEnded, BackClosesOnlyACompletedDialogAndNeverPauses) {
    struct Ending {
        const char* name;
        GS state;
        std::function<void(FlagLevel&)> end;
    };
    for (const Ending& e : std::vector<Ending>{
             {"dying", GS::Dying, [](FlagLevel& l) { l.player()->Starts_Dying(); }},
             {"flag", GS::Winning, [](FlagLevel& l) { l.winWith(1, 1); }},
             {"boss", GS::WonScreen, [](FlagLevel& l) { l.lm->BossDead(); }},
         }) {
        SCOPED_TRACE(e.name);
        FlagLevel l(7);
        auto* dialogs = l.h.scene().createObject("Dialogs")->addComponent<FakeDialogs>();
        l.lm->otherDialogsManager = dialogs;  // as if the scene had it from the start
        l.startPlay();
        e.end(l);
        dialogs->isAddOnPanelActive = true;  // still appearing
        l.h.tapKey(Key::Escape);
        l.h.step(2);
        EXPECT_EQ(dialogs->addOnFadeOuts, 0);
        dialogs->isAddOnPanelCompleted = true;
        l.h.tapKey(Key::Escape);
        l.h.step(2);
        EXPECT_EQ(dialogs->addOnFadeOuts, 1);
        dialogs->isAddOnPanelActive = false;
        l.h.tapKey(Key::Escape);
        l.h.step(2);
        EXPECT_EQ(l.lm->gameState, e.state);
        EXPECT_FALSE(l.lm->pausedPanel->activeSelf());
    }
}

TEST(Interstitials, TheRuleAsksInNineFirstRunsOfTenThenEverySeventyFiveSeconds) {
    FlagLevel l(7);
    ScriptedAds ads;
    ads.holdInterstitials = true;
    GameManager& gm = l.progress();
    gm.gamesPlayedSession = 1;
    for (int i = 0; i < 1000; ++i) {
        gm.interstitialBefore = false;
        l.lm->CheckInterstitial();
    }
    EXPECT_GT(ads.interstitials, 860);
    EXPECT_LT(ads.interstitials, 940);
    EXPECT_TRUE(gm.interstitialBefore);

    ads.interstitials = 0;
    gm.gamesPlayedSession = 3;
    gm.secSinceLastInterstitial = 74.9;
    l.lm->CheckInterstitial();
    EXPECT_EQ(ads.interstitials, 0);
    l.h.stepSeconds(0.2);  // the counter runs with the game's time
    l.lm->CheckInterstitial();
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(gm.secSinceLastInterstitial, 0);

    gm.interstitialBefore = false;  // none asked for yet in this app start
    l.lm->CheckInterstitial();
    EXPECT_EQ(ads.interstitials, 2);
    EXPECT_TRUE(gm.interstitialBefore);
}

}  // namespace
}  // namespace gemhop::testing
