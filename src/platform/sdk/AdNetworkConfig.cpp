/*
 * Turns the JSON description of the two simulated networks into settings, changing only what the
 * document names, and supplies the names that the format and the messages share. Control runs from
 * load through readText and parse down to one reader for each level of the document, and each
 * reader is handed the dotted path of its value for messages. A wrong value throws a Fault at any
 * depth; parse alone catches it, so half-filled settings never reach a caller. The override path
 * is the only changeable state kept between calls, and it has to be set before pathFor is asked.
 */
#include "platform/sdk/AdNetworkConfig.h"

#include "platform/services/RegularFile.h"

#include <fmt/format.h>

#include <set>

namespace gemhop::platform {

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr double kMaxSeconds = 3600;

struct Fault {
    std::string message;
};

// The range test is a negated "inside" test, so a NaN is refused as well; 0 and kMaxSeconds
// themselves are accepted.
double seconds(const nlohmann::json& v, const std::string& where) {
    if (!v.is_number()) throw Fault{where + ": expected a number of seconds"};
    double s = v.get<double>();
    if (!(s >= 0 && s <= kMaxSeconds)) throw Fault{fmt::format("{}: expected 0 to {} seconds", where, kMaxSeconds)};
    return s;
}

// Besides `keys`, a key named "comment" passes in every object checked here, whatever its value,
// which gives the file a place for notes.
void expectObject(const nlohmann::json& v, const std::string& where, const std::set<std::string>& keys) {
    if (!v.is_object()) throw Fault{where + ": expected an object"};
    for (auto& [key, value] : v.items())
        if (key != "comment" && !keys.contains(key)) throw Fault{where + ": unknown key '" + key + "'"};
}

// Compares with adOutcomeName instead of a second list of words. A new outcome has to be added to
// this loop and to the message below, or the file cannot use it.
AdOutcome outcome(const nlohmann::json& v, const std::string& where) {
    if (v.is_string()) {
        for (AdOutcome o : {AdOutcome::User, AdOutcome::Watch, AdOutcome::Skip, AdOutcome::Fail, AdOutcome::Unknown})
            if (v.get<std::string>() == adOutcomeName(o)) return o;
    }
    throw Fault{where + ": expected one of user, watch, skip, fail, unknown"};
}

// Writes only the keys that are present, so whatever `k` held before stays as the default. The
// contains tests are required: operator[] on a const json object must not be asked for a missing
// key.
void readKindValues(const nlohmann::json& v, const std::string& where, AdKindSettings& k) {
    if (v.contains("fill")) {
        const auto& f = v["fill"];
        if (!f.is_number() || !(f.get<double>() >= 0 && f.get<double>() <= 1))
            throw Fault{where + ".fill: expected a share from 0 to 1"};
        k.fill = f.get<double>();
    }
    if (v.contains("latency")) k.latency = seconds(v["latency"], where + ".latency");
    if (v.contains("outcome")) k.outcome = outcome(v["outcome"], where + ".outcome");
    if (v.contains("closeAfter")) k.closeAfter = seconds(v["closeAfter"], where + ".closeAfter");
    if (v.contains("videoLength")) k.videoLength = seconds(v["videoLength"], where + ".videoLength");
    if (v.contains("skipAfter")) k.skipAfter = seconds(v["skipAfter"], where + ".skipAfter");
    if (v.contains("error")) {
        const auto& e = v["error"];
        expectObject(e, where + ".error", {"code", "message"});
        if (e.contains("code")) {
            // A number written as 3.0 is refused too, because the JSON library stores it as a
            // floating-point value.
            if (!e["code"].is_number_integer()) throw Fault{where + ".error.code: expected a whole number"};
            k.errorCode = e["code"].get<int>();
        }
        if (e.contains("message")) {
            if (!e["message"].is_string()) throw Fault{where + ".error.message: expected a text"};
            k.errorMessage = e["message"].get<std::string>();
        }
    }
}

// Applies the kind's own values first and the "headless" ones over them. With outcome "user",
// closeAfter 3 and a headless block of outcome "watch", closeAfter 0, a headless run gets watch
// and 0 but keeps the outer fill and latency; a normal run gets user and 3.
void readKind(const nlohmann::json& v, const std::string& where, bool headless, AdKindSettings& k) {
    static const std::set<std::string> keys = {"fill", "latency", "outcome", "closeAfter", "videoLength",
                                               "skipAfter", "error", "headless"};
    expectObject(v, where, keys);
    readKindValues(v, where, k);
    if (v.contains("headless")) {
        std::set<std::string> inner = keys;
        // A headless block takes the same keys as its kind except "headless" itself, so the blocks
        // cannot nest.
        inner.erase("headless");
        expectObject(v["headless"], where + ".headless", inner);
        AdKindSettings replaced = k;
        readKindValues(v["headless"], where + ".headless", replaced);  // checked in every run
        if (headless) k = replaced;
    }
}

void readNetwork(const nlohmann::json& v, const std::string& where, bool headless, AdNetworkSettings& n) {
    expectObject(v, where, {"initLatency", "initFails", "interstitial", "rewarded", "banner", "placements"});
    if (v.contains("placements")) {
        const auto& p = v["placements"];
        // The keys here are free placement ids, so expectObject with its fixed list does not fit.
        // It also means "comment" has no special role at this level and counts as an id.
        if (!p.is_object()) throw Fault{where + ".placements: expected an object of placement ids"};
        for (auto& [id, kind] : p.items()) {
            bool known = false;
            for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
                if (kind.is_string() && kind.get<std::string>() == adKindName(k)) {
                    n.placements[id] = k;
                    known = true;
                }
            if (!known) throw Fault{where + ".placements." + id + ": expected interstitial, rewarded or banner"};
        }
    }
    if (v.contains("initLatency")) n.initLatency = seconds(v["initLatency"], where + ".initLatency");
    if (v.contains("initFails")) {
        if (!v["initFails"].is_boolean()) throw Fault{where + ".initFails: expected true or false"};
        n.initFails = v["initFails"].get<bool>();
    }
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        if (v.contains(adKindName(kind)))
            readKind(v[adKindName(kind)], where + "." + adKindName(kind), headless, n.kind(kind));
}

// A static inside a function is built on first use, so the path can be set or read at any point of
// the start-up. An empty string means no override.
std::string& overrideStorage() {
    static std::string path;
    return path;
}

}  // namespace

