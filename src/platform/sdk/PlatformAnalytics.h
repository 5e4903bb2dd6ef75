#pragma once
// The platform's built-in analytics service. On the desktop every event becomes one
// JSON line in analytics.jsonl in the data directory, so a person can read what the
// game reported.
#include <nlohmann/json.hpp>

#include <string>

namespace gemhop::platform {

class PlatformAnalytics {
public:
    // A custom event with a map of named values.
    static void customEvent(const std::string& name, const nlohmann::json& values);
    // The file the events go to.
    static std::string logPath();
};

}  // namespace gemhop::platform
