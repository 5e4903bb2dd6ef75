#pragma once
// An ad facade whose videos end the way the test says: watched to the end (the reward
// is given) or closed early. Installed as the facade's instance while it lives.
#include "ads/AdManager.h"

#include <functional>

namespace gemhop::testing {

class ScriptedAds : public AdManager {
public:
    bool watchToEnd = true;
    int videosShown = 0;

    ScriptedAds() { AdManager::instance = this; }
    ~ScriptedAds() override {
        if (AdManager::instance == this) AdManager::instance = nullptr;
    }

    void ShowBanner() override {}
    void HideBanner() override {}
    bool CheckInternet() override { return true; }
    void ShowRewardedVideoBonusGem() override {}
    bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed) override {
        ++videosShown;
        if (watchToEnd && onRewarded) onRewarded();
        if (onClosed) onClosed();
        return true;
    }
    bool CheckInterstitial() override { return false; }
    void ShowInterStitital(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
};

}  // namespace gemhop::testing
