// Analytics: every event and user property with its exact name and parameters, the gate (the
// services check and the dependency check), and the events the level run sends through its callers.
#include "analytics/ButtonLogEvent.h"
#include "analytics/GameAnalytics.h"
#include "analytics/RemoteConfigController.h"
#include "analytics/RemoteConfigManager.h"
#include "framework/LogCapture.h"
#include "level/LevelManager.h"
#include "level/RigLevel.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/AndroidSystemClasses.h"
#include "platform/services/Platform.h"
#include "platform/ui/Button.h"
#include "player/PlayerController.h"
#include "support/AnalyticsLog.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace gemhop;
using namespace gemhop::platform;
using namespace gemhop::testing;
using GS = LevelManager::GameStates;
using Params = std::vector<std::pair<std::string, std::string>>;

namespace {

// The process-wide analytics state as at process start, for one test and after it.
struct FreshAnalytics {
    FreshAnalytics() { resetAnalytics(); }
    ~FreshAnalytics() { resetAnalytics(); }
};

// As a base, FreshAnalytics is constructed before h and destroyed after it, so the state is reset
// before the engine exists and again once it is gone. Making it a member declared after h would
// reverse that.
struct Analytics : FreshAnalytics {
    Harness h;
};

// The argument is the answer of the Play services check: 0 means usable, 1 missing and 2 outdated.
// The simulation is process-wide, so a test that calls this ends it by installing default
// settings.
void simulateAndroid(std::int32_t playServicesResult) {
    AndroidSettings android;
    android.simulateAndroid = true;
    android.playServicesResult = playServicesResult;
    AndroidSystemClasses::install(android);
    // Cleared last, so that the calls counted by a test are those made after the set-up.
    AndroidBridge::clearCalls();
}

// Polls in real time, about 5 s at most, and steps no frames, so it suits conditions that another
// thread fulfils. The final call to done() still catches a condition that came true during the
// last sleep.
bool waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// One call on the analytics object and the exact record it must produce. Parameters are compared
// in order and as text, so 17 becomes "17" and true becomes "True".
struct EventCase {
    const char* what;
    std::function<void(GameAnalytics&)> call;
    SentEvent sent;
};

// Shared by the test of the open gate, which compares the records, and the test of the closed one,
// which expects none. A new row is therefore covered by both. The table is static, so the returned
// reference stays valid.
const std::vector<EventCase>& eventTable() {
    static const std::vector<EventCase> table = {
        {"level start", [](GameAnalytics& a) { a.LogStartLevel(17); }, {"level_start", {{"level", "17"}}}},
        {"level won", [](GameAnalytics& a) { a.LogFinishLevel(3, true); }, {"level_finish", {{"level", "3"}, {"win", "True"}}}},
        {"level lost", [](GameAnalytics& a) { a.LogFinishLevel(12, false); }, {"level_finish", {{"level", "12"}, {"win", "False"}}}},
        {"button", [](GameAnalytics& a) { a.LogButtonCLicked("btn_level_7"); }, {"button_press", {{"btnid", "btn_level_7"}}}},
        {"no interstitial, online", [](GameAnalytics& a) { a.LogFailToloadInter(true); }, {"load_inter_fail", {{"internet", "True"}}}},
        {"no interstitial, offline", [](GameAnalytics& a) { a.LogFailToloadInter(false); }, {"load_inter_fail", {{"internet", "False"}}}},
        {"no video, offline", [](GameAnalytics& a) { a.LogFailToloadVideo(false); }, {"load_video_fail", {{"internet", "False"}}}},
        {"no video, online", [](GameAnalytics& a) { a.LogFailToloadVideo(true); }, {"load_video_fail", {{"internet", "True"}}}},
        {"interstitial too soon", [](GameAnalytics& a) { a.LogFirebaseEvent("delta_show_inter_fail"); }, {"delta_show_inter_fail", {}}},
        {"internet popup", [](GameAnalytics& a) { a.LogInternetConnectShow(3); }, {"internet_connect_show", {{"times", "3"}}}},
        {"first interstitial", [](GameAnalytics& a) { a.LogFirstInterShow(42, "inter"); }, {"first_inter_show", {{"time", "42"}, {"type", "inter"}}}},
        {"AdMob load failures", [](GameAnalytics& a) { a.LogLoadFailAdmob(5, "video"); }, {"load_fail_admob", {{"times", "5"}, {"type", "video"}}}},
        {"any event with parameters", [](GameAnalytics& a) { a.LogFirebaseEvent("shop_open", Params{{"from", "map"}, {"gems", "9"}}); },
         {"shop_open", {{"from", "map"}, {"gems", "9"}}}},
    };
    return table;
}

TEST(GameAnalytics, EveryEventIsSentWithItsExactNameAndParametersInOrder) {
    Analytics a;
    openAnalyticsGate();
    for (auto& c : eventTable()) c.call(GameAnalytics::Instance());
    auto sent = sentEvents(a.h);
    // Must be an ASSERT: the loop below indexes both lists with the same i, and a lost event would
    // shift every later comparison.
    ASSERT_EQ(sent.size(), eventTable().size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], eventTable()[i].sent) << eventTable()[i].what;
    // on the desktop the services check never asks Android
    EXPECT_TRUE(AndroidBridge::calls().empty());
}

