/*
 * Turns each request to schedule or cancel into one static Java call. An absolute time is first
 * reduced to a delay, so both scheduling forms share the same conversion to whole milliseconds.
 * Every call leaves through callPlugin, where a Java exception ends in the log.
 */
#include "framework/LocalPushNotificationManager.h"

#include "framework/Logs.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PushNotificationManager.h"

#include <cmath>
#include <limits>

namespace gemhop {

using platform::AndroidBridge;
using platform::JavaArgs;

const char* const LocalPushNotificationManager::PLUGIN_CLASS = platform::PushNotificationManager::kJavaClass;

namespace {

void callPlugin(const char* method, const JavaArgs& args) {
    try {
        AndroidBridge::callStatic(LocalPushNotificationManager::PLUGIN_CLASS, method, args);
    } catch (const platform::JavaException& e) {
        Logs::LogException(e);
    }
}

}  // namespace

std::int64_t LocalPushNotificationManager::TotalMilliseconds(TimeSpan span) {
    double ms = std::trunc(span.count() * 1000.0);
    constexpr double limit = 9.2e18;  // inside a long, with room for rounding
    // NaN has to be caught before the cast: both range comparisons below are false for it, and
    // converting a double that a long cannot hold is undefined. Infinities are caught by those
    // comparisons.
    if (std::isnan(ms)) return 0;
    if (ms >= limit) return std::numeric_limits<std::int64_t>::max();
    if (ms <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ms);
}

void LocalPushNotificationManager::ScheduleNotification(int id, TimeSpan delay, const std::string& message) {
    callPlugin("scheduleNotification", {static_cast<std::int32_t>(id), TotalMilliseconds(delay), message});
}

void LocalPushNotificationManager::ScheduleNotificationAt(int id, DateTime at, const std::string& message) {
    // The cast keeps fractions of a second, so a time 1.5 s ahead gives about 1500 ms.
    ScheduleNotification(id, std::chrono::duration_cast<TimeSpan>(at - std::chrono::system_clock::now()), message);
}

void LocalPushNotificationManager::CancelNotification(int id) {
    callPlugin("cancelNotification", {static_cast<std::int32_t>(id)});
}

void LocalPushNotificationManager::CancelNotifications() { callPlugin("cancelAllNotifications", {}); }

}  // namespace gemhop
