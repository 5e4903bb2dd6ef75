// The panels that end a run: the won panel's stars and gems, its note and rate prompt,
// the interstitial around the buttons or on the panel's appearance, and the last level.
#include "level/FlagLevel.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "progress/DataManager.h"
#include "support/AnalyticsLog.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;

// Analytics that send from the start and forget what they sent when the test ends.
struct FreshAnalytics {
    FreshAnalytics() { openAnalyticsGate(); }
    ~FreshAnalytics() { resetAnalytics(); }
};

TEST(WonPanel, StarsLandOneByOneEachPayingOnceThenTheButtons) {
    struct Case {
        int obtained, available, stars, gems;
    };
    for (Case c : std::vector<Case>{{1, 10, 1, 1}, {7, 10, 2, 3}, {10, 10, 3, 6}}) {
        SCOPED_TRACE(c.stars);
        FlagLevel l(7);
        l.startPlay();
        l.winWith(c.obtained, c.available);
        Animator* anim = l.wonPanel()->anim.get();
        ASSERT_NE(anim, nullptr);
        l.h.stepSeconds(0.5);  // the panel is still appearing
        EXPECT_EQ(l.progress().gemsOwned, 0);
        EXPECT_FALSE(l.buttonsShown());
        l.letPanelPlay();
        EXPECT_EQ(l.progress().gemsOwned, c.gems);
        EXPECT_TRUE(anim->getBool("isStar1"));
        EXPECT_EQ(anim->getBool("isStar2"), c.stars >= 2);
        EXPECT_EQ(anim->getBool("isStar3"), c.stars == 3);
        EXPECT_TRUE(l.buttonsShown());
        EXPECT_EQ(l.wonPanel()->gemsText->text, "000" + std::to_string(c.gems));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(l.wonPanelObject()->findChild("Panel/Stars/Star" + std::to_string(n))->activeSelf(), n <= c.stars);

        // the panel shown again plays its stars again, but this win has paid them
        l.wonPanelObject()->setActive(false);
        l.wonPanelObject()->setActive(true);
        l.wonPanel()->anim->setBool("isFadeIn", true);
        l.letPanelPlay();
        EXPECT_TRUE(l.buttonsShown());
        EXPECT_EQ(l.progress().gemsOwned, c.gems);
    }
}

TEST(WonPanel, TheHiddenBoxNoteFromLevelFourWithoutAllStars) {
    struct Case {
        int level, obtained;
        bool shown;
    };
    for (Case c : std::vector<Case>{{1, 0, false}, {3, 5, false}, {4, 10, false}, {4, 9, true}, {10, 0, true}}) {
        SCOPED_TRACE(c.level);
        FlagLevel l(c.level);
        l.startPlay();
        l.winWith(c.obtained, 10);
        l.letPanelPlay();
        EXPECT_EQ(l.wonPanel()->noteBoxHidden->activeSelf(), c.shown);
    }
}

TEST(WonPanel, TheRatePromptOpensASecondAfterTheFirstStarOnItsLevel) {
    struct Case {
        int level;
        int stored;  // -2: no value stored
        bool opens;
        int storedAfter;
    };
    for (Case c : std::vector<Case>{{3, -2, true, 3}, {2, -2, false, -2}, {3, -1, false, -1}, {5, 5, true, 5}}) {
        SCOPED_TRACE(c.level);
        FlagLevel l(c.level, [&](KeyValueStore& s) {
            if (c.stored != -2) s.setInt("playerRateValue", c.stored);
        });
        l.startPlay();
        Object* rate = l.h.scene().createObject("RatePopup");
        rate->setActive(false);
        l.winWith(0, 0);
        l.wonPanel()->ratePanel = rate;
        l.h.stepSeconds(0.75);  // the first star lands at the end of the appearance
        l.h.stepSeconds(0.9);
        EXPECT_FALSE(rate->activeSelf());
        l.h.stepSeconds(0.3);
        EXPECT_EQ(rate->activeSelf(), c.opens);
        EXPECT_EQ(KeyValueStore::instance().getInt("playerRateValue", -2), c.storedAfter);
    }
}

