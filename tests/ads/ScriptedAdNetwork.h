#pragma once
// A network on the far side of the SDK stand-ins whose every answer the test gives: it
// records start-ups, load requests and shows, and the test answers them when it likes (from
// any thread, as a real network might). The SDKs deliver what it answers on the main loop.
#include "platform/sdk/AdBackend.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace adstest {

using gemhop::platform::AdKind;
using gemhop::platform::AdNetwork;

class ScriptedAdNetwork : public gemhop::platform::AdBackend {
public:
    struct StartUp {
        AdNetwork network;
        std::function<void(bool, const std::string&)> done;
    };
    struct Load {
        AdNetwork network;
        AdKind kind;
        std::string unit;
        std::function<void(const gemhop::platform::AdLoadResult&)> done;
        bool answered = false;
    };
    struct Show {
        AdNetwork network;
        AdKind kind;
        std::string unit;
        gemhop::platform::AdShowEvents events;
    };

    std::vector<StartUp> startUps;
    std::vector<Load> loads;
    std::vector<Show> shows;

    void initialize(AdNetwork network, std::function<void(bool, const std::string&)> done) override {
        startUps.push_back({network, std::move(done)});
    }
    void load(AdNetwork network, AdKind kind, const std::string& unit,
              std::function<void(const gemhop::platform::AdLoadResult&)> done) override {
        loads.push_back({network, kind, unit, std::move(done)});
    }
    std::optional<AdKind> placementKind(AdNetwork, const std::string& id) const override {
        if (id == "PimoInter") return AdKind::Interstitial;
        if (id == "PimoReward") return AdKind::Rewarded;
        return std::nullopt;
    }
    void show(AdNetwork network, AdKind kind, const std::string& unit, gemhop::platform::AdShowEvents events) override {
        shows.push_back({network, kind, unit, std::move(events)});
    }

    // Both SDKs report that they started.
    void startAll() {
        for (auto& s : startUps)
            if (s.done) std::exchange(s.done, nullptr)(true, "Ready");
    }
    int requests(AdNetwork network, AdKind kind) const {
        return static_cast<int>(std::count_if(loads.begin(), loads.end(), [&](const Load& l) {
            return l.network == network && l.kind == kind;
        }));
    }
    int pending(AdNetwork network, AdKind kind) const {
        return static_cast<int>(std::count_if(loads.begin(), loads.end(), [&](const Load& l) {
            return l.network == network && l.kind == kind && !l.answered;
        }));
    }
    // Answers every request of that network and kind still open; returns how many.
    int answer(AdNetwork network, AdKind kind, bool filled) {
        int n = 0;
        for (size_t i = 0; i < loads.size(); ++i) {  // an answer may add requests
            Load& l = loads[i];
            if (l.network != network || l.kind != kind || l.answered) continue;
            l.answered = true;
            auto done = l.done;
            done({filled, filled ? 0 : 3, filled ? "" : "No fill"});
            ++n;
        }
        return n;
    }
    int shown(AdNetwork network, AdKind kind) const {
        return static_cast<int>(std::count_if(shows.begin(), shows.end(), [&](const Show& s) {
            return s.network == network && s.kind == kind;
        }));
    }
};

}  // namespace adstest
