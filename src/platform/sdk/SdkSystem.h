#pragma once
// Brings the desktop's SDK stand-ins up and down with the engine.
//
// At start: reads sdk.json from the data directory (SdkSettings), configures the analytics SDK
// and the Android classes with it, opens the run's event log (analytics.jsonl in the data
// directory, with a new session id) and starts the notification plug-in (which shows what came
// due while the game was closed). Every frame: the plug-in shows what has come due. At exit:
// checks still waiting give up, the event log is written out (and its dropped lines, if any,
// reported), and the stand-ins leave the bridge.
#include "platform/core/EngineSystem.h"

#include <memory>

namespace gemhop::platform {

class Engine;
class EventLog;
class PushNotificationManager;

class SdkSystem : public EngineSystem {
public:
    static constexpr const char* kSettingsFile = "sdk.json";
    static constexpr const char* kEventLogFile = "analytics.jsonl";

    explicit SdkSystem(Engine& engine);
    ~SdkSystem() override;

    void endFrame() override;
    void shutdown() override;
    void dump(nlohmann::json& snapshot) const override;

    PushNotificationManager& notifications() { return *notifications_; }
    // Null once closed.
    EventLog* eventLog() { return eventLog_.get(); }
    // Ends the run's analytics early: waiting checks give up, the event log is written out and
    // its writer thread stops; nothing more is logged. For headless tools that fork the process
    // (a copy must not depend on a thread it does not have).
    void closeEventLog();

private:
    std::shared_ptr<EventLog> eventLog_;
    std::shared_ptr<PushNotificationManager> notifications_;
    bool shutDown_ = false;
};

}  // namespace gemhop::platform
