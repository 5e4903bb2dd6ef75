#pragma once
// The facade every part of the game asks for advertisements. The ad networks
// plug in behind it; with none connected there is no instance and callers skip it.
#include <functional>

namespace gemhop {

class AdManager {
public:
    virtual ~AdManager() = default;
    static AdManager* instance;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool CheckInternet() = 0;
    virtual void ShowRewardedVideoBonusGem() = 0;
    // True when a video is being shown; `onRewarded` runs only after a video watched to the end.
    virtual bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed) = 0;
    // An interstitial is loaded and could be shown.
    virtual bool CheckInterstitial() = 0;
    // Offers an interstitial; `onClosed` (may be empty) runs exactly once: at once when
    // none is shown, else when the ad closes.
    virtual void ShowInterStitital(std::function<void()> onClosed) = 0;

    // `action` after an interstitial, or at once when there is no ad facade.
    static void afterInterstitial(std::function<void()> action) {
        if (instance) instance->ShowInterStitital(std::move(action));
        else if (action) action();
    }
};

}  // namespace gemhop
