/*
 * Turns game events into named SDK calls whose values are all text. Most methods first ask
 * GateOpen, which needs both working Play services and firebaseReady; with the gate closed an
 * event is dropped, not queued. Send itself tests nothing, so each caller has to do so.
 * LogCustomEvent and LogPromotionEvent go out without asking the gate.
 */
#include "analytics/GameAnalytics.h"

#include "framework/Logs.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PlatformAnalytics.h"
#include "platform/services/Platform.h"

#include <algorithm>
#include <cstdio>

namespace gemhop {

using platform::AndroidBridge;
using platform::AnalyticsSdk;

// Platforms other than Android have nothing to check and pass. On Android -1 means not asked yet;
// the first answer, good or bad, is kept until ResetRun, so the Java call is made once and not for
// each event.
bool GameAnalytics::IsPlayServicesAvailable() {
    if (platform::Platform::kind() != platform::PlatformKind::Android) return true;
    if (_playServiceState == -1) {
        // A failing bridge must not take the game down with its first event: the check counts as failed.
        try {
            auto availability = AndroidBridge::callStatic(GOOGLE_API_AVAILABILITY, "getInstance");
            auto result = AndroidBridge::call(availability, "isGooglePlayServicesAvailable",
                                              {AndroidBridge::currentActivity()});
            // get_if gives null when the bridge returned something other than a 32-bit integer,
            // and that counts as a failed check.
            const auto* code = std::get_if<std::int32_t>(&result);
            _playServiceState = code ? *code : PLAY_SERVICES_CHECK_FAILED;
        } catch (const platform::JavaException& e) {
            Logs::LogException(e);
            _playServiceState = PLAY_SERVICES_CHECK_FAILED;
        }
    }
    // Zero is the success code of the Play services check; other codes keep the gate closed.
    return _playServiceState == 0;
}

bool GameAnalytics::GateOpen() { return IsPlayServicesAvailable() && firebaseReady; }

void GameAnalytics::Send(const std::string& eventName, const std::vector<Parameter>& parameters) {
    AnalyticsSdk::logEvent(eventName, parameters);
}

std::string GameAnalytics::BoolText(bool value) { return value ? "True" : "False"; }

std::string GameAnalytics::GemText(float gem) {
    char text[32];
    // Seven significant digits with trailing zeros dropped: 1234.5 gives "1234.5", while 12345678
    // gives "1.234568E+07", since seven digits cannot hold it without an exponent.
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(gem));
    return text;
}

void GameAnalytics::LogStartLevel(int level) {
    if (!GateOpen()) return;
    Send("level_start", {{"level", std::to_string(level)}});
}

void GameAnalytics::LogFinishLevel(int level, bool win) {
    if (GateOpen()) Send("level_finish", {{"level", std::to_string(level)}, {"win", BoolText(win)}});
    // Stands outside the test above because it asks the gate itself; the event goes out before the
    // property changes.
    SetUserPropertiesLevel(level);
}

void GameAnalytics::LogButtonCLicked(const std::string& buttonName) {
    if (!GateOpen()) return;
    Send("button_press", {{"btnid", buttonName}});
}

void GameAnalytics::LogFailToloadInter(bool hasInternet) {
    if (!GateOpen()) return;
    Send("load_inter_fail", {{"internet", BoolText(hasInternet)}});
}

void GameAnalytics::LogFailToloadVideo(bool hasInternet) {
    if (!GateOpen()) return;
    Send("load_video_fail", {{"internet", BoolText(hasInternet)}});
}

void GameAnalytics::LogInternetConnectShow(int times) {
    if (!GateOpen()) return;
    Send("internet_connect_show", {{"times", std::to_string(times)}});
}

void GameAnalytics::LogFirstInterShow(int time, const std::string& type) {
    if (!GateOpen()) return;
    Send("first_inter_show", {{"time", std::to_string(time)}, {"type", type}});
}

void GameAnalytics::LogLoadFailAdmob(int times, const std::string& type) {
    if (!GateOpen()) return;
    Send("load_fail_admob", {{"times", std::to_string(times)}, {"type", type}});
}

void GameAnalytics::LogFirebaseEvent(const std::string& eventName, std::optional<std::vector<Parameter>> firebaseParams) {
    // No list is treated as an empty one. The argument was taken by value, so moving from it
    // leaves the caller's own vector alone.
    std::vector<Parameter> parameters = firebaseParams ? std::move(*firebaseParams) : std::vector<Parameter>{};
    if (!GateOpen()) return;
    Send(eventName, parameters);
}

void GameAnalytics::SetUserPropertiesGem(float gem) {
    if (!GateOpen()) return;
    AnalyticsSdk::setUserProperty(USER_PROP_GEM, GemText(gem));
}

void GameAnalytics::SetUserPropertiesLevel(int level) {
    if (!GateOpen()) return;
    AnalyticsSdk::setUserProperty(USER_PROP_LEVELS, std::to_string(level));
}

void GameAnalytics::LogCustomEvent(const std::string& name, const nlohmann::json& values) {
    platform::PlatformAnalytics::customEvent(name, values);
}

void GameAnalytics::LogPromotionEvent(const std::string& eventName, const std::string& appName) {
    std::string name = appName;
    // Only spaces are replaced, and the two parts are joined without a separator: "promo_" with
    // "My Game" gives "promo_My_Game", so an underscore between them has to come with eventName.
    std::replace(name.begin(), name.end(), ' ', '_');
    Send(eventName + name, {});
}

// Makes the next event ask Play services again, and keeps the gate closed until firebaseReady is
// set once more.
void GameAnalytics::ResetRun() {
    _playServiceState = -1;
    firebaseReady = false;
}

}  // namespace gemhop