TEST(GameAnalytics, UserPropertiesAsTheyAreSet) {
    Analytics a;
    openAnalyticsGate();
    auto& analytics = GameAnalytics::Instance();
    analytics.SetUserPropertiesGem(37);
    analytics.SetUserPropertiesGem(9999999);
    // Seven digits are the most that appear in full here. 9999999 stays as it is, while the eight
    // digits of 12345678 are rounded to seven significant ones, 1.234568, and written with an
    // exponent, E+07.
    analytics.SetUserPropertiesGem(12345678);
    analytics.LogFinishLevel(12, false);  // won or lost, the finished level is the property
    analytics.LogFinishLevel(13, true);
    auto properties = userProperties(a.h);
    EXPECT_EQ(properties["current_gems"], (std::vector<std::string>{"37", "9999999", "1.234568E+07"}));
    EXPECT_EQ(properties["current_levels"], (std::vector<std::string>{"12", "13"}));
}

// Each gate check alone keeps every event and property from being sent; nothing is kept for later.
TEST(GameAnalytics, AClosedGateDropsEverythingAndQueuesNothing) {
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    // Each case closes one check and leaves the other open. The first runs on the desktop, where
    // the services check passes, with firebaseReady still false; the Android cases set
    // firebaseReady by hand so that the services answer alone holds the gate shut.
    std::vector<Case> cases = {
        {"dependency check not passed", [] {}},
        {"services missing on Android", [] { simulateAndroid(1); GameAnalytics::firebaseReady = true; }},
        {"services outdated on Android", [] { simulateAndroid(2); GameAnalytics::firebaseReady = true; }},
    };
    for (auto& c : cases) {
        // Built anew for each case, because the services answer is kept once given and would
        // otherwise carry over from the case before.
        Analytics a;
        c.close();
        for (auto& e : eventTable()) e.call(GameAnalytics::Instance());
        GameAnalytics::Instance().SetUserPropertiesGem(5);
        GameAnalytics::Instance().SetUserPropertiesLevel(5);
        EXPECT_TRUE(analyticsRecords(a.h).empty()) << c.what;
        // True for the two simulated cases. The three bridge calls are the steps of a single
        // check: getting the API object, getting the activity and asking for availability. A check
        // for each event would give a multiple of three.
        if (Platform::kind() == PlatformKind::Android) {
            // the services check ran once for all those calls
            EXPECT_EQ(AndroidBridge::calls().size(), 3u) << c.what;
            GameAnalytics::firebaseReady = true;
            // The services now answer 0 and firebaseReady is true, so a second check would let the
            // event through. That nothing is sent shows that the first answer was kept.
            simulateAndroid(0);  // even once the services would be there, the first answer stands
            GameAnalytics::Instance().LogStartLevel(1);
            EXPECT_TRUE(analyticsRecords(a.h).empty()) << c.what;
            // Ends the simulated Android before the gate is opened, so that the last part of each
            // case runs on the desktop.
            AndroidSystemClasses::install({});
        }
        // opened afterwards, nothing of the above comes through
        openAnalyticsGate();
        // The list must hold this one event. Anything queued by the calls above would be sent
        // ahead of it and make the list longer.
        GameAnalytics::Instance().LogStartLevel(2);
        EXPECT_EQ(sentEventNames(a.h), std::vector<std::string>{"level_start"}) << c.what;
    }
}

