/*
 * Turns ad requests into entries with a due time and answers them from update, which alone moves
 * the clock now_. Each update goes in a fixed order: worker start-ups, main-loop start-ups, loads,
 * failed shows, then the overlay. A latency therefore counts from the time of the last update, and
 * nothing sleeps for it. The queues are arranged so that main-loop callbacks can make new requests
 * while update is running.
 */
#include "platform/sdk/SimulatedAdNetwork.h"

#include "platform/render/Painter.h"

namespace gemhop::platform {

// Mixing in a constant gives a sequence unlike that of a generator seeded with the plain seed,
// while equal seeds still give equal ads.
SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkConfig config, std::uint64_t seed, std::vector<AdCreative> creatives)
    : config_(std::move(config)), random_(seed ^ 0x6a09e667f3bcc908ull), creatives_(std::move(creatives)) {}

// Start-ups still waiting are cancelled and joined without a report; destroying a thread that is
// still joinable would end the process.
SimulatedAdNetwork::~SimulatedAdNetwork() { finishWorkers(true); }

double SimulatedAdNetwork::chance() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. A raw
    // value of 2^63 becomes 2^52 and then 0.5; the largest result is 1 - 2^-53.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;  // [0, 1), the same on every library
}

std::string SimulatedAdNetwork::startUpMessage(bool ready) { return ready ? "Ready" : "The SDK could not start"; }

void SimulatedAdNetwork::initialize(AdNetwork network, std::function<void(bool, const std::string&)> done) {
    const AdNetworkSettings& settings = config_.network(network);
    const bool ready = !settings.initFails;
    if (network == AdNetwork::Vanta) {
        startUps_.push_back({now_ + settings.initLatency, ready, std::move(done)});
        return;
    }
    auto worker = std::make_unique<WorkerStartUp>();
    worker->due = now_ + settings.initLatency;
    // The worker object stays at this address when its unique_ptr moves into the vector, and it is
    // erased only after the join, so the thread can use the plain pointer.
    WorkerStartUp* w = worker.get();
    w->thread = std::thread([w, ready, done = std::move(done)] {
        bool go = false;
        {
            std::unique_lock lock(w->mutex);
            // The condition is tested before sleeping, so a go or cancel set before the thread
            // gets here is not lost.
            w->wake.wait(lock, [w] { return w->go || w->cancel; });
            go = w->go;
        }
        if (go && done) done(ready, startUpMessage(ready));
    });
    workers_.push_back(std::move(worker));
}

void SimulatedAdNetwork::finishWorkers(bool cancel) {
    for (auto it = workers_.begin(); it != workers_.end();) {
        WorkerStartUp& w = **it;
        // A start-up asked for at 2.0 with a latency of 0.5 is left alone by an update at 2.4 and
        // released by one at 2.5.
        if (!cancel && w.due > now_) {
            ++it;
            continue;
        }
        {
            std::lock_guard lock(w.mutex);
            (cancel ? w.cancel : w.go) = true;
        }
        w.wake.notify_one();
        // The main loop stands still here until the report has returned, so a done callback must
        // not wait for the main loop.
        if (w.thread.joinable()) w.thread.join();
        it = workers_.erase(it);
    }
}

void SimulatedAdNetwork::load(AdNetwork network, AdKind kind, const std::string&,
                              std::function<void(const AdLoadResult&)> done) {
    const AdKindSettings& k = config_.network(network).kind(kind);
    AdLoadResult result;
    // The outcome is drawn when the load is asked for, so latencies do not change the order of
    // draws. With a fill of 0.7, a draw of 0.65 fills and 0.7 does not. A fill of 1 or more takes
    // no draw, so moving it below 1 shifts the results of later requests.
    result.filled = k.fill >= 1 || chance() < k.fill;
    if (!result.filled) {
        result.errorCode = k.errorCode;
        result.errorMessage = k.errorMessage;
    }
    loads_.push_back({now_ + k.latency, std::move(result), std::move(done)});
}

std::optional<AdKind> SimulatedAdNetwork::placementKind(AdNetwork network, const std::string& placementId) const {
    const auto& placements = config_.network(network).placements;
    auto it = placements.find(placementId);
    if (it == placements.end()) return std::nullopt;
    return it->second;
}

