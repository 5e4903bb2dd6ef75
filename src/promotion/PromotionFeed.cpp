/*
 * Turns a downloaded text into checked settings and apps and hands them to the saved data. awake
 * picks the URL and starts Fetch, which passes the answer to Read and, only if Read accepts it, on
 * to Store. Read fills a separate Contents, so a refused feed leaves the stored data untouched.
 * The one piece of shared state is the override URL, which must be set before awake, since the URL
 * is chosen there once.
 */
#include "promotion/PromotionFeed.h"

#include "framework/Logs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"
#include "platform/services/RegularFile.h"
#include "progress/DataManager.h"
#include "promotion/AppPromotionData.h"
#include "promotion/GetAppPromotion.h"

#include <filesystem>

namespace gemhop {

using namespace gemhop::platform;

GEMHOP_COMPONENT(PromotionFeed, platform::Component) {}

namespace {

// A static inside the function is built at first use, so it does not depend on the start order of
// other globals.
std::string& overrideUrl() {
    static std::string url;
    return url;
}

// The settings a feed may give and what each may hold.
struct SettingRule {
    const char* key;
    bool isInt;
    double min, max;
};
constexpr SettingRule kSettings[] = {
    {"SHOW_CROSS", true, 0, 1},
    {"PERCENT_SHOW_START", false, 0, 1},
    {"PERCENT_SHOW_CROSS", false, 0, 1},
    {"SHOW_START_MAX", true, 0, 1000},
};

// Builds a new object from the entries that have a rule and fit it. SHOW_CROSS takes 1, but not 2
// (out of range) or 1.0 (not an integer); PERCENT_SHOW_START takes 1 as well as 0.5. The ranges
// also make sure that Store's conversions to int and float cannot overflow.
nlohmann::json checkedSettings(const nlohmann::json& given) {
    nlohmann::json out = nlohmann::json::object();
    if (!given.is_object()) {
        if (!given.is_null()) Logs::LogWarning("The promotion feed's \"settings\" is not an object; none is used");
        return out;
    }
    for (auto& [key, value] : given.items()) {
        const SettingRule* rule = nullptr;
        for (const SettingRule& r : kSettings)
            if (key == r.key) rule = &r;
        // The rule comes first: for an unknown key it is null and must not be read. JSON's true
        // and false are not numbers, so they fail here too.
        bool fits = rule && value.is_number() && (!rule->isInt || value.is_number_integer() || value.is_number_unsigned());
        if (fits) {
            double d = value.get<double>();
            fits = d >= rule->min && d <= rule->max;
        }
        if (!fits) {
            Logs::LogWarningFormat("The promotion feed's setting \"{}\" = {} is ignored", key, value.dump());
            continue;
        }
        out[key] = value;
    }
    return out;
}

// A URL of an app, read against the feed's own; a feed from the web may not name local files.
bool resolveUrl(nlohmann::json& entry, const char* key, const std::string& feedUrl, bool required, std::string& why) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return !required || it != entry.end();
    // Resolved first and judged after, so a relative text counts as what it becomes: "a.png" turns
    // into a file URL under a file feed, which is allowed, and into a web URL under a web feed.
    std::string resolved = Url::resolve(feedUrl, it->get<std::string>());
    UrlScheme scheme = Url::scheme(resolved);
    if (scheme == UrlScheme::Unsupported || (scheme == UrlScheme::File && Url::isWeb(feedUrl))) {
        why = std::string("its \"") + key + "\" " + resolved + " cannot be fetched from this feed";
        return false;
    }
    *it = resolved;
    return true;
}

}  // namespace

