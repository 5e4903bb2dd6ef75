#pragma once
// What every ad object of the first network's SDK shares: its unit id, loading (one load
// at a time; the answer is delivered on the main loop) and being destroyed. Ad objects are
// made with std::make_shared; an event for an object that was destroyed, or that nobody
// holds any more, is dropped.
#include "platform/sdk/AdMobTypes.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/sdk/MainLoopHandOver.h"

#include <functional>
#include <memory>
#include <string>

namespace gemhop::platform {
struct AdLoadResult;
}

namespace gemhop::platform::admob {

class AdMobAd : public std::enable_shared_from_this<AdMobAd> {
public:
    virtual ~AdMobAd() = default;
    AdMobAd(const AdMobAd&) = delete;
    AdMobAd& operator=(const AdMobAd&) = delete;

    const std::string& adUnitId() const { return unitId_; }
    bool isLoaded() const { return loaded_ && !destroyed_; }
    void destroy();

protected:
    AdMobAd(std::string unitId, AdKind kind) : unitId_(std::move(unitId)), kind_(kind) {}

    void requestLoad();
    virtual void loadSucceeded() = 0;
    virtual void loadFailed(const AdError& error) = 0;
    virtual void destroyed() {}

    // Runs `event` on this object on the main loop, unless it is gone by then.
    template <class T>
    static void onMainLoop(const std::weak_ptr<T>& self, std::function<void(T&)> event) {
        MainLoopHandOver::shared().post([self, event = std::move(event)] {
            if (auto ad = self.lock(); ad && !ad->destroyed_) event(*ad);
        });
    }
    // The same for the events of a show: the SDK holds an ad while it is on screen, so they
    // reach it even when the game has already let go of it (it is not destroyed by that).
    template <class T>
    static void onMainLoop(const std::shared_ptr<T>& self, std::function<void(T&)> event) {
        MainLoopHandOver::shared().post([self, event = std::move(event)] {
            if (!self->destroyed_) event(*self);
        });
    }
    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    std::string unitId_;
    AdKind kind_;
    bool loaded_ = false;
    bool loading_ = false;
    bool destroyed_ = false;

private:
    void answered(const AdLoadResult& result);
};

}  // namespace gemhop::platform::admob
