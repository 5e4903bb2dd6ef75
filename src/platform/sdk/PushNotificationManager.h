#pragma once
// Our stand-in for the local-notification plug-in's Java class: the game schedules and cancels
// notifications through its static methods, over the Android bridge.
//
//   scheduleNotification(int id, long delayMs, String message)
//   cancelNotification(int id)
//   cancelAllNotifications()
//
// Made of: the schedule (id, due moment, message), kept in the store under "push_notifications"
// and flushed with every change so that it survives a restart, a clock (wall-clock
// milliseconds) and the service that shows a due notification. Life: made when the engine
// starts, which calls start() (showing, once, what came due while the game was closed) and
// poll() every frame (showing what comes due while it runs).
//
// A repeated id replaces the earlier notification; a delay of zero or less shows it at once; a
// shown notification leaves the schedule. A stored schedule that cannot be read is kept under
// "push_notifications.unreadable" and the game starts with none.
#include "platform/sdk/AndroidBridge.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

class NotificationService;

class PushNotificationManager : public JavaClass {
public:
    static constexpr const char* kJavaClass = "com.gemhop.notifications.PushNotificationManager";
    static constexpr const char* kStoreKey = "push_notifications";
    static constexpr size_t kMaxMessageBytes = 4096;

    struct Scheduled {
        std::int32_t id = 0;
        std::int64_t dueMs = 0;  // wall-clock milliseconds since the Unix epoch
        std::string message;
    };
    using Clock = std::function<std::int64_t()>;

    explicit PushNotificationManager(std::shared_ptr<NotificationService> service, Clock clock = wallClockMs);

    void start();
    void poll();

    JavaValue callStatic(std::string_view method, const JavaArgs& args) override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    void setService(std::shared_ptr<NotificationService> service) { service_ = std::move(service); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

    static std::int64_t wallClockMs();

private:
    void schedule(std::int32_t id, std::int64_t delayMs, std::string message);
    void cancel(std::int32_t id);
    void cancelAll();
    void showDue();
    void load();
    void save();
    void refreshNextDue();

    std::shared_ptr<NotificationService> service_;
    Clock clock_;
    std::vector<Scheduled> scheduled_;
    std::int64_t nextDueMs_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace gemhop::platform