bool PromotionFeed::Read(const std::string& text, const std::string& url, Contents& out, std::string& why) {
    nlohmann::json feed = nlohmann::json::parse(text, nullptr, false);
    if (feed.is_discarded()) {
        why = "it is not JSON";
        return false;
    }
    nlohmann::json apps;
    if (feed.is_array()) {
        apps = std::move(feed);
    } else if (feed.is_object() && feed.contains("apps") && feed["apps"].is_array()) {
        apps = feed["apps"];
        // Absent settings are passed on as null, which checkedSettings takes without a warning.
        out.settings = checkedSettings(feed.contains("settings") ? feed["settings"] : nlohmann::json());
    } else {
        why = "it is neither a list of apps nor an object with a list \"apps\"";
        return false;
    }
    out.apps = nlohmann::json::array();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        // A copy, because resolveUrl writes absolute URLs into it; it joins the result only when
        // all checks pass. The && below stops at the first failure, so the logged reason is that
        // one's.
        nlohmann::json entry = apps[i];
        std::string reason;
        bool fine = AppPromotionData::FromJson(entry, reason).has_value() &&
                    resolveUrl(entry, "image", url, true, reason) && resolveUrl(entry, "full_image", url, false, reason) &&
                    resolveUrl(entry, "video", url, false, reason);
        if (!fine) {
            Logs::LogWarningFormat("The promotion feed's app {} is left out: {}", i, reason);
            continue;
        }
        out.apps.push_back(std::move(entry));
    }
    // True even when no app was kept: an empty list is still a list.
    return true;
}

void PromotionFeed::Store(const Contents& contents) {
    for (auto& [key, value] : contents.settings.items()) {
        if (key == "SHOW_CROSS") DataManager::SetShowCross(value.get<int>());
        if (key == "SHOW_START_MAX") DataManager::SetShowStartMax(value.get<int>());
        if (key == "PERCENT_SHOW_START") DataManager::SetPercentShowStart(value.get<float>());
        if (key == "PERCENT_SHOW_CROSS") DataManager::SetPercentShowCross(value.get<float>());
    }
    // The list is stored after the settings and before the notice, so both are in place when
    // NewListStored runs.
    DataManager::SetAppPromotionData(contents.apps.dump());
    if (GetAppPromotion* holder = GetAppPromotion::Instance()) holder->NewListStored();
}

std::string PromotionFeed::FeedUrl(const std::string& dataPath) {
    if (!overrideUrl().empty()) return overrideUrl();
    std::filesystem::path config = std::filesystem::path(dataPath) / "promotion" / "config.json";
    std::string error;
    std::optional<std::string> text = RegularFile::read(config, error);
    if (!text) {
        Logs::LogWarningFormat("No promotion feed: {} {}", config.string(), error);
        return {};
    }
    // Bad JSON comes back as a discarded value instead of an exception; that is no object, so it
    // ends in the same warning as a missing "feed".
    nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object() || !settings.contains("feed") || !settings["feed"].is_string()) {
        Logs::LogWarningFormat("No promotion feed: {} has no text \"feed\"", config.string());
        return {};
    }
    std::string feed = settings["feed"].get<std::string>();
    if (feed.empty()) return {};
    return Url::resolve(Url::fromPath(config), feed);
}

void PromotionFeed::SetOverrideUrl(const std::string& url) { overrideUrl() = url; }

void PromotionFeed::awake() {
    PersistentSingleton<PromotionFeed>::awake();
    // The base awake can leave this object destroyed, and then it must not start a fetch.
    if (destroyed()) return;
    std::string url = FeedUrl(Engine::current().config().dataPath);
    if (!url.empty()) startRoutine(Fetch(url));
}

// The url is held by value, as the routine goes on after awake has returned and its string is
// gone.
Routine PromotionFeed::Fetch(std::string url) {
    auto request = WebRequest::get(url, WebContent::Bytes, WebLimits::text());
    co_await WebRequest::untilDone(request);
    if (!request->succeeded()) {
        Logs::LogWarningFormat("The promotion feed {} did not come: {}", url, request->error());
        co_return;
    }
    Contents contents;
    std::string why;
    if (!Read(request->bytes(), url, contents, why)) {
        Logs::LogWarningFormat("The promotion feed {} is not used: {}", url, why);
        co_return;
    }
    Store(contents);
}

}  // namespace gemhop
