#pragma once
// Schedules and cancels local notifications through the notification plug-in's Java class,
// over the Android bridge. All operations are static and fire-and-forget: the plug-in's results
// are not used, and a failing call (no plug-in, a bridge error) is logged, never thrown.
//
//   ScheduleNotification(id, delay, message) -> scheduleNotification(int id, long ms, String)
//       the delay's total milliseconds, truncated towards zero (1.9999 s is 1999 ms)
//   ScheduleNotificationAt(id, at, message)  -> the same, with the delay from now until `at`
//                                               (negative when `at` has passed)
//   CancelNotification(id)                   -> cancelNotification(int id)
//   CancelNotifications()                    -> cancelAllNotifications()
//
// What a notification looks like and when it shows is the plug-in's business (on the desktop:
// platform/sdk/PushNotificationManager.h).
#include <chrono>
#include <cstdint>
#include <string>

namespace gemhop {

class LocalPushNotificationManager {
public:
    using TimeSpan = std::chrono::duration<double>;  // seconds
    using DateTime = std::chrono::system_clock::time_point;

    static const char* const PLUGIN_CLASS;

    static void ScheduleNotification(int id, TimeSpan delay, const std::string& message);
    static void ScheduleNotificationAt(int id, DateTime at, const std::string& message);
    static void CancelNotification(int id);
    static void CancelNotifications();

    // A time span's total milliseconds, truncated towards zero (and held within a long).
    static std::int64_t TotalMilliseconds(TimeSpan span);
};

}  // namespace gemhop
