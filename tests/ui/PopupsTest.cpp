// The four popups: the daily gift on the level map (once per calendar day, by the day
// number of the local clock), the rating prompt after a win, the wait for a network before
// a level, and the free-power notice that holds a level back until it is closed.
#include "level/FlagLevel.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WallClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/DataManager.h"
#include "progress/GameEnums.h"
#include "progress/GameManager.h"
#include "support/AnalyticsLog.h"
#include "ui/DailyRewardController.h"
#include "ui/InternetConnectPopup.h"
#include "ui/MainMenuManager.h"
#include "ui/PowerFreePopup.h"
#include "ui/RateGamePopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace gemhop::testing {
namespace {

using namespace platform;
using namespace std::chrono_literals;

// The wall clock stands where the test puts it.
struct Clock {
    WallClock::TimePoint now = WallClock::TimePoint{} + 20000 * 24h + 10h;
    Clock() {
        WallClock::setSource([this] { return now; });
    }
    ~Clock() { WallClock::setSource({}); }
    long long day() const { return DailyRewardController::dayNumber(now); }
};

struct MapStart {
    Harness& h;
    explicit MapStart(Harness& harness) : h(harness) {}
    // Starts the level map and waits `seconds`; returns the gems given meanwhile.
    int start(double seconds = 1.2) {
        int before = KeyValueStore::instance().getInt("gemsOwned", 0);
        EXPECT_TRUE(h.loadScene("0B"));
        h.stepSeconds(seconds);
        return GameManager::instance->gemsOwned - before;
    }
    bool popupShown() const { return h.find("DailyReward/Popup/Panel") != nullptr; }
};

// The local time zone while it lives (the days of a test are then the same on every machine).
struct LocalZone {
    explicit LocalZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(DailyGift, TenGemsOncePerDayASecondAfterTheMapStarts) {
    LocalZone utc("UTC");
    Harness h;
    Clock clock;  // after the harness, whose engine installs a clock of its own
    MapStart map(h);
    KeyValueStore::instance().setInt("dont_show_power_free", 1);

    EXPECT_EQ(map.start(0.9), 0) << "not before a second of real time";
    EXPECT_FALSE(map.popupShown());
    h.stepSeconds(0.3);
    EXPECT_EQ(GameManager::instance->gemsOwned, 10) << "a first start always gives it";
    EXPECT_TRUE(map.popupShown());
    EXPECT_EQ(h.get<Text>("DailyReward/Popup/Panel/Box/Count")->text, "10");
    EXPECT_EQ(KeyValueStore::instance().getInt("day_action_daily_gift", -1), clock.day());
    EXPECT_EQ(KeyValueStore::instance().getInt("dont_show_power_free"), 0) << "the notice may show again";

    ASSERT_TRUE(h.tapWidget("DailyReward/Popup/Panel/Box/OkButton"));
    h.stepSeconds(0.4);
    EXPECT_FALSE(map.popupShown());

    struct Case {
        std::chrono::hours move;  // the clock from where it stood
        int gems;
    };
    long long stored = clock.day();
    for (Case c : {Case{2h, 0},     // the same day again (noon)
                   Case{12h, 10},   // the next calendar day, just after midnight
                   Case{-48h, 0},   // the clock set back two days
                   Case{48h, 0},    // back on the day of the last gift
                   Case{24h, 10}}) {  // a day past it
        clock.now += c.move;
        EXPECT_EQ(map.start(), c.gems) << "day " << clock.day() - stored;
        EXPECT_EQ(map.popupShown(), c.gems > 0);
    }
}

TEST(DailyGift, DaysAreCountedOnTheLocalClock) {
    // 1970-01-01 is day 0; a minute before midnight and a minute after are a day apart
    const WallClock::TimePoint epoch{};
    {
        LocalZone utc("UTC");
        EXPECT_EQ(DailyRewardController::dayNumber(epoch), 0);
        EXPECT_EQ(DailyRewardController::dayNumber(epoch + 24h - 1min), 0);
        EXPECT_EQ(DailyRewardController::dayNumber(epoch + 24h + 1min), 1);
    }
    LocalZone east("XST-3");  // three hours ahead of UTC: its midnight comes at 21:00 UTC
    EXPECT_EQ(DailyRewardController::dayNumber(epoch + 21h - 1min), 0);
    EXPECT_EQ(DailyRewardController::dayNumber(epoch + 21h + 1min), 1);
}

// The rating prompt ------------------------------------------------------------------

struct RatePrompt {
    RigLevel l;
    RateGamePopup* popup = nullptr;
    std::vector<std::string> opened;
    RatePrompt() {
        UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        popup = l.rigChild("RatePopup")->getComponent<RateGamePopup>();
        KeyValueStore::instance().setInt("playerRateValue", 3);  // shown after level 3, as the won panel stores it
        l.rigChild("RatePopup")->setActive(true);
        l.h.step();
    }
    ~RatePrompt() { UrlOpener::setLauncher({}); }
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (auto& star : popup->starImage) out.push_back(star->activeSelf());
        return out;
    }
    bool open() const { return l.shown("RatePopup"); }
    int stored() const { return KeyValueStore::instance().getInt("playerRateValue", 3); }
};

TEST(RatePrompt, OneOrTwoStarsOnlyLightThemThreeOrMoreOpenTheStorePageAndClose) {
    RatePrompt r;
    ASSERT_NE(r.popup, nullptr);
    EXPECT_EQ(r.lit(), std::vector<bool>(5, false));
    EXPECT_FALSE(r.popup->rateButton->interactable);
    r.l.tap("RatePopup/Box/Stars/Star1");
    EXPECT_EQ(r.lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(r.popup->rateButton->interactable);
    EXPECT_TRUE(r.open());
    EXPECT_TRUE(r.opened.empty());
    EXPECT_EQ(r.stored(), 3);

    r.l.tap("RatePopup/Box/Stars/Star2");
    EXPECT_FALSE(r.open());
    EXPECT_EQ(r.stored(), -1);
    ASSERT_EQ(r.opened.size(), 1u);
    EXPECT_EQ(r.opened[0], UrlOpener::desktopTarget(MainMenuManager::storePage()));

    r.l.rigChild("RatePopup")->setActive(true);  // shown again: nothing lit, nothing to confirm
    r.l.h.step();
    EXPECT_EQ(r.lit(), std::vector<bool>(5, false));
    EXPECT_FALSE(r.popup->rateButton->interactable);
}

TEST(RatePrompt, ConfirmLaterAndNever) {
    struct Case {
        const char* button;
        int stored;
    };
    for (Case c : {Case{"RateButton", -1}, Case{"LaterButton", 8}, Case{"NeverButton", -1}}) {
        RatePrompt r;
        r.l.tap("RatePopup/Box/Stars/Star0");
        r.l.tap(std::string("RatePopup/Box/") + c.button);
        EXPECT_FALSE(r.open()) << c.button;
        EXPECT_EQ(r.stored(), c.stored) << c.button;
        EXPECT_TRUE(r.opened.empty()) << c.button;
    }
}

// Waiting for a network ----------------------------------------------------------------

struct NoAdsAnywhere {
    NoAdsAnywhere() { AdNetworkConfig::setOverridePath(std::string(GEMHOP_TEST_DIR) + "/ui/fixtures/never_fills.json"); }
    ~NoAdsAnywhere() {
        AdNetworkConfig::setOverridePath({});
        NetworkReachability::force(std::nullopt);
    }
};

struct Countdown {
    NoAdsAnywhere noAds;
    RigLevel l;
    InternetConnectPopup* popup = nullptr;
    int callbacks = 0;
    Countdown() { popup = l.rigChild("InternetConnect")->getComponent<InternetConnectPopup>(); }
    std::string status() const { return popup->connectStatusText->text; }
    std::string time() const { return popup->timeText->text; }
    bool shown() const { return l.shown("InternetConnect"); }
    void show(int seconds) {
        popup->Show(seconds, [this] { ++callbacks; });
    }
};

TEST(InternetCountdown, CountsDownWithoutANetworkThenLetsTheLevelGoOn) {
    Countdown c;
    NetworkReachability::force(false);
    int before = DataManager::InternetConnectShowTimes();
    c.show(3);
    EXPECT_TRUE(c.shown());
    EXPECT_EQ(c.status(), "INTERNET CONNECTED WAITING!!");
    EXPECT_EQ(c.time(), "3");
    EXPECT_EQ(DataManager::InternetConnectShowTimes(), before + 1);
    std::vector<std::string> seen;
    for (int second = 1; second <= 3; ++second) {
        c.l.h.stepSeconds(1);
        seen.push_back(c.time());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(c.status(), "CANNOT CONNECT INTERNET!!");
    EXPECT_TRUE(c.shown());
    EXPECT_EQ(c.callbacks, 0);
    c.l.h.stepSeconds(1.05);
    EXPECT_FALSE(c.shown());
    EXPECT_EQ(c.callbacks, 1);
    c.l.h.stepSeconds(2);
    EXPECT_EQ(c.callbacks, 1);
}

TEST(InternetCountdown, ClosesASecondAfterTheNetworkIsThere) {
    struct Case {
        double offlineFor;  // seconds before the network comes back
        double closedAfter;
    };
    for (Case k : {Case{0, 1}, Case{1.5, 3}}) {
        Countdown c;
        NetworkReachability::force(k.offlineFor == 0);
        c.show(5);
        if (k.offlineFor > 0) {
            c.l.h.stepSeconds(k.offlineFor);
            NetworkReachability::force(true);
        }
        c.l.h.stepSeconds(k.closedAfter - k.offlineFor - 0.05);
        EXPECT_TRUE(c.shown()) << k.offlineFor;
        c.l.h.stepSeconds(0.1);
        EXPECT_FALSE(c.shown()) << k.offlineFor;
        EXPECT_EQ(c.callbacks, 1) << k.offlineFor;
        EXPECT_EQ(c.status(), "INTERNET CONNECTED WAITING!!") << k.offlineFor;
    }
}

TEST(InternetCountdown, ALevelWaitsForItWhenOffline) {
    NoAdsAnywhere noAds;
    NetworkReachability::force(false);
    FlagLevel l(5, [](KeyValueStore& s) { s.setInt(GameEnums::INTERNET_CONNECT_POPUP_TIME, 2); });
    l.h.step();
    EXPECT_TRUE(l.shown("InternetConnect"));
    EXPECT_EQ(l.lm->gameState, GS{});
    l.h.stepSeconds(3.1);
    EXPECT_FALSE(l.shown("InternetConnect"));
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);
}

// The free-power notice ----------------------------------------------------------------

TEST(PowerFreeNotice, HoldsTheLevelUntilClosedAndOffersDontShowAfterTwoSeconds) {
    struct Case {
        int stored;           // "dont_show_power_free" before the level
        const char* button;   // nullptr: no notice
        int storedAfter;
    };
    for (Case c : {Case{0, "OkButton", 0}, Case{0, "DontShowButton", 1}, Case{1, nullptr, 1}}) {
        SCOPED_TRACE(c.button ? c.button : "suppressed");
        FlagLevel l(5, [&](KeyValueStore& s) { s.setInt("dont_show_power_free", c.stored); });
        l.h.step();
        EXPECT_EQ(l.shown("PowerFree"), c.button != nullptr);
        if (!c.button) {
            EXPECT_EQ(l.lm->gameState, GS::GettingReady);
            continue;
        }
        EXPECT_EQ(l.lm->gameState, GS{}) << "the level waits";
        l.h.stepSeconds(1.9);
        EXPECT_FALSE(l.shown("PowerFree/Box/DontShowButton")) << "not in its first two seconds";
        l.h.stepSeconds(0.2);
        EXPECT_TRUE(l.shown("PowerFree/Box/DontShowButton"));
        l.tap(std::string("PowerFree/Box/") + c.button);
        EXPECT_FALSE(l.shown("PowerFree"));
        EXPECT_EQ(l.lm->gameState, GS::GettingReady);
        EXPECT_EQ(KeyValueStore::instance().getInt("dont_show_power_free"), c.storedAfter);
    }
}

TEST(PowerFreeNotice, IsNotShownBeforeLevelFour) {
    FlagLevel l(3, [](KeyValueStore& s) { s.setInt("dont_show_power_free", 0); });
    l.h.step();
    EXPECT_FALSE(l.shown("PowerFree"));
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);
}

}  // namespace
}  // namespace gemhop::testing
