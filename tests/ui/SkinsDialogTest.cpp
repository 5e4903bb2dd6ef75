// The dialog layer of the level map as a player meets it: the skins panel (owning, wearing,
// buying with enough and too few gems), the gems panel over it, the gem counter, the
// gems-received dialog, and the Back key, which closes only the first open dialog once it
// has finished appearing.
#include "platform/core/Engine.h"
#include "platform/services/WallClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"
#include "support/AnalyticsLog.h"
#include "support/Harness.h"
#include "ui/DailyRewardController.h"
#include "ui/GemsUnlockedPanel.h"
#include "ui/OtherDialogsManager.h"
#include "ui/SkinOption.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Loads the level map scene and works its dialog layer through taps, Back presses and direct calls
// on the dialog manager. Each test builds one MapDialogs, which fills the key-value store before
// the scene loads, so the game starts from those saved values. Results are then read where they
// surface: the manager's active and completed flags, the GameManager fields with their stored
// copies, the widgets, and the analytics records. Dialogs take time to appear and to leave, so
// tests step the harness about 0.4 seconds between one action and the next that depends on it.
const std::string kLayer = "OtherDialogsManager";

// The member order matters: fresh is built before the harness and destroyed after it, so analytics
// are cleared before the engine starts and again once it is gone, and no test reads another's
// events.
struct MapDialogs {
    struct FreshAnalytics {
        FreshAnalytics() { gemhop::testing::resetAnalytics(); }
        ~FreshAnalytics() { gemhop::testing::resetAnalytics(); }
    } fresh;
    Harness h;
    OtherDialogsManager* d = nullptr;

    explicit MapDialogs(const std::map<std::string, int>& stored = {}) {
        KeyValueStore& store = KeyValueStore::instance();
        // Marks today's gift as already taken. It would otherwise arrive about a second after the
        // map starts, cover the map and add 10 gems, turning a seeded 37 into 47.
        store.setInt("day_action_daily_gift", static_cast<int>(DailyRewardController::dayNumber(WallClock::now())));
        // Written after the gift day and before the scene loads, so a test can override that day
        // too, and the map starts with these values.
        for (auto& [key, value] : stored) store.setInt(key, value);
        EXPECT_TRUE(h.loadScene("0B"));
        d = h.get<OtherDialogsManager>(kLayer);
        h.stepSeconds(0.8);  // the map has slid into view
    }
    GameManager& gm() const { return *GameManager::instance; }
    // ASSERT_TRUE returns only from this helper: a missed tap marks the test as failed, but the
    // test body goes on.
    void tap(const std::string& path) { ASSERT_TRUE(h.tapWidget(kLayer + "/" + path)) << path; }
    // The button belongs to the map's HUD, not to the dialog layer, hence the full path. The wait
    // ends with the panel completed, the state in which Back can close it.
    void openSkins() {
        ASSERT_TRUE(h.tapWidget("LevelSelection/HUD/SkinsButton"));
        h.stepSeconds(0.4);
        ASSERT_TRUE(d->isSkinsPanelCompleted);
    }
    void pressSkin(int n) { tap("SkinsPanel/Box/Skin" + std::to_string(n)); }
    SkinOption* skin(int n) const { return h.get<SkinOption>(kLayer + "/SkinsPanel/Box/Skin" + std::to_string(n)); }
    std::string card(int n) const { return skin(n)->buttonImage->sprite.name; }
    // Counts a widget as shown when find returns it, so a mistyped path reads as hidden and would
    // let an EXPECT_FALSE pass.
    bool shown(const std::string& path) const { return h.find(kLayer + "/" + path) != nullptr; }
    std::string counter() const { return h.get<Text>(kLayer + "/GemsCounter/Count")->text; }
    // Collects the first parameter's value of each button_press event in sending order, so
    // comparing the whole list also catches extra or repeated presses.
    std::vector<std::string> buttonIds() {
        std::vector<std::string> ids;
        for (auto& e : gemhop::testing::sentEvents(h))
            if (e.name == "button_press") ids.push_back(e.params.at(0).second);
        return ids;
    }
    std::vector<int> skinsUnlockedEvents() {
        std::vector<int> skins;
        // Keeps to one channel, so an unlock recorded on another channel as well is not counted
        // twice.
        for (auto& r : gemhop::testing::analyticsRecords(h))
            if (r["channel"] == "platform" && r["event"] == "SkinUnlocked") skins.push_back(r["values"]["skin_no"]);
        return skins;
    }
};

