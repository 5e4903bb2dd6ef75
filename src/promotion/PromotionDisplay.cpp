/*
 * Runs the cycle of picking an app, showing it and replacing it when its time is up. awake builds
 * the weighted draw list, onEnable draws from it and update calls Rotate; both picks end in the
 * derived class's SetupData and then AfterPick. LoadPicture starts one of two routines, which call
 * PictureShown once the picture is on the icon. The list belongs to GetAppPromotion and is
 * reordered here in place, so an index kept from earlier can go stale.
 */
#include "promotion/PromotionDisplay.h"

#include "framework/Logs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Random.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "promotion/GetAppPromotion.h"

namespace gemhop {

using namespace gemhop::platform;

GEMHOP_COMPONENT(PromotionDisplay, platform::Component) {
    t.field("appData", &PromotionDisplay::appData);
    t.field("dataPath", &PromotionDisplay::dataPath);
    t.field("button", &PromotionDisplay::button);
    t.field("icon", &PromotionDisplay::icon);
    t.field("textName", &PromotionDisplay::textName);
    t.field("filePath", &PromotionDisplay::filePath);
    t.field("timeOutApp", &PromotionDisplay::timeOutApp);
    t.field("currentDataIndex", &PromotionDisplay::currentDataIndex);
    t.field("listAppID", &PromotionDisplay::listAppID);
}

namespace {

std::vector<AppPromotionData>* sharedList() {
    GetAppPromotion* holder = GetAppPromotion::Instance();
    return holder ? &holder->listAppData : nullptr;
}

}  // namespace

void PromotionDisplay::awake() {
    dataPath = DataDirectory::path().string();
    GetAppPromotion* holder = GetAppPromotion::Instance();
    if (!holder) return;
    holder->DisplayCreated();
    created_ = true;
    listAppID.clear();
    // Scores of 2, 0 and 1 give 0, 0, 2: the first app is twice as likely as the third, and one
    // with a score of 0 or less is not drawn.
    for (std::size_t i = 0; i < holder->listAppData.size(); ++i)
        for (std::int32_t n = 0; n < holder->listAppData[i].score; ++n) listAppID.push_back(static_cast<std::int32_t>(i));
}

void PromotionDisplay::onDestroy() {
    // Only a display that awake has reported is signed off, so the holder's two calls stay in
    // pairs.
    if (created_)
        if (GetAppPromotion* holder = GetAppPromotion::_instance.get()) holder->DisplayGone();
    created_ = false;
}

void PromotionDisplay::onEnable() {
    std::vector<AppPromotionData>* list = sharedList();
    if (!list || list->empty() || listAppID.empty()) return;
    currentDataIndex = listAppID[static_cast<std::size_t>(Random::range(0, static_cast<int>(listAppID.size())))];
    // The draw list dates from awake and the shared list may have changed since; an index out of
    // range falls back to the first app.
    if (currentDataIndex < 0 || static_cast<std::size_t>(currentDataIndex) >= list->size()) currentDataIndex = 0;
    SetupData(AppPromotionData((*list)[static_cast<std::size_t>(currentDataIndex)]));
    AfterPick();
}

void PromotionDisplay::update() {
    if (timeOutApp > 0) {
        timeOutApp -= Time::unscaledDeltaTime();
        return;
    }
    TimedOut();
    std::vector<AppPromotionData>* list = sharedList();
    if (list && list->size() > 1) Rotate();
}

// Needs at least two apps, which update checks, so that one is left to draw after the erase. With
// A, B, C and B shown, the draw is between A and C, and B then goes to the end. Appending there
// leaves the drawn index valid.
void PromotionDisplay::Rotate() {
    std::vector<AppPromotionData>& list = *sharedList();
    if (currentDataIndex < 0 || static_cast<std::size_t>(currentDataIndex) >= list.size()) currentDataIndex = 0;
    AppPromotionData removed = std::move(list[static_cast<std::size_t>(currentDataIndex)]);
    list.erase(list.begin() + currentDataIndex);
    currentDataIndex = Random::range(0, static_cast<int>(list.size()));
    // Copied before push_back, which may reallocate the list and would leave a reference dangling.
    AppPromotionData next = list[static_cast<std::size_t>(currentDataIndex)];
    list.push_back(std::move(removed));
    SetupData(next);
    AfterPick();
}

void PromotionDisplay::LoadPicture(PromotionCache::Kind kind, const std::string& url) {
    filePath = PromotionCache::PathOf(kind, appData.id).string();
    if (PromotionCache::IsCached(kind, appData.id))
        startRoutine(PictureFromCache(PromotionCache::UrlOf(kind, appData.id)));
    else
        startRoutine(PictureFromServer(url, kind, appData.id));
}

Routine PromotionDisplay::PictureFromCache(std::string url) {
    auto request = WebRequest::get(url, WebContent::Picture, WebLimits::picture());
    co_await WebRequest::untilDone(request);
    if (!request->succeeded()) {
        Logs::LogError(request->error());
        co_return;
    }
    if (ShowPicture(request->picture())) PictureShown();
}

// The arguments are the routine's own copies, so the bytes are stored under the app the fetch was
// started for, even when a rotation has changed appData meanwhile.
Routine PromotionDisplay::PictureFromServer(std::string url, PromotionCache::Kind kind, std::string id) {
    auto request = WebRequest::get(url, WebContent::Picture, WebLimits::picture());
    co_await WebRequest::untilDone(request);
    if (!request->succeeded()) {
        Logs::LogFormat("The picture {} did not come: {}", url, request->error());
        co_return;
    }
    std::string error;
    // A failed write costs only the cache: the picture is still shown from memory.
    if (!PromotionCache::Store(kind, id, request->bytes(), error)) Logs::LogWarning(error);
    if (ShowPicture(request->picture())) PictureShown();
}

// False, and so no PictureShown, when the icon is gone, the picture is empty or setPicture refuses
// it.
bool PromotionDisplay::ShowPicture(const Picture& picture) {
    RawImage* image = icon.get();
    if (!image || picture.empty()) return false;
    return image->setPicture(picture.width, picture.height, picture.rgba);
}

void PromotionDisplay::OpenLink(const char* clickEvent) {
    SendEvent(clickEvent);
    UrlOpener::open(appData.link);
}

void PromotionDisplay::SendEvent(const char* prefix) const {
    AnalyticsSdk::logEvent(std::string(prefix) + appData.UnderscoredName(), {});
}

}  // namespace gemhop
