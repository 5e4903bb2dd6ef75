#pragma once
// The two ad networks as this desktop simulates them, from the configuration of
// AdNetworkConfig: requests are filled or not by chance (at the configured share, from a
// generator seeded with the run's seed, so a replay gets the same ads), answered after
// the configured latency, and shown ads are overlays of our own drawing (AdOverlay).
//
// The first network's SDK starts on a worker thread of its own, as the real one does: the
// thread waits out the start-up latency (measured on the run's real time, so a headless run
// stays exact), reports from there, and ends. The main loop joins it before going on, so a
// run is the same every time even though the report really comes from another thread.
//
// One full-screen ad at a time: a show asked for while one is up fails ("already showing").
// A shown ad appears at the next frame.
#include "platform/sdk/AdBackend.h"
#include "platform/sdk/AdOverlay.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace gemhop::platform {

class SimulatedAdNetwork : public AdBackend {
public:
    SimulatedAdNetwork(AdNetworkConfig config, std::uint64_t seed, std::vector<AdCreative> creatives);
    ~SimulatedAdNetwork() override;

    void initialize(AdNetwork network, std::function<void(bool, const std::string&)> done) override;
    void load(AdNetwork network, AdKind kind, const std::string& unit,
              std::function<void(const AdLoadResult&)> done) override;
    std::optional<AdKind> placementKind(AdNetwork network, const std::string& placementId) const override;
    void show(AdNetwork network, AdKind kind, const std::string& unit, AdShowEvents events) override;
    void setBanner(AdNetwork network, const std::string& unit, bool visible) override;

    void update(double realTime, const Input& input) override;
    bool covering() const override { return overlay_ != nullptr; }
    void draw(Painter& painter) const override;

    // The sprites the overlay draws with (the game's atlas); none draws plain shapes.
    void setSprites(AdOverlay::SpriteLookup sprites) { sprites_ = std::move(sprites); }
    void setCanvasSize(int width, int height) { width_ = width, height_ = height; }

    const AdNetworkConfig& config() const { return config_; }
    const AdOverlay* overlay() const { return overlay_.get(); }
    std::size_t pendingLoads() const { return loads_.size(); }
    bool bannerVisible() const { return !banner_.empty(); }

private:
    // A start-up that reports from a thread of its own.
    struct WorkerStartUp {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable wake;
        bool go = false, cancel = false;
        double due = 0;
    };
    struct MainLoopStartUp {
        double due;
        bool ready;
        std::function<void(bool, const std::string&)> done;
    };
    struct PendingLoad {
        double due;
        AdLoadResult result;
        std::function<void(const AdLoadResult&)> done;
    };
    struct PendingShow {
        AdNetwork network;
        AdKind kind;
        AdShowEvents events;
    };

    double chance();
    static std::string startUpMessage(bool ready);
    void finishWorkers(bool cancel);

    AdNetworkConfig config_;
    std::mt19937_64 random_;
    std::vector<AdCreative> creatives_;
    std::size_t nextCreative_ = 0;
    AdOverlay::SpriteLookup sprites_;
    int width_ = 384, height_ = 216;
    double now_ = 0;

    std::vector<std::unique_ptr<WorkerStartUp>> workers_;
    std::vector<MainLoopStartUp> startUps_;
    std::vector<PendingLoad> loads_, dueLoads_;
    std::vector<PendingShow> shows_;
    std::vector<std::function<void()>> failures_;  // shows that fail, reported at the next frame
    std::unique_ptr<AdOverlay> overlay_;
    std::string banner_;
};

}  // namespace gemhop::platform
