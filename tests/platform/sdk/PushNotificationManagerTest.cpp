// The notification plug-in stand-in: its schedule in the store (through a restart), what comes
// due while running and while closed, cancelling, replacing, and the desktop's fallback to the log.
#include "platform/sdk/DesktopNotifier.h"
#include "platform/sdk/PushNotificationManager.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

// Keeps the messages in the order they were shown. Plugin holds it by shared pointer and hands the
// same object to each new manager, so the list keeps growing across restarts.
class Recorder : public NotificationService {
public:
    std::vector<std::string> shown;
    void show(const std::string& message) override { shown.push_back(message); }
};

// A store file of its own, opened as the engine opens it; a "restart" reopens it from disk.
struct Plugin {
    // The random number gives each Plugin a folder of its own, so one test never reads the
    // schedule another left.
    fs::path dir = fs::temp_directory_path() / ("gemhop-push-" + std::to_string(std::random_device{}()));
    std::int64_t now = 1'700'000'000'000;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<PushNotificationManager> manager;

    Plugin() { restart(); }
    // The store is closed before its folder is deleted. The error_code form of remove_all keeps a
    // failed clean-up from throwing out of the destructor.
    ~Plugin() {
        KeyValueStore::close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Only what reached the store file gets through a restart: the store is closed and reopened,
    // and a new manager takes the place of the old one. `now` and the recorder are kept, so a test
    // can move the clock before the call to act out time spent closed.
    void restart() {
        KeyValueStore::close();
        KeyValueStore::open(dir / "store.db");
        // The clock reads `now` through `this`, so changing the field moves the manager's time at
        // once. The Plugin must therefore stay in place while its manager lives.
        manager = std::make_unique<PushNotificationManager>(recorder, [this] { return now; });
        manager->start();
    }
    void schedule(std::int32_t id, std::int64_t delayMs, const std::string& message) {
        manager->callStatic("scheduleNotification", {id, delayMs, message});
    }
    std::vector<std::int32_t> ids() const {
        std::vector<std::int32_t> out;
        for (auto& s : manager->scheduled()) out.push_back(s.id);
        return out;
    }
};

TEST(PushNotifications, DueOnesShowOnceWhileRunningAndAfterARestart) {
    Plugin p;
    p.schedule(1, 60'000, "Your daily gems are waiting");
    p.schedule(2, 3'600'000, "Level 5 misses you");
    p.schedule(3, -5, "right now");  // the past: shown at once
    EXPECT_EQ(p.recorder->shown, std::vector<std::string>{"right now"});
    // One millisecond short of the 60,000 delay shows nothing. The next millisecond makes it due,
    // and the second poll after that must not show it again.
    p.now += 59'999;
    p.manager->poll();
    EXPECT_EQ(p.recorder->shown.size(), 1u);
    p.now += 1;
    p.manager->poll();
    p.manager->poll();
    EXPECT_EQ(p.recorder->shown, (std::vector<std::string>{"right now", "Your daily gems are waiting"}));

    // closed for two hours: the one that came due meanwhile shows at the next start, once
    p.restart();
    // Only 60,000 ms have passed, so id 2 with its 3,600,000 still waits. Adding 7,200,000 puts
    // the clock well past it before the next start.
    EXPECT_EQ(p.ids(), std::vector<std::int32_t>{2});
    p.now += 7'200'000;
    p.restart();
    EXPECT_EQ(p.recorder->shown.back(), "Level 5 misses you");
    EXPECT_TRUE(p.ids().empty());
    p.restart();
    EXPECT_EQ(p.recorder->shown.size(), 3u);
}

TEST(PushNotifications, CancelByIdAndAllAndAReusedIdReplaces) {
    Plugin p;
    p.schedule(1, 1000, "one");
    p.schedule(2, 2000, "two");
    // Reusing id 1 leaves two entries, not three, and the replacement is listed after id 2.
    p.schedule(1, 5000, "one, later");
    ASSERT_EQ(p.manager->scheduled().size(), 2u);
    EXPECT_EQ(p.manager->scheduled().back().message, "one, later");
    // 1500 is past the first delay of id 1 (1000) but before id 2 (2000) and the new id 1 (5000),
    // so a message here could only come from the replaced entry.
    p.now += 1500;
    p.manager->poll();
    EXPECT_TRUE(p.recorder->shown.empty());  // the replaced one is gone

    p.manager->callStatic("cancelNotification", {std::int32_t{2}});
    // Restarting before looking proves that the cancel reached the store and not just the
    // manager's memory.
    p.restart();
    EXPECT_EQ(p.ids(), std::vector<std::int32_t>{1});
    p.manager->callStatic("cancelAllNotifications", {});
    p.restart();
    EXPECT_TRUE(p.ids().empty());
    p.now += 10'000;
    p.manager->poll();
    EXPECT_TRUE(p.recorder->shown.empty());
}

TEST(PushNotifications, OnlyTheJavaSignaturesAreAccepted) {
    Plugin p;
    // a delay passed as an int, not a long, is not the plug-in's method
    EXPECT_THROW(p.manager->callStatic("scheduleNotification", {std::int32_t{1}, std::int32_t{10}, std::string("x")}),
                 JavaException);
    EXPECT_THROW(p.manager->callStatic("cancelNotification", {std::int64_t{1}}), JavaException);
    EXPECT_TRUE(p.ids().empty());
}

TEST(PushNotifications, AnUnreadableScheduleIsKeptAsideAndMalformedEntriesSkipped) {
    Plugin p;
    KeyValueStore::instance().setString(PushNotificationManager::kStoreKey, "{not json");
    p.restart();
    EXPECT_TRUE(p.ids().empty());
    EXPECT_EQ(KeyValueStore::instance().getString("push_notifications.unreadable"), "{not json");

    // A due time of 1 lies far before `now`, so the valid entry shows as soon as the manager
    // starts. The entry with a text id and the bare number must not take it down with them.
    KeyValueStore::instance().setString(PushNotificationManager::kStoreKey,
                                        R"([{"id": 4, "due": 1, "message": "kept"}, {"id": "x"}, 7])");
    p.recorder->shown.clear();
    p.restart();
    EXPECT_EQ(p.recorder->shown, std::vector<std::string>{"kept"});
}

TEST(DesktopNotifier, WithoutADesktopTheMessageGoesToTheLog) {
    std::vector<std::string> messages;
    // The listener writes to a local vector by reference, so it is removed before the test ends.
    int id = Log::addListener([&](LogType, std::string_view m) { messages.emplace_back(m); });
    {
        DesktopNotifier notifier({"Gemhop", false, {}, {}});
        notifier.show("Your daily gems are waiting");
    }
    Log::removeListener(id);
    EXPECT_EQ(messages, std::vector<std::string>{"Notification: Your daily gems are waiting"});
}

}  // namespace
