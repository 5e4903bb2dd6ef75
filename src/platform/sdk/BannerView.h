#pragma once
// A banner of the first network for one ad unit, at a size and a place on the screen: load
// it, show it, hide it, destroy it. Its events, delivered on the main loop: loaded and
// failed to load.
#include "platform/sdk/AdMobAd.h"

namespace gemhop::platform::admob {

class BannerView : public AdMobAd {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : AdMobAd(std::move(adUnitId), AdKind::Banner), size_(size), position_(position) {}

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    bool visible() const { return visible_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;

private:
    void loadSucceeded() override;
    void loadFailed(const AdError& error) override;
    void destroyed() override { hide(); }

    AdSize size_;
    AdPosition position_;
    bool visible_ = false;
};

}  // namespace gemhop::platform::admob
