/*
 * Looks up account ids by key in a JSON file under the engine's data path, read on first use and
 * kept in a function-local static. Lookups return references, either into that cache or to a
 * shared empty string. Problems are logged and then read as a missing id, so callers get a string
 * in every case.
 */
#include "ads/GameAdConfig.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace gemhop {

namespace {

struct Accounts {
    std::string path;
    std::map<std::string, std::string> ids;
    std::set<std::string> reported;
};

Accounts read(const std::string& path) {
    // The path is recorded before the read can fail, so a missing or broken file is tried once per
    // path and not at each lookup.
    Accounts a{path, {}, {}};
    std::string text, error;
    if (!platform::AdNetworkConfig::readText(path, text, error)) {
        platform::Log::error("Ads: {}; the ad networks get no account ids", error);
        return a;
    }
    // Parsing without exceptions: malformed text gives a discarded value, which is not an object,
    // so it takes the same branch as a file holding, say, a list.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        platform::Log::error("Ads: {}: expected an object of ids", path);
        return a;
    }
    for (auto& [key, value] : document.items())
        if (value.is_string()) a.ids[key] = value.get<std::string>();
    return a;
}

}  // namespace

const std::string& GameAdConfig::account(const char* key) {
    static Accounts accounts;
    static const std::string none;
    // Nothing is cached or reported yet, so a lookup made before the engine exists does not spoil
    // later ones.
    if (!platform::Engine::exists()) return none;
    std::string path = platform::Engine::current().config().dataPath + "/ads/accounts.json";
    // A changed data path replaces the whole cache, including the list of reported keys.
    // References returned earlier point into the old map and must not be kept across such a
    // change.
    if (accounts.path != path) accounts = read(path);
    auto it = accounts.ids.find(key);
    if (it != accounts.ids.end()) return it->second;
    // insert gives true only for a key not yet in the set, which limits the log to one line per
    // key and file.
    if (accounts.reported.insert(key).second) platform::Log::error("Ads: {} has no {}", path, key);
    return none;
}

}  // namespace gemhop
