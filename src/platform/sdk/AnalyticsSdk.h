#pragma once
// Our stand-in for the analytics service's SDK: what the game calls, behaving as the real SDK
// does as far as the game can tell, with everything it sends written to the run's event log.
//
// Made of: the settings of the simulated service (how long the dependency check takes and what
// it answers), the check's worker threads, and the event log of the run (EventLog, attached by
// the engine at start with the run's session id). Life: process-wide, like the real SDK; the
// engine attaches the log when it starts, and at exit stops checks still waiting (their
// continuations never run) and detaches the log.
//
// Every record is one JSON object a line, in this order: "time" (ISO 8601, UTC, milliseconds),
// "session" (the run), "channel" ("analytics" for this SDK, "platform" for the platform's own
// analytics service), then either "event" with "params" (the name/text pairs in the order sent)
// or "user_property" with "value". Nothing is written while no log is attached.
#include "platform/sdk/SdkTask.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gemhop::platform {

class EventLog;

// What the dependency check reports; only Available (0) lets the SDK work.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

const char* dependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name);

using AnalyticsParameter = std::pair<std::string, std::string>;

class AnalyticsSdk {
public:
    struct Settings {
        double dependencyDelay = 0;  // seconds the check takes
        DependencyStatus dependencyStatus = DependencyStatus::Available;
    };
    static constexpr double kMaxDependencyDelay = 60;

    static void configure(const Settings& settings);
    static Settings settings();

    // Checks (on a device: and fixes) what the SDK needs. The result arrives on an SDK worker
    // thread once the configured delay has passed.
    static std::shared_ptr<SdkTask<DependencyStatus>> checkAndFixDependenciesAsync();
    // Obtains the SDK's default app, which initialises the SDK.
    static void defaultApp();
    static bool initialised();

    static void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    static void setUserProperty(std::string_view name, std::string_view value);

    // A record of another channel (the platform's analytics service) in the same log; `fields`
    // follow "time", "session" and "channel".
    static void writeRecord(std::string_view channel, const nlohmann::ordered_json& fields);

    static void attachLog(std::shared_ptr<EventLog> log, std::string sessionId);
    static void detachLog();
    static std::shared_ptr<EventLog> log();
    static std::string sessionId();

    // Checks still waiting give up without answering; their threads are joined.
    static void stopPendingChecks();
    // Forgets the initialisation, as at process start (a test harness runs many in one process).
    static void reset();

    // "2024-05-01T12:30:05.123Z" for the current moment.
    static std::string utcTimestamp();
};

}  // namespace gemhop::platform
