// The add-on panel of a level: each add-on bought with gems or with a video watched to its
// end, refused while it is in effect, and the gems panel when the gems are short.
#include "level/LevelManager.h"
#include "level/RigLevel.h"
#include "level/ScriptedAds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "ui/AddOnOption.h"
#include "ui/OtherDialogsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gemhop::testing {
namespace {

using GS = LevelManager::GameStates;

// A level already in play, with the add-on panel's manager at hand. Tests build a new one where an
// add-on's effect must not carry over into the next case.
struct AddOnLevel : RigLevel {
    OtherDialogsManager* d = nullptr;
    AddOnLevel() {
        d = h.get<OtherDialogsManager>("LevelRig/OtherDialogsManager");
        runUntil(GS::InGame);
        // Clears the stored flag that add-on 5 sets, so that the add-on starts out not in effect.
        DataManager::SetRewardBoxHiddenShow(0);
    }
    // The 0.4 seconds are 24 frames, in which the panel must finish opening. A failed assertion
    // here leaves only this helper, and the test itself goes on.
    void open() {
        lm->AddOnWithPause();
        h.stepSeconds(0.4);
        ASSERT_TRUE(d->isAddOnPanelCompleted);
    }
    AddOnOption* option(int n) const {
        return h.get<AddOnOption>("LevelRig/OtherDialogsManager/AddOnPanel/Box/AddOn" + std::to_string(n));
    }
    void press(int n) { tap("OtherDialogsManager/AddOnPanel/Box/AddOn" + std::to_string(n)); }
    GameManager& gm() const { return *GameManager::instance; }
};

// Pairs an add-on's number with a check of the game's own state. The tests can so compare what
// really changed with what the panel shows.
struct Effect {
    int addOn;
    std::function<bool(const AddOnLevel&)> inEffect;
    bool forVideo;  // what a video watched to its end gives
};

// The numbers match the widget names AddOn2 to AddOn5. Add-on 2 counts as in effect only when all
// three of its conditions hold, while the others have a single flag each.
const Effect kEffects[] = {
    {2, [](const AddOnLevel& l) { return l.lm->toSuperPending && l.gm().superPlayer && !l.lm->gemInShootObject->activeSelf(); },
     true},
    {3, [](const AddOnLevel& l) { return l.lm->invinciblePending; }, true},
    {4, [](const AddOnLevel& l) { return l.lm->isTimeFrozen; }, false},  // the frozen clock is not given for a video
    {5, [](const AddOnLevel&) { return DataManager::RewardBoxHiddenShow() == 1; }, true},
};

TEST(AddOnPanel, EachAddOnForItsPriceInGemsThenRefusedWhileInEffect) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.addOn);
        AddOnLevel l;
        ASSERT_NE(l.d, nullptr);
        l.open();
        AddOnOption* o = l.option(e.addOn);
        ASSERT_NE(o, nullptr);
        int price = o->buttonPrice;
        ASSERT_GT(price, 0);
        // Adds the difference, so the balance is exactly the price whatever was owned before: at a
        // price of 30 with 10 owned, 20 are added. The balance of 0 after the press then proves
        // that the exact price was charged.
        l.gm().AddGem(price - l.gm().gemsOwned);
        EXPECT_EQ(o->priceText->text, std::to_string(price));
        EXPECT_EQ(o->buttonImage->sprite.name, "dlg_card");

        l.press(e.addOn);
        EXPECT_TRUE(e.inEffect(l));
        EXPECT_EQ(l.gm().gemsOwned, 0);
        EXPECT_EQ(l.h.get<platform::Text>("LevelRig/OtherDialogsManager/GemsCounter/Count")->text, "0000");
        EXPECT_TRUE(o->already);
        EXPECT_EQ(o->buttonImage->sprite.name, "dlg_card_done");
        EXPECT_FALSE(o->priceText->object().activeSelf());
        EXPECT_FALSE(o->gemImage->object().activeSelf());

        // With 100 gems a second purchase could not go unnoticed: a price up to 100 would lower
        // the balance, and a higher one would open the gems panel.
        l.gm().AddGem(100);
        l.press(e.addOn);  // in effect: neither charged nor the gems panel
        // The video route is refused as well, and must leave gems and panels as they are.
        o->AddOnVideoClicked();
        EXPECT_EQ(l.gm().gemsOwned, 100);
        EXPECT_FALSE(l.d->isGemsPanelActive);
    }
}

