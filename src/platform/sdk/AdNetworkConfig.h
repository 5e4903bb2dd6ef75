#pragma once
// How the two simulated ad networks behave on this desktop: for each network how long its
// SDK takes to start, and for each kind of ad how often a request is filled, how long a
// load takes, what a failed load reports, and what happens once the ad is shown.
//
// Read from data/ads/networks.json, or from the file given with --ads. The format:
//
//   { "admob": { "initLatency": 1.0,
//                "interstitial": { "fill": 0.9, "latency": 1.5, "outcome": "user",
//                                  "closeAfter": 3, "error": { "code": 3, "message": "No fill" },
//                                  "headless": { "outcome": "watch", "closeAfter": 0 } },
//                "rewarded": { ..., "videoLength": 12, "skipAfter": 4 },
//                "banner": { ... } },
//     "vanta": { "placements": { "PimoInter": "interstitial", "PimoReward": "rewarded" }, ... } }
//
// Every key is optional (the defaults below); an unknown key or a value out of range is an
// error naming the key, so a typing mistake never silently changes what a tester sees.
// "placements" tells the second network which kind of ad each of its placement ids serves
// (what its dashboard holds); a placement it does not know cannot load.
// "headless" holds values that replace the kind's own in headless runs.
//
// Outcomes of a shown ad:
//   user     the overlay waits for the person (close, skip)
//   watch    it plays to the end by itself and closes (a rewarded video earns its reward)
//   skip     it closes itself as soon as it can be closed or skipped (no reward)
//   fail     it fails to show
//   unknown  it ends without saying how (the second network's "unknown" completion)
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace gemhop::platform {

enum class AdNetwork { AdMob, Vanta };
enum class AdKind { Interstitial, Rewarded, Banner };
enum class AdOutcome { User, Watch, Skip, Fail, Unknown };

const char* adNetworkName(AdNetwork network);  // "admob", "vanta"
const char* adKindName(AdKind kind);            // "interstitial", "rewarded", "banner"
const char* adOutcomeName(AdOutcome outcome);

struct AdKindSettings {
    double fill = 1;            // share of requests that get an ad, 0..1
    double latency = 1;         // seconds from request to answer
    int errorCode = 3;          // what an unfilled request reports
    std::string errorMessage = "No fill";
    AdOutcome outcome = AdOutcome::User;
    double closeAfter = 3;      // interstitial: seconds until it can be closed
    double videoLength = 12;    // rewarded: seconds of video until the reward
    double skipAfter = 4;       // rewarded: seconds until it can be skipped
};

struct AdNetworkSettings {
    double initLatency = 1;     // seconds the SDK takes to start
    bool initFails = false;     // the SDK reports that it could not start
    std::array<AdKindSettings, 3> kinds{};
    std::map<std::string, AdKind> placements;
    const AdKindSettings& kind(AdKind k) const { return kinds[static_cast<size_t>(k)]; }
    AdKindSettings& kind(AdKind k) { return kinds[static_cast<size_t>(k)]; }
};

struct AdNetworkConfig {
    std::array<AdNetworkSettings, 2> networks{};
    std::string source;  // the file it came from, for messages

    const AdNetworkSettings& network(AdNetwork n) const { return networks[static_cast<size_t>(n)]; }
    AdNetworkSettings& network(AdNetwork n) { return networks[static_cast<size_t>(n)]; }

    // Nothing fills: what the game falls back to when the configuration cannot be read.
    static AdNetworkConfig noFill();
    // Parses a document; on a fault returns nullopt with `error` naming the key.
    static std::optional<AdNetworkConfig> parse(const nlohmann::json& document, bool headless, std::string& error);
    // Reads and parses a file (at most 64 KiB).
    static std::optional<AdNetworkConfig> load(const std::string& path, bool headless, std::string& error);

    // Reads a configuration file of the ads (at most 64 KiB); false with `error` when it cannot.
    static bool readText(const std::string& path, std::string& text, std::string& error);

    // The file to read instead of <data>/ads/networks.json (--ads); empty for the default.
    static void setOverridePath(std::string path);
    static const std::string& overridePath();
    // The file this run reads: the override, else the one under `dataPath`.
    static std::string pathFor(const std::string& dataPath);
};

}  // namespace gemhop::platform
