#pragma once
// What the game sent to analytics in a harness run, read back from the run's event log, and
// the gate's two checks set as a passed (or failed) dependency check would set them.
#include "analytics/GameAnalytics.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/EventLog.h"
#include "support/Harness.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gemhop::testing {

// Both checks forgotten, as at process start.
inline void resetAnalytics() {
    platform::AnalyticsSdk::reset();
    GameAnalytics::ResetRun();
}

// As after a dependency check that passed, on the desktop.
inline void openAnalyticsGate() {
    resetAnalytics();
    platform::AnalyticsSdk::defaultApp();
    GameAnalytics::firebaseReady = true;
}

// Every record of the run's log so far (what is queued is written out first).
inline std::vector<nlohmann::json> analyticsRecords(Harness& h) {
    if (auto log = platform::AnalyticsSdk::log()) log->flush();
    std::vector<nlohmann::json> records;
    std::ifstream in(h.userDataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    bool operator==(const SentEvent&) const = default;
};

// The analytics SDK's events, in the order sent.
inline std::vector<SentEvent> sentEvents(Harness& h) {
    std::vector<SentEvent> events;
    for (auto& r : analyticsRecords(h)) {
        if (r["channel"] != "analytics" || !r.contains("event")) continue;
        SentEvent e{r["event"].get<std::string>(), {}};
        for (auto& p : r["params"]) e.params.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
        events.push_back(std::move(e));
    }
    return events;
}

inline std::vector<std::string> sentEventNames(Harness& h) {
    std::vector<std::string> names;
    for (auto& e : sentEvents(h)) names.push_back(e.name);
    return names;
}

// Each user property's values, in the order set.
inline std::map<std::string, std::vector<std::string>> userProperties(Harness& h) {
    std::map<std::string, std::vector<std::string>> properties;
    for (auto& r : analyticsRecords(h))
        if (r["channel"] == "analytics" && r.contains("user_property"))
            properties[r["user_property"].get<std::string>()].push_back(r["value"].get<std::string>());
    return properties;
}

}  // namespace gemhop::testing