const char* adNetworkName(AdNetwork network) { return network == AdNetwork::AdMob ? "admob" : "vanta"; }

// These words are also the JSON keys of the kinds and the values of "placements", so changing one
// changes the file format.
const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "?";
}

const char* adOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::User: return "user";
        case AdOutcome::Watch: return "watch";
        case AdOutcome::Skip: return "skip";
        case AdOutcome::Fail: return "fail";
        case AdOutcome::Unknown: return "unknown";
    }
    return "?";
}

// Only the fill shares become 0; start-up times and the other values keep their defaults, so the
// SDKs still start and then find no ad.
AdNetworkConfig AdNetworkConfig::noFill() {
    AdNetworkConfig c;
    for (auto& n : c.networks)
        for (auto& k : n.kinds) k.fill = 0;
    c.source = "(no ads)";
    return c;
}

std::optional<AdNetworkConfig> AdNetworkConfig::parse(const nlohmann::json& document, bool headless,
                                                      std::string& error) {
    // Starts from the defaults, so a network left out of the document, or an empty object, still
    // gives a usable configuration in which every request fills.
    AdNetworkConfig c;
    try {
        expectObject(document, "the ad networks", {"admob", "vanta"});
        for (AdNetwork n : {AdNetwork::AdMob, AdNetwork::Vanta})
            if (document.contains(adNetworkName(n)))
                readNetwork(document[adNetworkName(n)], adNetworkName(n), headless, c.network(n));
    } catch (const Fault& f) {
        error = f.message;
        return std::nullopt;
    }
    return c;
}

bool AdNetworkConfig::readText(const std::string& path, std::string& text, std::string& error) {
    std::string why;
    // On failure `text` is left as it was and `error` carries the path in front of the reason.
    std::optional<std::string> read = RegularFile::read(path, why, kMaxFileBytes);
    if (!read) {
        error = path + ": " + why;
        return false;
    }
    text = std::move(*read);
    return true;
}

std::optional<AdNetworkConfig> AdNetworkConfig::load(const std::string& path, bool headless, std::string& error) {
    std::string text;
    if (!readText(path, text, error)) return std::nullopt;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which has to be tested before the document is used.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = path + ": not valid JSON";
        return std::nullopt;
    }
    auto config = parse(document, headless, error);
    if (!config) {
        // parse names only the key, so the path is added here; callers can log the message as it
        // stands.
        error = path + ": " + error;
        return std::nullopt;
    }
    config->source = path;
    return config;
}

void AdNetworkConfig::setOverridePath(std::string path) { overrideStorage() = std::move(path); }
const std::string& AdNetworkConfig::overridePath() { return overrideStorage(); }

// The override replaces the whole path and is not joined to `dataPath`. Without one, a data path
// of "data" gives "data/ads/networks.json".
std::string AdNetworkConfig::pathFor(const std::string& dataPath) {
    return overrideStorage().empty() ? dataPath + "/ads/networks.json" : overrideStorage();
}

}  // namespace gemhop::platform
