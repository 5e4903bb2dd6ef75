#pragma once
// An ad facade whose videos end the way the test says: watched to the end (the reward
// is given) or closed early; its interstitials close at once, or stay up until the test
// closes them. Installed as the facade's instance while it lives (in place of the one the
// level scene brings).
#include "ads/AdManager.h"

#include <functional>
#include <vector>

namespace gemhop::testing {

class ScriptedAds : public AdManager {
public:
    bool watchToEnd = true;
    int videosShown = 0;
    bool holdInterstitials = false;
    int interstitials = 0;
    std::vector<std::function<void()>> waiting;  // the onClosed of each interstitial held up

    ScriptedAds() { AdManager::instance = this; }
    ~ScriptedAds() override {
        if (AdManager::instance == this) AdManager::instance = nullptr;
    }

    int bannersShown = 0;

    void ShowBanner() override { ++bannersShown; }
    void HideBanner() override {}
    void ShowRewardedVideoBonusGem() override {}
    bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed) override {
        ++videosShown;
        if (watchToEnd && onRewarded) onRewarded();
        if (onClosed) onClosed();
        return true;
    }
    void ShowInterStitital(std::function<void()> onClosed) override {
        ++interstitials;
        if (holdInterstitials) waiting.push_back(std::move(onClosed));
        else if (onClosed) onClosed();
    }
    void closeAds() {
        auto closing = std::move(waiting);
        waiting.clear();
        for (auto& f : closing)
            if (f) f();
    }
};

}  // namespace gemhop::testing