TEST(GameAnalytics, OnAndroidWithServicesUsableEventsGoThroughAfterOneCheck) {
    Analytics a;
    simulateAndroid(0);
    GameAnalytics::firebaseReady = true;
    GameAnalytics::Instance().LogStartLevel(4);
    GameAnalytics::Instance().LogButtonCLicked("btn_menu_win");
    EXPECT_EQ(sentEventNames(a.h), (std::vector<std::string>{"level_start", "button_press"}));
    // Two events were sent, but the list holds the three calls of one check: the first event asks
    // and the second uses the kept answer.
    std::vector<std::string> calls;
    for (auto& c : AndroidBridge::calls()) calls.push_back(c.text());
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "com.google.android.gms.common.GoogleApiAvailability.getInstance()",
                         "com.gemhop.app.GameActivity.currentActivity",
                         "com.google.android.gms.common.GoogleApiAvailability.isGooglePlayServicesAvailable("
                         "android.app.Activity@1)"}));
    AndroidSystemClasses::install({});
}

TEST(GameAnalytics, ABrokenBridgeCountsAsServicesMissingAndIsAskedOnce) {
    Analytics a;
    simulateAndroid(0);
    // Has to follow simulateAndroid(), which installs the classes. The configured answer of 0
    // would open the gate, so the missing class is the sole reason for it to stay shut.
    AndroidBridge::unregisterClass(AndroidSystemClasses::kGoogleApiAvailability);
    GameAnalytics::firebaseReady = true;
    fwtest::LogCapture log;
    GameAnalytics::Instance().LogStartLevel(1);
    GameAnalytics::Instance().LogStartLevel(2);
    EXPECT_TRUE(analyticsRecords(a.h).empty());
    // Two events were attempted but the exception is logged once, so a check that failed by
    // exception is remembered just like one that gave an answer.
    EXPECT_EQ(log.count(LogType::Exception,
                        "java.lang.ClassNotFoundException: com.google.android.gms.common.GoogleApiAvailability"),
              1);
    AndroidSystemClasses::install({});
}

TEST(GameAnalytics, UngatedChannelsSendEvenBeforeTheCheck) {
    // openAnalyticsGate() is left out on purpose: firebaseReady is still false, and these channels
    // must send all the same.
    Analytics a;
    GameAnalytics::Instance().LogPromotionEvent("SHOW_POPUP", "Super Space Runner");
    GameAnalytics::Instance().LogPromotionEvent("CLICK_CROSS_ICON", "Tiles");
    GameAnalytics::Instance().LogCustomEvent("SkinUnlocked", {{"skin_no", 3}});
    auto records = analyticsRecords(a.h);
    ASSERT_EQ(records.size(), 3u);
    // The event name is the action and the promoted title joined without a separator, with spaces
    // turned into underscores: "SHOW_POPUP" and "Super Space Runner" give
    // "SHOW_POPUPSuper_Space_Runner". sentEvents() leaves out the platform channel, hence two
    // entries for three records.
    EXPECT_EQ(sentEvents(a.h), (std::vector<SentEvent>{{"SHOW_POPUPSuper_Space_Runner", {}}, {"CLICK_CROSS_ICONTiles", {}}}));
    EXPECT_EQ(records[2]["channel"], "platform");
    EXPECT_EQ(records[2]["event"], "SkinUnlocked");
    EXPECT_EQ(records[2]["values"], nlohmann::json({{"skin_no", 3}}));
}

