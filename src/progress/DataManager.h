#pragma once
// Tuning values and small counters of advertising, promotion and popups, read and
// written straight through the persisted store (no copy in memory).
#include <string>

namespace gemhop {

class DataManager {
public:
    static std::string AppPromotionData();
    static void SetAppPromotionData(const std::string& value);  // also flushes
    static float PercentShowStart();
    static void SetPercentShowStart(float value);
    static float PercentShowCross();
    static void SetPercentShowCross(float value);
    static int ShowCross();
    static void SetShowCross(int value);
    // True while the stored value (default 1) is exactly 1.
    static bool IsFirstTimePlay();
    static void SetIsFirstTimePlay(bool value);
    static int ShowStartCount();
    static void SetShowStartCount(int value);
    static int CheckShowStartCount();
    static void SetCheckShowStartCount(int value);
    static int ShowStartMax();
    static void SetShowStartMax(int value);
    static int RewardBoxHiddenShow();
    // Setting 1 first tells the reward boxes on screen (an event), then writes the value.
    static void SetRewardBoxHiddenShow(int value);
    static int BannerStatus();
    static void SetBannerStatus(int value);
    static int InternetConnectPopupTime();
    static void SetInternetConnectPopupTime(int value);
    static int InternetConnectShowTimes();
    static void SetInternetConnectShowTimes(int value);
    static bool InterShowTypeChange();
    static void SetInterShowTypeChange(bool value);
    static int DeltaSecondShowInter();
    static void SetDeltaSecondShowInter(int value);
    static std::string IOSRateID();
    static void SetIOSRateID(const std::string& value);

    // The store id of the other platform's build, until configuration says otherwise.
    static constexpr const char* kDefaultIOSRateID = "0000000000";
};

}  // namespace gemhop
