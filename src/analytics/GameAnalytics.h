#pragma once
// The game's channel to the analytics service. Until the service has confirmed its
// dependencies (not on this desktop build yet) events are dropped, as the service
// requires; the platform's own custom events are always sent.
#include <nlohmann/json.hpp>

#include <string>

namespace gemhop {

class GameAnalytics {
public:
    static GameAnalytics& Instance();

    void LogStartLevel(int level);
    void LogButtonCLicked(const std::string& buttonName);
    void LogFinishLevel(int level, bool win);
    void SetUserPropertiesGem(int gem);
    // A custom event of the platform's own analytics service (not gated).
    void LogCustomEvent(const std::string& name, const nlohmann::json& values);

    int lastGemProperty() const { return lastGem_; }

private:
    int lastGem_ = -1;
};

}  // namespace gemhop
