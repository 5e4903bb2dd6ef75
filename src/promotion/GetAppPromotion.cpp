/*
 * Builds the promotion lists from stored JSON and controls when they may be rebuilt. Displays
 * announce themselves with DisplayCreated and DisplayGone; their count tells whether someone still
 * holds positions in listAppData. While the count is above zero, NewListStored only sets a flag,
 * and a later DisplayCreated acts on it. Each rebuild also starts the icon downloads.
 */
#include "promotion/GetAppPromotion.h"

#include "framework/Logs.h"
#include "platform/core/Reflection.h"
#include "platform/net/WebRequest.h"
#include "platform/sdk/AndroidBridge.h"
#include "progress/DataManager.h"
#include "promotion/PromotionCache.h"

#include <nlohmann/json.hpp>

namespace gemhop {

using namespace gemhop::platform;

GEMHOP_COMPONENT(GetAppPromotion, platform::Component) {
    t.field("listAppData", &GetAppPromotion::listAppData);
    t.field("listAppDataFull", &GetAppPromotion::listAppDataFull);
}

void GetAppPromotion::awake() {
    PersistentSingleton<GetAppPromotion>::awake();
    // The base awake can destroy this object; returning then leaves the cache cleanup to the
    // instance that stays.
    if (destroyed()) return;
    PromotionCache::RemoveUnfinished();
}

void GetAppPromotion::GetAppDataFromCache() {
    // Set before the text is looked at, so an empty store also counts as read and is not asked
    // again by each new display.
    readFromStore_ = true;
    newerStored_ = false;
    std::string data = DataManager::AppPromotionData();
    if (!data.empty()) ConvertDataToAppData(data);
}

void GetAppPromotion::ConvertDataToAppData(const std::string& data) {
    if (data.empty()) return;
    Logs::Log(data);
    // Cleared before parsing, so unusable text leaves empty lists and not the previous ones.
    listAppData.clear();
    listAppDataFull.clear();
    // The third argument turns exceptions off; broken text gives a discarded value, tested next.
    nlohmann::json list = nlohmann::json::parse(data, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        Logs::LogWarning(list.is_discarded() ? "The promotion list is not JSON; nothing is promoted"
                                             : "The promotion list is not a JSON array; nothing is promoted");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string why;
        std::optional<AppPromotionData> app = AppPromotionData::FromJson(list[i], why);
        if (!app) {
            Logs::LogWarningFormat("Promotion list entry {} is skipped: {}", i, why);
            continue;
        }
        listAppDataFull.push_back(*app);
        // An installed app stays in the full list but is not offered for promotion.
        if (!IsAppInstalled(app->package)) listAppData.push_back(*app);
        startRoutine(IEDownloadImage(app->image, app->id));
    }
}

bool GetAppPromotion::IsAppInstalled(const std::string& bundleID) {
    try {
        JavaValue activity = AndroidBridge::currentActivity();
        JavaValue packageManager = AndroidBridge::call(activity, "getPackageManager");
        JavaValue intent = AndroidBridge::call(packageManager, "getLaunchIntentForPackage", {bundleID});
        // Android returns null when the package has no launch intent, so only a real object counts
        // as installed.
        return std::holds_alternative<JavaObject>(intent);
    } catch (const std::exception& e) {
        Logs::Log(std::string("exception") + e.what());
        return false;
    }
}

// Runs for each readable entry at every rebuild, without asking whether the icon is cached
// already. The strings are copies, since the lists may be rebuilt or reordered during the
// download.
Routine GetAppPromotion::IEDownloadImage(std::string url, std::string id) {
    Logs::Log(url);
    auto request = WebRequest::get(url, WebContent::Picture, WebLimits::picture());
    co_await WebRequest::untilDone(request);
    if (!request->succeeded()) co_return;
    Logs::Log("Download done: " + id);
    std::string png = request->picture().encodePng();
    std::string error;
    // An empty encoding skips Store, so no empty file is written as the icon.
    if (png.empty() || !PromotionCache::Store(PromotionCache::Kind::Icon, id, png, error))
        Logs::LogWarningFormat("The icon of {} is not cached: {}", id, png.empty() ? "it cannot be encoded" : error);
}

void GetAppPromotion::DisplayCreated() {
    // Tested before the count goes up, so 0 means that no other display exists. For example, a
    // list arriving while one display is open sets newerStored_; a second display still gets the
    // old list, and the first one created after both have gone reads the new one.
    if (!readFromStore_ || (newerStored_ && displays_ == 0)) GetAppDataFromCache();
    ++displays_;
}

void GetAppPromotion::DisplayGone() {
    // The count must not fall below 0, or the comparisons with 0 would stop recognising that no
    // display is left.
    if (displays_ > 0) --displays_;
}

void GetAppPromotion::NewListStored() {
    if (displays_ == 0)
        GetAppDataFromCache();
    else
        newerStored_ = true;
}

}  // namespace gemhop
