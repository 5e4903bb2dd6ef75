#pragma once
// The platform's built-in analytics service: custom events with a map of named values, sent
// without any check of the analytics SDK. On the desktop they go to the run's event log,
// marked with the channel "platform" (see AnalyticsSdk.h for the record's layout).
#include <nlohmann/json.hpp>

#include <string_view>

namespace gemhop::platform {

class PlatformAnalytics {
public:
    static void customEvent(std::string_view name, const nlohmann::json& values);
};

}  // namespace gemhop::platform
