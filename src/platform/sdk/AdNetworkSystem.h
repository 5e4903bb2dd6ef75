#pragma once
// The ad networks in the frame loop. At the start of every frame (after the input has
// arrived, before the interface sees it) the network on the far side of the SDKs
// advances: start-ups, answers to load requests, the shown ad with this frame's input;
// then what the SDKs handed over to the main loop runs (MainLoopHandOver). While a
// full-screen ad covers the game the frame's input belongs to the ad, and the game is
// told the app was paused (the same path as losing the window's focus) and, when the
// ad closes, that it came back. The ad is drawn above everything else.
//
// The network is the simulated one of the configuration (data/ads/networks.json or the
// file of --ads; an unreadable one is logged and nothing fills); tests put a scripted
// network in its place.
#include "platform/core/EngineSystem.h"
#include "platform/sdk/AdBackend.h"

#include <memory>
#include <set>
#include <string>

namespace gemhop::platform {

class Engine;
class SimulatedAdNetwork;

class AdNetworkSystem : public EngineSystem {
public:
    static constexpr int kOrder = -60;  // after the window's input, before the interface's
    static constexpr int kOverlayOrder = 1000;

    explicit AdNetworkSystem(Engine& engine);
    ~AdNetworkSystem() override;

    // The running engine's, or nullptr; main loop only.
    static AdNetworkSystem* current();

    AdBackend& backend() { return *backend_; }
    // Replaces the network (tests); what the old one had pending is dropped.
    void setBackend(std::unique_ptr<AdBackend> backend);
    // The simulated network, when that is the one in use.
    SimulatedAdNetwork* simulated() const { return simulated_; }
    bool covering() const { return covering_; }

    void inputReady() override;
    void shutdown() override;
    void dump(nlohmann::json& snapshot) const override;

    // What the SDK stand-ins keep for the run.
    struct SdkState {
        bool pauseAppOnBackground = false;   // the first SDK's iOS option (no effect here)
        int firstStartUps = 0;               // the first SDK was asked to start
        bool secondInitialized = false;      // the second SDK reported its start-up
        bool secondTestMode = false;
        std::set<std::string> secondLoading; // placements with a load on the way
        std::set<std::string> secondLoaded;  // placements ready to show
    };
    SdkState& sdk() { return sdk_; }

private:
    Engine& engine_;
    std::unique_ptr<AdBackend> backend_;
    SimulatedAdNetwork* simulated_ = nullptr;
    std::string configSource_;
    bool covering_ = false;
    int overlayId_ = 0;
    SdkState sdk_;
    std::shared_ptr<AdNetworkSystem*> self_;
};

}  // namespace gemhop::platform
