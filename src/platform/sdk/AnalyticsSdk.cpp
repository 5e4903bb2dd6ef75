/*
 * Answers dependency checks after a configured delay and turns events, user properties and other
 * channels' records into JSON lines for the attached log. The state sits in one process-wide
 * SdkState with two mutexes: one guards settings, log and session, the other the check threads and
 * their stop flag, and no function here holds both at once. A record starts in header, gets its
 * own fields from the caller and goes to write, which drops it when no log is attached.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/sdk/EventLog.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fmt/format.h>
#include <mutex>
#include <thread>

namespace gemhop::platform {

namespace {

// Indexed by the enum's value, so the order must match DependencyStatus: 3 is UnavailableMissing
// in both.
constexpr std::array kStatusNames = {
    "Available",          "UnavailableDisabled", "UnavailableInvalid",        "UnavailableMissing",
    "UnavailablePermission", "UnavailableUpdating", "UnavailableUpdateRequired", "UnavailableOther",
};

struct SdkState {
    std::mutex mutex;
    AnalyticsSdk::Settings settings;
    std::shared_ptr<EventLog> log;
    std::string session;
    std::atomic<bool> initialised = false;

    // The checks' worker threads and what makes them give up early.
    std::mutex checksMutex;
    std::condition_variable checksWake;
    std::vector<std::thread> checks;
    bool stopChecks = false;

    // Destroying a joinable std::thread ends the process, and the workers use these members, so
    // they are joined first.
    ~SdkState() { joinChecks(); }

    void joinChecks() {
        std::vector<std::thread> running;
        {
            // The threads are moved out under the lock but joined without it, because a waking
            // worker must take checksMutex again before it can leave its wait. Must not run on a
            // check's own thread, which would then wait for itself.
            std::lock_guard lock(checksMutex);
            stopChecks = true;
            running.swap(checks);
        }
        checksWake.notify_all();
        for (auto& t : running) t.join();
        std::lock_guard lock(checksMutex);
        // Lowered again so that checks started later wait out their delay.
        stopChecks = false;
    }
};

SdkState& state() {
    static SdkState s;
    return s;
}

void write(const nlohmann::ordered_json& record) {
    std::shared_ptr<EventLog> log = AnalyticsSdk::log();
    if (!log) return;
    // Indent -1 keeps the record on one line, and invalid UTF-8 is replaced instead of making dump
    // throw.
    log->append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::ordered_json header(std::string_view channel) {
    nlohmann::ordered_json record;
    record["time"] = AnalyticsSdk::utcTimestamp();
    record["session"] = AnalyticsSdk::sessionId();
    record["channel"] = channel;
    return record;
}

}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
    auto index = static_cast<size_t>(status);
    return index < kStatusNames.size() ? kStatusNames[index] : "UnavailableOther";
}

std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name) {
    for (size_t i = 0; i < kStatusNames.size(); ++i)
        if (name == kStatusNames[i]) return static_cast<DependencyStatus>(i);
    return std::nullopt;
}

void AnalyticsSdk::configure(const Settings& settings) {
    std::lock_guard lock(state().mutex);
    state().settings = settings;
    // The negated comparison also catches NaN: -3 and NaN become 0, and 75 is cut to 60 below.
    if (!(state().settings.dependencyDelay >= 0)) state().settings.dependencyDelay = 0;
    if (state().settings.dependencyDelay > kMaxDependencyDelay) state().settings.dependencyDelay = kMaxDependencyDelay;
}

AnalyticsSdk::Settings AnalyticsSdk::settings() {
    std::lock_guard lock(state().mutex);
    return state().settings;
}

std::shared_ptr<SdkTask<DependencyStatus>> AnalyticsSdk::checkAndFixDependenciesAsync() {
    auto task = std::make_shared<SdkTask<DependencyStatus>>();
    Settings s = settings();
    auto& st = state();
    std::lock_guard lock(st.checksMutex);
    st.checks.emplace_back([task, s, &st] {
        {
            std::unique_lock wait(st.checksMutex);
            // Gives the predicate's value: true when stopping, false once the delay has run out.
            // The task is then completed with the lock released.
            if (st.checksWake.wait_for(wait, std::chrono::duration<double>(s.dependencyDelay), [&] { return st.stopChecks; }))
                return;  // the run is ending: no answer
        }
        task->complete(s.dependencyStatus);
    });
    return task;
}

void AnalyticsSdk::defaultApp() { state().initialised = true; }
bool AnalyticsSdk::initialised() { return state().initialised; }

void AnalyticsSdk::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json record = header("analytics");
    record["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    // Pairs become two-element arrays, such as ["level","3"], so order and repeated names survive.
    for (auto& [key, value] : parameters) params.push_back({key, value});
    record["params"] = std::move(params);
    write(record);
}

void AnalyticsSdk::setUserProperty(std::string_view name, std::string_view value) {
    nlohmann::ordered_json record = header("analytics");
    record["user_property"] = name;
    record["value"] = value;
    write(record);
}

void AnalyticsSdk::writeRecord(std::string_view channel, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json record = header(channel);
    // A field named like a header key overwrites that value in its place.
    for (auto& [key, value] : fields.items()) record[key] = value;
    write(record);
}

void AnalyticsSdk::attachLog(std::shared_ptr<EventLog> log, std::string sessionId) {
    std::lock_guard lock(state().mutex);
    state().log = std::move(log);
    state().session = std::move(sessionId);
}

void AnalyticsSdk::detachLog() {
    std::shared_ptr<EventLog> old;
    {
        std::lock_guard lock(state().mutex);
        // Swapped out under the lock but flushed after it, so threads asking for the log do not
        // wait for the flush.
        old.swap(state().log);
    }
    if (old) old->flush();
}

std::shared_ptr<EventLog> AnalyticsSdk::log() {
    std::lock_guard lock(state().mutex);
    return state().log;
}

std::string AnalyticsSdk::sessionId() {
    std::lock_guard lock(state().mutex);
    return state().session;
}

void AnalyticsSdk::stopPendingChecks() { state().joinChecks(); }

void AnalyticsSdk::reset() {
    // Joined first, so that nothing a completing check sets off on its thread can raise the flag
    // after it is cleared.
    stopPendingChecks();
    state().initialised = false;
}

std::string AnalyticsSdk::utcTimestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // Before 1970 the remainder is negative: -250 becomes 750.
    if (millis < 0) millis += 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace gemhop::platform