// One level serves all the add-ons in turn, because a refused purchase leaves nothing behind for
// the next one.
TEST(AddOnPanel, TooFewGemsOpenTheGemsPanelAndChangeNothing) {
    AddOnLevel l;
    l.open();
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.addOn);
        AddOnOption* o = l.option(e.addOn);
        // Emptied first and then filled to one gem below the price, the closest balance that must
        // still be refused.
        l.gm().ReduceGem(l.gm().gemsOwned);
        l.gm().AddGem(o->buttonPrice - 1);
        l.press(e.addOn);
        EXPECT_TRUE(l.d->isGemsPanelActive);
        EXPECT_FALSE(e.inEffect(l));
        EXPECT_EQ(l.gm().gemsOwned, o->buttonPrice - 1);
        // The gems panel gets 24 frames to open before it is faded out, and as many again to close
        // before the next add-on is pressed.
        l.h.stepSeconds(0.4);
        l.d->GemsPanelFadeOut();
        l.h.stepSeconds(0.4);
    }
    EXPECT_TRUE(l.d->isAddOnPanelActive) << "the add-on panel stays open under the gems panel";
}

// Runs each add-on twice, with the video closed early and with it watched to the end, on a new
// level each time.
TEST(AddOnPanel, AVideoGivesTheAddOnOnlyWhenWatchedToItsEndAndCostsNoGems) {
    for (const Effect& e : kEffects) {
        for (bool watched : {false, true}) {
            SCOPED_TRACE(std::to_string(e.addOn) + (watched ? " watched" : " closed early"));
            AddOnLevel l;
            ScriptedAds ads;
            ads.watchToEnd = watched;
            l.open();
            // Gems are in hand, so a charge made by the video route would show in the balance
            // checked at the end.
            l.gm().AddGem(50);
            l.option(e.addOn)->AddOnVideoClicked();
            EXPECT_EQ(ads.videosShown, 1);
            // Add-on 4 is expected to stay out of effect even after a full video, though the video
            // is still shown and counted once.
            EXPECT_EQ(e.inEffect(l), watched && e.forVideo);
            EXPECT_EQ(l.option(e.addOn)->already, watched && e.forVideo);
            EXPECT_EQ(l.gm().gemsOwned, 50);
        }
    }
}

TEST(AddOnPanel, AnAddOnAlreadyInEffectShowsSoWhenThePanelOpens) {
    AddOnLevel l;
    // The states are set up before the panel opens, since it is the opening that must pick them
    // up. Add-on 2 is brought about through the player here, without a purchase.
    l.lm->player->UpgradeToSuper();
    l.lm->invinciblePending = true;
    DataManager::SetRewardBoxHiddenShow(1);
    l.open();
    for (int n : {2, 3, 5}) {
        EXPECT_TRUE(l.option(n)->already) << n;
        EXPECT_EQ(l.option(n)->buttonImage->sprite.name, "dlg_card_done") << n;
    }
    // Nothing froze the clock, so add-on 4 is the one that must still be on offer; this shows that
    // the panel does not simply mark them all.
    EXPECT_FALSE(l.option(4)->already);
    // the gem counter opens the gems panel over the open add-on panel
    l.d->GemsButtonClicked();
    EXPECT_TRUE(l.d->isGemsPanelActive);
}

// The same click as at the end of the test above, but with no panel open it leads to the add-ons
// instead of the gems panel.
TEST(AddOnPanel, TheGemCounterWithNothingOpenOpensTheAddOns) {
    AddOnLevel l;
    l.d->GemsButtonClicked();
    EXPECT_TRUE(l.d->isAddOnPanelActive);
    l.h.stepSeconds(0.4);
    EXPECT_TRUE(l.shown("OtherDialogsManager/AddOnPanel/Box/AddOn2"));
    EXPECT_TRUE(l.shown("OtherDialogsManager/GemsCounter"));
}

}  // namespace
}  // namespace gemhop::testing
