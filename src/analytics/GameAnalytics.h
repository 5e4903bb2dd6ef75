#pragma once
// The game's one channel to the analytics service: every caller names its event by calling an
// operation here, which builds the event's name and parameters and sends them through the
// analytics SDK (platform/sdk/AnalyticsSdk.h).
//
// Made of: two process-wide values, the result of the Google Play services check
// (`_playServiceState`) and whether the SDK has confirmed its dependencies (`firebaseReady`).
// Life: one instance for the whole process, made on first use (SingletonObject);
// `firebaseReady` starts false and is set only by the dependency check that UIHandler starts
// once per run, possibly from an SDK worker thread.
//
// The gate: every Log… and SetUserProperties… call first asks IsPlayServicesAvailable() and
// then `firebaseReady`; if either is false the call is dropped, never queued for later. The
// platform's own custom events (LogCustomEvent) and the promotion events (LogPromotionEvent)
// are not gated.
//
// Parameters are name/text pairs: numbers in decimal, booleans as "True" and "False".
#include "framework/SingletonObject.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gemhop {

class GameAnalytics : public SingletonObject<GameAnalytics> {
public:
    using Parameter = std::pair<std::string, std::string>;

    static constexpr const char* USER_PROP_MAX_LEVEL = "level";
    static constexpr const char* USER_PROP_GEM = "current_gems";
    static constexpr const char* USER_PROP_LEVELS = "current_levels";

    // The Android class asked whether Google Play services are usable.
    static constexpr const char* GOOGLE_API_AVAILABILITY = "com.google.android.gms.common.GoogleApiAvailability";
    // `_playServiceState` when the check itself failed (the bridge threw): not usable.
    static constexpr std::int32_t PLAY_SERVICES_CHECK_FAILED = -2;

    // -1 until checked; then the check's result code (0 = usable). Main thread only.
    static inline std::int32_t _playServiceState = -1;
    // True once the SDK reported its dependencies available. Written by the check's
    // continuation on whatever thread it runs, read by every call on the main thread.
    static inline std::atomic<bool> firebaseReady = false;

    // True on every platform but Android; there, whether Google Play services are usable
    // (asked once per process through the Android bridge).
    static bool IsPlayServicesAvailable();

    void LogStartLevel(int level);
    // "level_finish", then the "current_levels" property, won or lost.
    void LogFinishLevel(int level, bool win);
    void LogButtonCLicked(const std::string& buttonName);
    void LogFailToloadInter(bool hasInternet);
    void LogFailToloadVideo(bool hasInternet);
    void LogInternetConnectShow(int times);
    void LogFirstInterShow(int time, const std::string& type);
    void LogLoadFailAdmob(int times, const std::string& type);
    // Any event; no list means no parameters.
    void LogFirebaseEvent(const std::string& eventName, std::optional<std::vector<Parameter>> firebaseParams = std::nullopt);

    void SetUserPropertiesGem(float gem);
    void SetUserPropertiesLevel(int level);

    // A custom event of the platform's own analytics service (not gated, result ignored).
    void LogCustomEvent(const std::string& name, const nlohmann::json& values);
    // A promotion event: `eventName` ("SHOW_POPUP", "CLICK_POPUP", "SHOW_CROSS_ICON",
    // "SHOW_CROSS_VIDEO", "CLICK_CROSS_ICON") followed at once by the app's name with its spaces
    // made underscores, sent straight to the SDK with no parameters and without the gate.
    void LogPromotionEvent(const std::string& eventName, const std::string& appName);

    // "True" / "False"; and a gem count as the general numeric format writes a single-precision
    // number (seven significant digits: 37 is "37", 12345678 is "1.234568E+07").
    static std::string BoolText(bool value);
    static std::string GemText(float gem);

    // Forgets both checks, as at process start (a test harness runs many runs in one process).
    static void ResetRun();

private:
    static bool GateOpen();
    static void Send(const std::string& eventName, const std::vector<Parameter>& parameters);
};

}  // namespace gemhop