TEST(SkinsDialog, ShowsWhatIsOwnedAndWornWithPricesOnTheRest) {
    // PirateUnlocked is the flag of skin 2. Skin 0 has no flag set here and still has to show as
    // owned.
    MapDialogs m({{"PirateUnlocked", 1}, {"skinSelected", 2}, {"gemsOwned", 37}});
    m.openSkins();
    EXPECT_EQ(m.counter(), "0037");
    for (int n = 0; n <= 5; ++n) {
        bool owned = n == 0 || n == 2;
        SkinOption* s = m.skin(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s->radiation->activeSelf(), owned) << n;
        EXPECT_EQ(s->lockedImage->object().activeSelf(), !owned) << n;
        EXPECT_EQ(s->priceText->object().activeSelf(), !owned) << n;
        EXPECT_EQ(s->gemImage->object().activeSelf(), !owned) << n;
        // Only owned cards are checked for their sprite: skin 2 is worn, skin 0 merely owned. The
        // others must show their own price.
        if (owned) EXPECT_EQ(m.card(n), n == 2 ? "dlg_card_worn" : "dlg_card") << n;
        else EXPECT_EQ(s->priceText->text, std::to_string(s->skinPrice)) << n;
    }
}

TEST(SkinsDialog, TooFewGemsOpenTheGemsPanelAndChargeNothingEnoughBuysWithoutWearing) {
    MapDialogs m({{"gemsOwned", 40}});
    m.openSkins();
    // The seeded 40 gems must equal the price of skin 1 and fall short of skin 2; with other
    // prices the steps below would test different cases, so the test stops here.
    ASSERT_EQ(m.skin(1)->skinPrice, 40);
    ASSERT_GT(m.skin(2)->skinPrice, 40);

    m.pressSkin(2);
    EXPECT_TRUE(m.d->isGemsPanelActive);
    EXPECT_EQ(m.gm().gemsOwned, 40);
    EXPECT_FALSE(m.gm().PirateUnlocked);
    // Lets the gems panel finish appearing before its close button is tapped; the second wait lets
    // it leave, so that it no longer covers the skins.
    m.h.stepSeconds(0.4);
    m.tap("GemsPanel/Box/CloseButton");
    m.h.stepSeconds(0.4);
    EXPECT_FALSE(m.d->isGemsPanelActive);
    EXPECT_TRUE(m.d->isSkinsPanelActive) << "the skins panel stays open under it";

    m.pressSkin(1);  // exactly the price
    EXPECT_TRUE(m.gm().PyjamasUnlocked);
    EXPECT_EQ(KeyValueStore::instance().getInt("PyjamasUnlocked"), 1);
    EXPECT_EQ(m.gm().gemsOwned, 0);
    EXPECT_EQ(m.counter(), "0000");
    EXPECT_EQ(m.gm().skinSelected, 0) << "a bought skin is owned, not worn";
    EXPECT_EQ(m.card(1), "dlg_card");
    EXPECT_FALSE(m.skin(1)->lockedImage->object().activeSelf());

    m.pressSkin(1);  // the second press wears it
    EXPECT_EQ(m.gm().skinSelected, 1);
    EXPECT_EQ(KeyValueStore::instance().getInt("skinSelected"), 1);
    EXPECT_EQ(m.card(1), "dlg_card_worn");
    EXPECT_EQ(m.card(0), "dlg_card");
    m.pressSkin(1);  // worn already: nothing more
    m.pressSkin(0);
    EXPECT_EQ(m.gm().skinSelected, 0);
    EXPECT_EQ(m.card(0), "dlg_card_worn");
    EXPECT_EQ(m.card(1), "dlg_card");

    // Five skin presses leave just two ids: the refused purchase of skin 2, the press on the worn
    // skin and the return to skin 0 log none.
    EXPECT_EQ(m.buttonIds(), (std::vector<std::string>{"btn_skin_unlock_1", "btn_skin_select_1"}));
    EXPECT_EQ(m.skinsUnlockedEvents(), (std::vector<int>{1}));
}