TEST(WonPanel, ButtonsWaitForTheInterstitialUnlessItCameWithThePanel) {
    struct Case {
        const char* button;
        bool LevelManager::*started;
    };
    for (Case c : std::vector<Case>{{"MenuButton", &LevelManager::loadingMenu},
                                    {"RestartButton", &LevelManager::restarting},
                                    {"NextButton", &LevelManager::loadingNextLevel}}) {
        SCOPED_TRACE(c.button);
        std::string path = std::string("GameWon/Panel/Buttons/") + c.button;
        {
            // by default each button asks for an ad and acts once it has closed
            FlagLevel l(7);
            ScriptedAds ads;
            ads.holdInterstitials = true;
    ads.holdInterstitials = true;
            l.startPlay();
            l.winWith(1, 1);
            l.letPanelPlay();
            EXPECT_EQ(ads.interstitials, 0);
            l.tap(path);
            EXPECT_EQ(ads.interstitials, 1);
            EXPECT_FALSE(l.lm->*c.started);
            ads.closeAds();
            EXPECT_TRUE(l.lm->*c.started);
        }
        {
            // with "INTER_SHOW_TYPE_CHANGE" the ad comes with the panel and the buttons act at once
            FlagLevel l(7, [](KeyValueStore&) { DataManager::SetInterShowTypeChange(true); });
            ScriptedAds ads;
            ads.holdInterstitials = true;
    ads.holdInterstitials = true;
            l.startPlay();
            l.winWith(1, 1);
            l.letPanelPlay();
            EXPECT_EQ(ads.interstitials, 1);
            ASSERT_EQ(ads.waiting.size(), 1u);
            EXPECT_FALSE(ads.waiting[0]);  // nothing waits for that one
            l.tap(path);
            EXPECT_TRUE(l.lm->*c.started);
            EXPECT_EQ(ads.interstitials, 1);
        }
    }
    // without an ad facade the button acts at once: Menu fades out to the level map
    FlagLevel l(7);
    l.h.scene().destroy(l.h.find("AdManager"));  // the level scene brings one
    l.startPlay();
    l.winWith(1, 1);
    l.letPanelPlay();
    l.tap("GameWon/Panel/Buttons/MenuButton");
    EXPECT_TRUE(l.lm->loadingMenu);
    l.h.stepSeconds(1);
    EXPECT_EQ(l.h.engine().scenes().activeName(), "0B");
}

TEST(EndPanels, TheGameOverPanelWaitsTooAndResumeNeverShowsAnAd) {
    FlagLevel l(7);
    ScriptedAds ads;
    ads.holdInterstitials = true;
    l.startPlay();
    l.h.tapKey(Key::Escape);
    l.h.stepSeconds(1);
    l.tap("Paused/Panel/ResumeButton");
    EXPECT_EQ(ads.interstitials, 0);
    for (int i = 0; i < 120 && l.lm->gameState != GS::InGame; ++i) l.h.step();

    l.lm->reviveCount = 2;  // no offer left
    l.player()->Starts_Dying();
    l.h.stepSeconds(2.5);
    ASSERT_TRUE(l.lm->gameOverPanel->activeSelf());
    l.tap("GameOver/Panel/RestartButton");
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_FALSE(l.lm->restarting);
    ads.closeAds();
    EXPECT_TRUE(l.lm->restarting);
}

TEST(WonPanel, AWonRunReportsItsEndOnceWhenThePanelFirstShowsAndTheButtonWhenTouched) {
    FreshAnalytics fresh;
    FlagLevel l(7);
    ScriptedAds ads;
    ads.holdInterstitials = true;
    l.startPlay();
    l.winWith(2, 3);
    l.letPanelPlay();
    l.wonPanelObject()->setActive(false);  // shown again: not a second end of the level
    l.wonPanelObject()->setActive(true);
    l.tap("GameWon/Panel/Buttons/NextButton");  // logged before the ad has closed
    EXPECT_EQ(sentEvents(l.h), (std::vector<SentEvent>{
                                   {"level_start", {{"level", "7"}}},
                                   {"level_finish", {{"level", "7"}, {"win", "True"}}},
                                   {"button_press", {{"btnid", "btn_next_win"}}},
                               }));
    int levelEnded = 0;
    for (auto& r : analyticsRecords(l.h))
        if (r["channel"] == "platform" && r["event"] == "LevelEnded" && r["values"]["level_no"] == 7) ++levelEnded;
    EXPECT_EQ(levelEnded, 1);
}