// The dependency check as the game boots it: UIHandler among the kept objects of a level started
// straight from the command line.
TEST(GameAnalytics, AnInstantCheckAtBootLetsTheFirstLevelsStartThrough) {
    // The gate is not opened by hand here, because loading the scene has to run the dependency
    // check and open it.
    Analytics a;
    ASSERT_TRUE(a.h.loadScene("1"));
    EXPECT_TRUE(GameAnalytics::firebaseReady);
    EXPECT_TRUE(AnalyticsSdk::initialised());
    a.h.step();  // the run initialises before its first frame
    EXPECT_EQ(sentEvents(a.h), (std::vector<SentEvent>{{"level_start", {{"level", "1"}}}}));
    auto records = analyticsRecords(a.h);
    // A level start goes out on two channels: level_start, which sentEvents() lists, and
    // LevelStarted on the platform channel, which is visible in the raw records alone.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["channel"], "platform");
    EXPECT_EQ(records[1]["event"], "LevelStarted");
    EXPECT_EQ(records[1]["values"], nlohmann::json({{"level_no", 1}}));
}

TEST(GameAnalytics, CallsBeforeASlowCheckPassesAreLostAndLaterOnesDelivered) {
    Analytics a;
    // The first value is how long the check takes, in seconds, and the second is its result. 1.5 s
    // outlasts the wait at boot, so the scene is up while the gate is still closed.
    AnalyticsSdk::configure({1.5, DependencyStatus::Available});
    ASSERT_TRUE(a.h.loadScene("1"));  // boot waits 0.5 s at most, the check takes 1.5 s
    EXPECT_FALSE(GameAnalytics::firebaseReady);
    auto* lm = a.h.get<LevelManager>("LevelRig/LevelManager");
    ASSERT_NE(lm, nullptr);
    // Sent while the gate is closed, so it must be missing from the final list even though the
    // gate opens a moment later.
    GameAnalytics::Instance().LogButtonCLicked("btn_resume_pause");
    // The flag is atomic because the check finishes on a thread of its own. About 1 s of the check
    // is left when boot stops waiting, well within the limit of waitUntil().
    ASSERT_TRUE(waitUntil([] { return GameAnalytics::firebaseReady.load(); }));
    GameAnalytics::Instance().LogFinishLevel(lm->levelNumber(), true);
    EXPECT_EQ(sentEvents(a.h), (std::vector<SentEvent>{{"level_finish", {{"level", "1"}, {"win", "True"}}}}));
    EXPECT_EQ(userProperties(a.h)["current_levels"], std::vector<std::string>{"1"});
}