TEST(SkinsDialog, EverySkinIsBoughtByItsOwnFlagAndOnlyTheFirstThreeLogTheirButtons) {
    MapDialogs m({{"gemsOwned", 10000}});
    m.openSkins();
    struct Case {
        int skin;
        const char* key;
        bool GameManager::*flag;
        const char* unlockId;  // nullptr: none logged
        const char* selectId;
    };
    // Running balance, lowered by each price as the widget reports it. The start must cover all
    // five skins, or a press would open the gems panel instead of buying.
    int gems = 10000;
    std::vector<std::string> ids;
    for (Case c : {Case{1, "PyjamasUnlocked", &GameManager::PyjamasUnlocked, "btn_skin_unlock_1", "btn_skin_select_1"},
                   Case{2, "PirateUnlocked", &GameManager::PirateUnlocked, "btn_skin_unlock_2", "btn_skin_select_2"},
                   Case{3, "BearUnlocked", &GameManager::BearUnlocked, "btn_skin_unlock_3", "btn_skin_select_3"},
                   Case{4, "GentlemanUnlocked", &GameManager::GentlemanUnlocked, nullptr, nullptr},
                   Case{5, "NinjaUnlocked", &GameManager::NinjaUnlocked, nullptr, nullptr}}) {
        // The first press buys and the second wears, which is also the order of the two ids added
        // below.
        m.pressSkin(c.skin);
        m.pressSkin(c.skin);
        gems -= m.skin(c.skin)->skinPrice;
        EXPECT_TRUE(m.gm().*c.flag) << c.skin;
        EXPECT_EQ(KeyValueStore::instance().getInt(c.key), 1) << c.skin;
        EXPECT_EQ(m.gm().gemsOwned, gems) << c.skin;
        EXPECT_EQ(m.gm().skinSelected, c.skin);
        if (c.unlockId) ids.insert(ids.end(), {c.unlockId, c.selectId});
    }
    // Comparing whole lists proves that skins 4 and 5 log no button, while the next line shows
    // that their unlock events are still sent.
    EXPECT_EQ(m.buttonIds(), ids);
    EXPECT_EQ(m.skinsUnlockedEvents(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(SkinsDialog, TheGemCounterOpensTheGemsPanelOverAnOpenPanelAndTheAddOnsNowhereOnTheMap) {
    MapDialogs m;
    m.d->GemsButtonClicked();  // nothing open: the map has no add-on panel to open
    EXPECT_FALSE(m.d->anyDialogActive());
    m.openSkins();
    m.tap("GemsCounter");
    EXPECT_TRUE(m.d->isGemsPanelActive);
    m.h.stepSeconds(0.4);
    EXPECT_TRUE(m.shown("GemsPanel/Box/VideoButton"));
    EXPECT_TRUE(m.shown("SkinsPanel/Box/Skin0"));
    EXPECT_TRUE(m.shown("GemsCounter")) << "the counter stays up while the gems panel is over the skins";
    // Goes through the harness directly because the tap helper would demand that the tap succeeds.
    m.h.tapWidget(kLayer + "/SkinsPanel/Box/MoreGemsButton");  // covered by the gems panel: nothing happens
    EXPECT_TRUE(m.d->isGemsPanelCompleted);
}

TEST(DialogLayer, BackClosesTheFirstOpenDialogOnlyOnceItHasAppeared) {
    MapDialogs m;
    // Opened without stepping the clock, so the key press comes while the panel is still fading
    // in.
    m.d->SkinsPanelFadeIn();
    m.h.tapKey(Key::Escape);  // still appearing
    m.h.step();
    EXPECT_TRUE(m.d->isSkinsPanelActive);
    m.h.stepSeconds(0.4);
    m.d->GemsPanelFadeIn();
    m.h.tapKey(Key::Escape);  // the gems panel comes first and is still appearing: the skins stay too
    m.h.step();
    EXPECT_TRUE(m.d->isGemsPanelActive);
    EXPECT_TRUE(m.d->isSkinsPanelCompleted);
    m.h.stepSeconds(0.4);

    // the gems received come first of all, and can be closed from their first frame
    m.d->YouGotGemsFadeIn(8);
    EXPECT_TRUE(m.d->isGemsUnlockedCompleted);
    std::vector<std::vector<bool>> open;  // gems unlocked, gems, skins: after each Back
    // Three dialogs are open and Back is pressed four times: the last press finds nothing to close
    // and must leave the map scene running.
    for (int i = 0; i < 4; ++i) {
        m.h.tapKey(Key::Escape);
        // Gives the closed dialog time to leave before the next press.
        m.h.stepSeconds(0.4);
        open.push_back({m.d->isGemsUnlockedActive, m.d->isGemsPanelActive, m.d->isSkinsPanelActive});
    }
    // Each row drops one dialog from the front: gems received, then gems, then skins; the fourth
    // repeats the third.
    EXPECT_EQ(open, (std::vector<std::vector<bool>>{
                        {false, true, true}, {false, false, true}, {false, false, false}, {false, false, false}}));
    EXPECT_FALSE(m.shown("GemsCounter")) << "the counter leaves with the skins panel";
    EXPECT_FALSE(m.shown("SkinsPanel"));
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0B");
}

TEST(GemsUnlocked, TheHeapGrowsWithTheNumber) {
    MapDialogs m;
    m.d->YouGotGemsFadeIn(8);
    GemsUnlockedPanel* panel = m.d->gemsUnlockedPanel.get();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int gems;
        const char* heap;
    };
    // The upper bounds belong to the smaller heap: 100 still gives heap 1 and 101 gives heap 2,
    // with the same edge at 300 and at 3000.
    for (Case c : {Case{8, "gems_heap_1"}, Case{100, "gems_heap_1"}, Case{101, "gems_heap_2"}, Case{300, "gems_heap_2"},
                   Case{301, "gems_heap_3"}, Case{1500, "gems_heap_4"}, Case{3000, "gems_heap_5"},
                   Case{3001, "gems_heap_6"}}) {
        // The same open panel is filled again for each case, so every call has to replace both the
        // number and the picture left by the one before.
        panel->Display(c.gems);
        EXPECT_EQ(panel->gemsText->text, std::to_string(c.gems));
        EXPECT_EQ(panel->gemsImage->sprite.name, c.heap) << c.gems;
    }
}

}  // namespace