TEST(GameOverPanel, ALostRunReportsItsEndOnceWhenThePanelFirstShowsAndTheButtonWhenTouched) {
    FreshAnalytics fresh;
    FlagLevel l(9);
    ScriptedAds ads;
    ads.holdInterstitials = true;
    l.startPlay();
    l.lm->reviveCount = 2;  // no revive offer: straight to the game-over panel
    l.player()->Starts_Dying();
    l.h.stepSeconds(2.5);
    ASSERT_TRUE(l.lm->gameOverPanel->activeSelf());
    l.lm->gameOverPanel->setActive(false);  // shown again: not a second end of the level
    l.lm->gameOverPanel->setActive(true);
    l.tap("GameOver/Panel/MenuButton");
    EXPECT_EQ(sentEvents(l.h), (std::vector<SentEvent>{
                                   {"level_start", {{"level", "9"}}},
                                   {"level_finish", {{"level", "9"}, {"win", "False"}}},
                                   {"button_press", {{"btnid", "btn_menu_over"}}},
                               }));
}

TEST(WonPanel, TheLastLevelPlaysTheEndingInsteadOfGoingOnAndItsMenuLeadsToTheMap) {
    FlagLevel l(100, [](KeyValueStore& s) {
        s.setInt("levelsUnlocked", 100);
        s.setInt("starsLevel_1", 3);
        s.setInt("starsLevel_99", 2);
    });
    l.startPlay();
    l.winWith(3, 3);
    l.letPanelPlay();
    EXPECT_EQ(l.wonPanelObject()->findChild("Ending"), nullptr);  // made only when it is wanted
    l.tap("GameWon/Panel/Buttons/NextButton");
    l.h.stepSeconds(1);
    EXPECT_FALSE(l.lm->loadingNextLevel);
    EXPECT_EQ(l.h.engine().scenes().activeName(), "100");
    Object* ending = l.wonPanelObject()->findChild("Ending");
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->activeSelf());
    EXPECT_FALSE(l.wonPanelObject()->findChild("Panel")->activeSelf());
    // the figures are the whole game's: every level's best stars, the gems after this win's six
    EXPECT_EQ(ending->findChild("Figures/Stars")->getComponent<Text>()->text, "8/300");
    EXPECT_EQ(ending->findChild("Figures/Gems")->getComponent<Text>()->text, "0006");
    EXPECT_FALSE(ending->findChild("Buttons")->activeSelf());  // nothing to press while it arrives

    l.h.stepSeconds(8);  // the arrival is over; the celebration loops
    auto* anim = ending->getComponent<Animator>();
    EXPECT_EQ(anim->currentStateName(), "celebrate");
    EXPECT_TRUE(ending->findChild("Buttons")->activeSelf());
    EXPECT_TRUE(ending->findChild("Hero/Rest")->activeSelf() || ending->findChild("Hero/Jump")->activeSelf());
    EXPECT_FALSE(ending->findChild("Hero/Walk0")->activeSelf());
    int bursts = 0;
    for (int step = 0; step < 360; ++step) {  // one round of fireworks
        l.h.step();
        for (int n = 1; n <= 6; ++n)
            if (ending->findChild("Burst" + std::to_string(n))->activeSelf()) bursts |= 1 << n;
    }
    EXPECT_EQ(bursts, 0b1111110);
    EXPECT_EQ(l.h.engine().scenes().activeName(), "100");

    l.tap("GameWon/Ending/Buttons/MenuButton");
    l.h.stepSeconds(1.5);
    EXPECT_EQ(l.h.engine().scenes().activeName(), "0B");
}

}  // namespace
}  // namespace gemhop::testing
