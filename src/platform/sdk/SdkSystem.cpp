#include "platform/sdk/SdkSystem.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/AndroidSystemClasses.h"
#include "platform/sdk/DesktopNotifier.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/PushNotificationManager.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Log.h"
#include "platform/services/Platform.h"

#include <fmt/format.h>

#include <random>

namespace gemhop::platform {

namespace {

std::string newSessionId() {
    std::random_device device;
    std::string id;
    // Each draw is padded to eight hex digits, so a small value such as 0x1f gives "0000001f" and
    // the id keeps its length of 32.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

SdkSystem::SdkSystem(Engine& engine) {
    auto dataDir = DataDirectory::path();
    SdkSettings settings = SdkSettings::read(dataDir / kSettingsFile);
    AnalyticsSdk::configure(settings.analytics);
    AndroidSystemClasses::install(settings.android);
    // dump reports how many bridge calls were made, so the count has to start from zero here.
    AndroidBridge::clearCalls();

    eventLog_ = std::make_shared<EventLog>(EventLog::Options{dataDir / kEventLogFile});
    AnalyticsSdk::attachLog(eventLog_, newSessionId());

    DesktopNotifier::Options notifier;
    // A headless run stops at the first test and does not look for a session bus.
    notifier.useDesktop = !engine.config().headless && DesktopNotifier::sessionBusPresent();
    notifier.iconArt = std::filesystem::path(engine.config().dataPath) / "art" / "ui" / "app_icon.art";
    notifier.iconPng = dataDir / "icon.png";
    notifications_ = std::make_shared<PushNotificationManager>(std::make_shared<DesktopNotifier>(notifier));
    AndroidBridge::registerClass(notifications_);
    notifications_->start();
}

SdkSystem::~SdkSystem() {
    // Does nothing more if the engine has already shut the system down, because shutDown_ is set
    // by then.
    shutdown();
    AndroidBridge::unregisterClass(PushNotificationManager::kJavaClass);
    AndroidSystemClasses::uninstall();
}

void SdkSystem::endFrame() { notifications_->poll(); }

void SdkSystem::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    closeEventLog();
}

void SdkSystem::closeEventLog() {
    AnalyticsSdk::stopPendingChecks();
    AnalyticsSdk::detachLog();  // writes out what is queued
    // Read after the detach but before the reset, which gives up the pointer. After an early
    // close, shutdown comes through here again; eventLog_ is null then, so the warning is not
    // repeated.
    if (eventLog_ && eventLog_->dropped() > 0)
        Log::warning("Event log: {} records were dropped because the writer fell behind", eventLog_->dropped());
    eventLog_.reset();
}

// Only what the same run gives again: no session, paths, wall-clock times or writer counts.
void SdkSystem::dump(nlohmann::json& snapshot) const {
    auto analytics = AnalyticsSdk::settings();
    nlohmann::json scheduled = nlohmann::json::array();
    for (auto& s : notifications_->scheduled()) scheduled.push_back({{"id", s.id}, {"message", s.message}});
    snapshot["sdk"] = {
        {"analytics",
         {{"dependencyDelay", analytics.dependencyDelay},
          {"dependencyStatus", dependencyStatusName(analytics.dependencyStatus)}}},
        {"android", {{"platform", Platform::kindName(Platform::kind())}, {"bridgeCalls", AndroidBridge::calls().size()}}},
        {"notifications", scheduled},
    };
}

[[maybe_unused]] const bool kRegistered = SystemRegistry::add(
    {"sdk", -90, [](Engine& engine) { return std::unique_ptr<EngineSystem>(std::make_unique<SdkSystem>(engine)); }});

}  // namespace gemhop::platform
