#include "platform/sdk/PlatformAnalytics.h"

#include "platform/services/DataDirectory.h"
#include "platform/services/Log.h"

#include <fstream>

namespace gemhop::platform {

std::string PlatformAnalytics::logPath() { return (DataDirectory::path() / "analytics.jsonl").string(); }

void PlatformAnalytics::customEvent(const std::string& name, const nlohmann::json& values) {
    nlohmann::json line = {{"channel", "platform"}, {"event", name}, {"values", values}};
    std::ofstream out(logPath(), std::ios::app);
    if (!out) {
        Log::warning("Analytics: cannot write {}", logPath());
        return;
    }
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

}  // namespace gemhop::platform