TEST(GameAnalytics, AFailedCheckIsLoggedOnceAndLeavesAnalyticsOffForTheRun) {
    Analytics a;
    // A delay of 0 lets the check finish during boot, so the failure is known from the start and
    // not merely late.
    AnalyticsSdk::configure({0, DependencyStatus::UnavailableMissing});
    fwtest::LogCapture log;
    ASSERT_TRUE(a.h.loadScene("1"));
    AnalyticsSdk::stopPendingChecks();  // the check's thread has finished what it does
    a.h.engine().scenes().load("1");  // the next run of the level boots the kept objects again
    a.h.step();
    GameAnalytics::Instance().LogFinishLevel(1, false);
    EXPECT_FALSE(GameAnalytics::firebaseReady);
    EXPECT_FALSE(AnalyticsSdk::initialised());
    // The scene has been loaded twice by now, so a count of 1 also shows that the second boot does
    // not report the failure again.
    EXPECT_EQ(log.count(LogType::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
    EXPECT_TRUE(sentEvents(a.h).empty());
}

TEST(GameAnalytics, ALostRunReportsItsStartItsButtonsItsEndAndTheNextStart) {
    // FreshAnalytics is used alone because RigLevel brings its own harness. Declared first, it is
    // destroyed last, after the level and its engine are gone.
    FreshAnalytics fresh;
    RigLevel s("1");
    ASSERT_NE(s.lm, nullptr);
    s.runUntil(GS::InGame);
    // Escape opens the pause panel and the second that follows lets it appear, so that the tap
    // finds its button. Pausing sends no event of its own: the expected list has the resume button
    // and nothing before it but the start.
    s.h.tapKey(Key::Escape);
    s.h.stepSeconds(1);
    s.tap("Paused/Panel/ResumeButton");
    s.runUntil(GS::InGame);
    s.lm->reviveCount = 2;  // no revive offer: straight to the game-over panel
    s.lm->player->Starts_Dying();
    s.h.stepSeconds(2.5);
    ASSERT_TRUE(s.shown("GameOver"));
    s.tap("GameOver/Panel/RestartButton");
    s.h.stepSeconds(1.5);  // the fade, then level 1 again
    // The order matters: the defeat is reported when the player dies, before the restart button
    // can be pressed, and the second level_start comes from the reloaded level.
    EXPECT_EQ(sentEvents(s.h), (std::vector<SentEvent>{
                                   {"level_start", {{"level", "1"}}},
                                   {"button_press", {{"btnid", "btn_resume_pause"}}},
                                   {"level_finish", {{"level", "1"}, {"win", "False"}}},
                                   {"button_press", {{"btnid", "btn_restart_over"}}},
                                   {"level_start", {{"level", "1"}}},
                               }));
    // One value although the level started twice: the property is set when a level finishes, not
    // when it starts.
    EXPECT_EQ(userProperties(s.h)["current_levels"], std::vector<std::string>{"1"});
}

TEST(GameAnalytics, AButtonWithButtonLogEventLogsItsIdOnEveryClick) {
    Analytics a;
    openAnalyticsGate();
    ButtonLogEvent* logger = nullptr;
    a.h.buildScene("shop", [&](Scene& s) {
        Object* o = s.createObject("ShopButton");
        o->addComponent<Button>();
        logger = o->addComponent<ButtonLogEvent>();
        logger->btnName = "btn_shop";
    });
    // The test never assigns thisButton, so the component has to find the Button on its own object
    // while the scene is built. The ASSERT stops the test before a null button is clicked.
    ASSERT_TRUE(logger->thisButton);
    logger->thisButton->click();
    logger->thisButton->click();
    // Two clicks give two identical events, so repeated presses are not merged.
    EXPECT_EQ(sentEvents(a.h), (std::vector<SentEvent>{{"button_press", {{"btnid", "btn_shop"}}},
                                                        {"button_press", {{"btnid", "btn_shop"}}}}));
}

TEST(RemoteConfig, NamesTwoSettingsAndFetchesNothing) {
    EXPECT_STREQ(RemoteConfigManager::RMCF_ADS_START_LEVEL, "ads_start_level");
    EXPECT_STREQ(RemoteConfigManager::RMCF_TIME_DELTA_INTER, "time_delta_inter");
    bool completed = false;
    // The callback writes to a local by reference, which is valid because FetchData() calls it
    // before returning.
    RemoteConfigController::FetchData([&] { completed = true; });
    EXPECT_TRUE(completed);  // at once, on the caller's thread
    auto& config = RemoteConfigManager::Instance();
    // A setting that was never given a value reads as empty, so a caller needs a default of its
    // own.
    EXPECT_FALSE(config.GetValue(RemoteConfigManager::RMCF_ADS_START_LEVEL));
    EXPECT_TRUE(config.SetValue(RemoteConfigManager::RMCF_TIME_DELTA_INTER, "30"));
    EXPECT_EQ(config.GetValue(RemoteConfigManager::RMCF_TIME_DELTA_INTER), "30");
    // SetValue() refuses a name that is not one of the known settings and says so by returning
    // false.
    EXPECT_FALSE(config.SetValue("ads_per_level", "3"));
}

}  // namespace
