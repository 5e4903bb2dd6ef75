#pragma once
// The advertising objects of a run over a scripted network: a scene with the progress
// holder and the facade (which starts both networks), and helpers that bring either
// network to "started" and fill or refuse its requests.
#include "ScriptedAdNetwork.h"
#include "ads/AdManager.h"
#include "ads/Admobs.h"
#include "ads/AdsManager.h"
#include "ads/VantaAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdNetworkSystem.h"
#include "platform/services/WallClock.h"
#include "progress/GameManager.h"
#include "support/Harness.h"

#include <chrono>
#include <memory>

namespace adstest {

using gemhop::platform::WallClock;

struct AdsWorld {
    gemhop::testing::Harness h;
    ScriptedAdNetwork* net = nullptr;
    WallClock::TimePoint clock = WallClock::TimePoint{} + std::chrono::hours(24 * 365 * 50);

    explicit AdsWorld(const std::string& scene = "AdsScene") {
        WallClock::setSource([this] { return clock; });
        auto scripted = std::make_unique<ScriptedAdNetwork>();
        net = scripted.get();
        h.engine().system<gemhop::platform::AdNetworkSystem>()->setBackend(std::move(scripted));
        h.buildScene(scene, [](gemhop::platform::Scene& s) {
            s.createObject("GameManager")->addComponent<gemhop::GameManager>();
            s.createObject("AdManager")->addComponent<gemhop::AdManager>();
        });
        arbiter().LoadAd();  // what the boot object does at start-up
    }
    ~AdsWorld() { WallClock::setSource({}); }

    gemhop::AdManager& ads() { return *gemhop::AdManager::instance; }
    gemhop::AdsManager& arbiter() { return *gemhop::AdsManager::Instance(); }
    gemhop::Admobs& admob() { return *gemhop::Admobs::Instance(); }
    gemhop::VantaAds& vanta() { return *gemhop::VantaAds::Instance(); }

    void step(int frames = 1) { h.step(frames); }
    void wait(double seconds) {
        clock += std::chrono::duration_cast<WallClock::TimePoint::duration>(std::chrono::duration<double>(seconds));
    }

    // Both SDKs started; their first requests went out.
    void start() {
        step();
        net->startAll();
        step(2);
    }
    // Started, with each network's interstitial and rewarded requests answered as asked.
    void fill(bool admobFills, bool vantaFills) {
        start();
        for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded}) {
            net->answer(AdNetwork::AdMob, k, admobFills);
            net->answer(AdNetwork::Vanta, k, vantaFills);
        }
        step();
    }
    ScriptedAdNetwork::Show& lastShow() { return net->shows.back(); }
};

}  // namespace adstest
