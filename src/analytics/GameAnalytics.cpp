#include "analytics/GameAnalytics.h"

#include "platform/sdk/PlatformAnalytics.h"

namespace gemhop {

GameAnalytics& GameAnalytics::Instance() {
    static GameAnalytics instance;
    return instance;
}

// Dropped until the analytics service has confirmed its dependencies.
void GameAnalytics::LogStartLevel(int) {}
void GameAnalytics::LogButtonCLicked(const std::string&) {}
void GameAnalytics::LogFinishLevel(int, bool) {}

void GameAnalytics::SetUserPropertiesGem(int gem) { lastGem_ = gem; }

void GameAnalytics::LogCustomEvent(const std::string& name, const nlohmann::json& values) {
    platform::PlatformAnalytics::customEvent(name, values);
}

}  // namespace gemhop
