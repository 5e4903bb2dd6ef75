/*
 * Wraps a custom event's name and values in one record; values that are not a JSON object become
 * an empty object.
 */
#include "platform/sdk/PlatformAnalytics.h"

#include "platform/sdk/AnalyticsSdk.h"

namespace gemhop::platform {

void PlatformAnalytics::customEvent(std::string_view name, const nlohmann::json& values) {
    nlohmann::ordered_json fields;
    fields["event"] = name;
    fields["values"] = values.is_object() ? values : nlohmann::json::object();
    AnalyticsSdk::writeRecord("platform", fields);
}

}  // namespace gemhop::platform
