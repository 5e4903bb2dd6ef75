/*
 * Starts the SDK's dependency check from the kept instance's awake and passes the answer on
 * through the atomic GameAnalytics::firebaseReady, which the continuation may set from another
 * thread.
 */
#include "analytics/UIHandler.h"

#include "analytics/GameAnalytics.h"
#include "framework/KeptInstance.h"
#include "framework/Logs.h"
#include "platform/core/Reflection.h"
#include "platform/sdk/AnalyticsSdk.h"

#include <algorithm>

namespace gemhop {

using platform::AnalyticsSdk;
using platform::DependencyStatus;

UIHandler* UIHandler::instance = nullptr;

void UIHandler::awake() {
    if (!claimKeptInstance(this, instance)) return;
    InitializeFirebase();
}

void UIHandler::onDestroy() { releaseKeptInstance(this, instance); }

void UIHandler::InitializeFirebase() {
    auto check = AnalyticsSdk::checkAndFixDependenciesAsync();
    // May run on the SDK's worker thread: it touches only the flag (and the log, which is safe there).
    check->continueWith([](const DependencyStatus& status) {
        if (status == DependencyStatus::Available) {
            // The default app is asked for before the flag goes up, so a caller that sees true
            // comes after this call.
            AnalyticsSdk::defaultApp();
            GameAnalytics::firebaseReady = true;
        } else {
            GameAnalytics::firebaseReady = false;
            Logs::LogErrorFormat("Could not resolve all Firebase dependencies: {0}", platform::dependencyStatusName(status));
        }
    });
    // Blocks boot for at most 1 second whatever the field holds: 5 becomes 1 and -2 becomes 0. The
    // continuation is already attached, so a later answer can still raise the flag.
    check->waitFor(std::clamp(bootWait, 0.0f, 1.0f));
}

void UIHandler::DebugLog(const std::string& s) { Logs::Log(s); }

GEMHOP_COMPONENT(UIHandler, platform::Component) {
    t.field("bootWait", &UIHandler::bootWait);
    t.operation("InitializeFirebase", &UIHandler::InitializeFirebase);
}

}  // namespace gemhop
