/*
 * Keeps a list of notifications with absolute due times and shows each when its time has come.
 * Calls from the Java bridge arrive in callStatic(), which checks the argument types and changes
 * the list; a change is saved to the store straight away. The earliest due time is cached, so
 * poll() costs one comparison in most frames. start() must run before the first change, because
 * load() replaces the list with the stored one.
 */
#include "platform/sdk/PushNotificationManager.h"

#include "platform/sdk/NotificationService.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace gemhop::platform {

namespace {

// Clamps instead of overflowing: a clock of 1000 plus the largest delay gives the largest value, a
// moment that never comes, and not a negative one that would be due at once.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max(), min = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > max - b) return max;
    if (b < 0 && a < min - b) return min;
    return a + b;
}

template <class T>
bool holds(const JavaArgs& args, size_t i) {
    return i < args.size() && std::holds_alternative<T>(args[i]);
}

}  // namespace

PushNotificationManager::PushNotificationManager(std::shared_ptr<NotificationService> service, Clock clock)
    : JavaClass(kJavaClass), service_(std::move(service)), clock_(std::move(clock)) {}

std::int64_t PushNotificationManager::wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void PushNotificationManager::start() {
    load();
    showDue();
}

void PushNotificationManager::poll() {
    // With an empty schedule nextDueMs_ is the largest 64-bit value, so an ordinary clock does not
    // reach it.
    if (clock_() >= nextDueMs_) showDue();
}

JavaValue PushNotificationManager::callStatic(std::string_view method, const JavaArgs& args) {
    // The types must match exactly: a delay passed as a 32-bit int is not widened and ends in the
    // noSuchMethod exception below, as an unknown method name does.
    if (method == "scheduleNotification" && args.size() == 3 && holds<std::int32_t>(args, 0) &&
        holds<std::int64_t>(args, 1) && holds<std::string>(args, 2)) {
        schedule(std::get<std::int32_t>(args[0]), std::get<std::int64_t>(args[1]), std::get<std::string>(args[2]));
        return std::monostate{};
    }
    if (method == "cancelNotification" && args.size() == 1 && holds<std::int32_t>(args, 0)) {
        cancel(std::get<std::int32_t>(args[0]));
        return std::monostate{};
    }
    if (method == "cancelAllNotifications" && args.empty()) {
        cancelAll();
        return std::monostate{};
    }
    throw noSuchMethod(method, args);
}

void PushNotificationManager::schedule(std::int32_t id, std::int64_t delayMs, std::string message) {
    if (message.size() > kMaxMessageBytes) message.resize(kMaxMessageBytes);
    // Removing the same id first keeps one entry per id, so a repeated call moves the notification
    // instead of doubling it.
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
    scheduled_.push_back({id, saturatingAdd(clock_(), delayMs), std::move(message)});
    save();
    if (delayMs <= 0) showDue();
}

void PushNotificationManager::cancel(std::int32_t id) {
    if (std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; }) > 0) save();
}

void PushNotificationManager::cancelAll() {
    if (scheduled_.empty()) return;
    scheduled_.clear();
    save();
}

// Due ones in the order they came due; each is shown once and leaves the schedule.
void PushNotificationManager::showDue() {
    std::int64_t now = clock_();
    std::vector<Scheduled> due;
    for (auto& s : scheduled_)
        if (s.dueMs <= now) due.push_back(s);
    if (due.empty()) {
        refreshNextDue();
        return;
    }
    std::erase_if(scheduled_, [now](const Scheduled& s) { return s.dueMs <= now; });
    // Saved before anything is shown, so a notification is not shown again after a restart if the
    // game ends in between. The loop below works on copies that have already left the schedule.
    save();
    // Stable, so entries with the same due time keep the order of the schedule.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.dueMs < b.dueMs; });
    for (auto& s : due)
        if (service_) service_->show(s.message);
}

void PushNotificationManager::load() {
    scheduled_.clear();
    auto& store = KeyValueStore::instance();
    std::string text = store.getString(kStoreKey, "");
    if (!text.empty()) {
        // Parsing without exceptions yields a discarded value for broken text; that is no array
        // either, so both cases take the branch that sets the text aside.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_array()) {
            Log::error("Notifications: the stored schedule cannot be read; it is kept under {}.unreadable", kStoreKey);
            store.setString(std::string(kStoreKey) + ".unreadable", text);
            store.deleteKey(kStoreKey);
            store.flush();
        } else {
            for (auto& entry : parsed) {
                if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer() ||
                    !entry.value("due", nlohmann::json()).is_number_integer() ||
                    !entry.value("message", nlohmann::json()).is_string()) {
                    Log::warning("Notifications: a stored notification is malformed and is skipped: {}",
                                 entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
                    continue;
                }
                auto id = entry["id"].get<std::int64_t>();
                // Checked before the narrowing cast, which would turn 2147483648 into another,
                // valid-looking id.
                if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) continue;
                scheduled_.push_back({static_cast<std::int32_t>(id), entry["due"].get<std::int64_t>(),
                                      entry["message"].get<std::string>()});
            }
        }
    }
    refreshNextDue();
}

void PushNotificationManager::save() {
    nlohmann::json list = nlohmann::json::array();
    for (auto& s : scheduled_) list.push_back({{"id", s.id}, {"due", s.dueMs}, {"message", s.message}});
    auto& store = KeyValueStore::instance();
    // An empty schedule removes the key. Otherwise invalid UTF-8 is replaced, since the strict
    // mode would throw; cutting a message at its byte limit can split a character.
    if (scheduled_.empty()) store.deleteKey(kStoreKey);
    else store.setString(kStoreKey, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    store.flush();
    refreshNextDue();
}

void PushNotificationManager::refreshNextDue() {
    nextDueMs_ = std::numeric_limits<std::int64_t>::max();
    for (auto& s : scheduled_) nextDueMs_ = std::min(nextDueMs_, s.dueMs);
}

}  // namespace gemhop::platform