void SimulatedAdNetwork::show(AdNetwork network, AdKind kind, const std::string&, AdShowEvents events) {
    // Takes the failed callback out of the events and queues it, so the caller hears of the
    // failure from update and not from inside show.
    auto fail = [this, &events](int code, const char* message) {
        failures_.push_back([failed = std::move(events.failed), code, message] {
            if (failed) failed(code, message);
        });
    };
    // A show still waiting for its overlay counts too, so two shows asked for in the same frame
    // cannot both be accepted.
    if (overlay_ || !shows_.empty()) return fail(kShowAlreadyShowing, "Another ad is already showing");
    if (config_.network(network).kind(kind).outcome == AdOutcome::Fail)
        return fail(kShowInternalError, "The ad could not be shown");
    shows_.push_back({network, kind, std::move(events)});
}

void SimulatedAdNetwork::setBanner(AdNetwork network, const std::string&, bool visible) {
    banner_ = visible ? adNetworkName(network) : "";
}

void SimulatedAdNetwork::update(double realTime, const Input& input) {
    now_ = realTime;
    finishWorkers(false);

    for (std::size_t i = 0; i < startUps_.size();) {
        if (startUps_[i].due > now_) {
            ++i;
            continue;
        }
        // Moved out and erased before the call, because done may ask for another start-up and make
        // the vector reallocate. The index stays, as the next entry has slid into this place.
        MainLoopStartUp s = std::move(startUps_[i]);
        startUps_.erase(startUps_.begin() + static_cast<std::ptrdiff_t>(i));
        if (s.done) s.done(s.ready, startUpMessage(s.ready));
    }

    // Answers that are due; a callback may ask for another load, which waits its own latency.
    dueLoads_.clear();
    for (std::size_t i = 0; i < loads_.size();) {
        if (loads_[i].due <= now_) {
            // Due entries keep the order of their requests, not of their due times: with dues of
            // 2.0, 3.0 and 1.0 at time 2.0, the first is answered before the third.
            dueLoads_.push_back(std::move(loads_[i]));
            loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& l : dueLoads_)
        if (l.done) l.done(l.result);
    dueLoads_.clear();

    if (!failures_.empty()) {
        // The list is emptied before the calls, so a callback whose new show fails adds to a fresh
        // list, reported at the next update.
        auto failures = std::move(failures_);
        failures_.clear();
        for (auto& f : failures) f();
    }

    if (overlay_) {
        if (!overlay_->update(now_, input, width_, height_)) overlay_.reset();
    } else if (!shows_.empty()) {
        PendingShow s = std::move(shows_.front());
        shows_.erase(shows_.begin());
        // Creatives take turns: with three of them, successive shows use 0, 1, 2 and 0 again.
        AdCreative creative = creatives_.empty() ? AdCreative{} : creatives_[nextCreative_++ % creatives_.size()];
        overlay_ = std::make_unique<AdOverlay>(s.network, s.kind, config_.network(s.network).kind(s.kind),
                                               std::move(creative), std::move(s.events));
        overlay_->update(now_, input, width_, height_);  // it appears
    }
}

void SimulatedAdNetwork::draw(Painter& p) const {
    // A full-screen ad replaces the banner strip while it is up; the banner setting itself is
    // kept.
    if (overlay_) {
        overlay_->draw(p, sprites_);
        return;
    }
    if (banner_.empty()) return;
    const int W = width_, H = height_;
    // On a canvas 216 high the strip covers rows 196 to 215, and the badge starts at row 201.
    RectI strip{0, H - 20, W, 20};
    p.fill(strip, {0.10f, 0.11f, 0.17f, 0.92f});
    p.fill({3, H - 15, 15, 9}, {1.0f, 0.80f, 0.46f, 1});
    p.text("Ad", {3, H - 15, 15, 9}, TextAlign::MiddleCenter, {0.10f, 0.11f, 0.17f, 1});
    p.textAt(banner_ + " test banner", 22, H - 14, {1, 0.96f, 0.78f, 1});
}

}  // namespace gemhop::platform
