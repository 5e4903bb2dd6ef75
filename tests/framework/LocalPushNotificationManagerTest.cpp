// Local notifications from the game's side: the exact arguments each operation passes to the
// plug-in's Java class, and the schedule the desktop's plug-in keeps for them.
#include "LogCapture.h"
#include "framework/LocalPushNotificationManager.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PushNotificationManager.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/store/KeyValueStore.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace gemhop;
using namespace gemhop::platform;
using namespace std::chrono_literals;
using gemhop::testing::Harness;
using LPN = LocalPushNotificationManager;

namespace {

// Drives the notification calls and checks both of their ends: the Java call recorded by the
// bridge, and the schedule kept in the key-value store. Each test builds a harness first, makes
// calls through LPN, then reads the newest recorded call, so at least one call must have been made
// before this helper is used. Log output stands for what a player would see, such as a
// notification that is already due or a plug-in class that cannot be found.
const AndroidBridge::Call& lastCall() { return AndroidBridge::calls().back(); }

// Valid only after a schedule call, where the delay is the second argument; std::get throws if it
// was not passed as a 64-bit integer.
std::int64_t lastDelay() { return std::get<std::int64_t>(lastCall().args.at(1)); }

TEST(LocalPushNotifications, DelaysArePassedAsWholeMillisecondsTruncatedTowardsZero) {
    Harness h;
    struct Case {
        LPN::TimeSpan delay;
        std::int64_t ms;
    };
    // The negative rows tell truncation from rounding down: -0.0009 s is -0.9 ms, which must
    // become 0 and not -1.
    std::vector<Case> cases = {
        {1.9999s, 1999}, {0.0009s, 0}, {-0.0009s, 0}, {-1.5s, -1500}, {24h, 86'400'000}, {250ms, 250},
    };
    for (auto& c : cases) {
        LPN::ScheduleNotification(7, c.delay, "Come back for your gems");
        const auto& call = lastCall();
        EXPECT_EQ(call.className, "com.gemhop.notifications.PushNotificationManager");
        EXPECT_EQ(call.member, "scheduleNotification");
        ASSERT_EQ(call.args.size(), 3u);
        EXPECT_EQ(call.args[0], JavaValue(std::int32_t{7}));  // an int, a long, a String
        EXPECT_EQ(call.args[1], JavaValue(c.ms)) << c.delay.count() << " s";
        EXPECT_EQ(call.args[2], JavaValue(std::string("Come back for your gems")));
    }
}

TEST(LocalPushNotifications, AMomentIsTurnedIntoTheDelayFromNowNegativeWhenPast) {
    Harness h;
    fwtest::LogCapture log;
    // Taken before the calls, so time spent since then can only shorten the first delay and make
    // the second more negative; each check allows about a second for that.
    auto now = std::chrono::system_clock::now();
    LPN::ScheduleNotificationAt(1, now + 1h, "later");
    EXPECT_GT(lastDelay(), 3'599'000);
    EXPECT_LE(lastDelay(), 3'600'000);
    LPN::ScheduleNotificationAt(2, now - 10s, "missed");
    EXPECT_LT(lastDelay(), -9'999);
    EXPECT_GT(lastDelay(), -11'000);
    // the plug-in shows a past one at once; headless, that is the log
    EXPECT_EQ(log.count(LogType::Info, "Notification: missed"), 1);
    EXPECT_FALSE(log.contains("Notification: later"));
}

TEST(LocalPushNotifications, TheScheduleIsStoredAndCancelledByIdOrAll) {
    Harness h;
    // Reads the stored text itself, in its stored order; the "[]" default lets a missing key parse
    // as an empty schedule.
    auto stored = [] {
        std::vector<std::pair<int, std::string>> out;
        auto text = KeyValueStore::instance().getString(PushNotificationManager::kStoreKey, "[]");
        for (auto& e : nlohmann::json::parse(text)) out.emplace_back(e["id"].get<int>(), e["message"].get<std::string>());
        return out;
    };
    LPN::ScheduleNotification(1, 1h, "one");
    LPN::ScheduleNotification(2, 2h, "two");
    // Reusing an id replaces the earlier entry and moves it to the end, which is why 2 comes
    // before 1 below.
    LPN::ScheduleNotification(1, 3h, "one again");
    using Stored = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(stored(), (Stored{{2, "two"}, {1, "one again"}}));
    EXPECT_EQ(KeyValueStore::instance().pendingCount(), 0u);  // flushed: it survives a restart
    LPN::CancelNotification(2);
    EXPECT_EQ(lastCall().text(), "com.gemhop.notifications.PushNotificationManager.cancelNotification(2)");
    EXPECT_EQ(stored(), (Stored{{1, "one again"}}));
    LPN::CancelNotifications();
    EXPECT_EQ(lastCall().text(), "com.gemhop.notifications.PushNotificationManager.cancelAllNotifications()");
    EXPECT_TRUE(stored().empty());
    // The running plug-in's own list must be empty too, not just the stored copy.
    EXPECT_TRUE(h.engine().system<SdkSystem>()->notifications().scheduled().empty());
}

TEST(LocalPushNotifications, WithoutThePlugInTheCallIsLoggedNotThrown) {
    Harness h;
    // With the class gone, both calls below fail to find it; each must log the exception and
    // return, which makes the expected count 2.
    AndroidBridge::unregisterClass(PushNotificationManager::kJavaClass);
    fwtest::LogCapture log;
    LPN::ScheduleNotification(1, 1s, "lost");
    LPN::CancelNotifications();
    EXPECT_EQ(log.count(LogType::Exception,
                        "java.lang.ClassNotFoundException: com.gemhop.notifications.PushNotificationManager"),
              2);
}

}  // namespace
