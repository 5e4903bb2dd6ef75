/*
 * Runs the corner widget for one app at a time. SetupData takes the app, chooses how long it stays
 * and starts either playback from the cache or a download for later, then loads the icon in both
 * cases. The video work runs in routines that outlast the call, so they look up the player again
 * after each wait. Whether anything is made visible depends on DataManager::ShowCross(), while
 * loading and playing do not.
 */
#include "promotion/AppPromotionController.h"

#include "framework/Logs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "progress/DataManager.h"

namespace gemhop {

using namespace gemhop::platform;

GEMHOP_COMPONENT(AppPromotionController, PromotionDisplay) {
    t.field("buttonClose", &AppPromotionController::buttonClose);
    t.field("videoPlayer", &AppPromotionController::videoPlayer);
    t.field("fileVideoPath", &AppPromotionController::fileVideoPath);
    t.operation("OnClick", &AppPromotionController::OnClick);
    t.operation("OnClickClose", &AppPromotionController::OnClickClose);
}

void AppPromotionController::awake() {
    PromotionDisplay::awake();
    if (Button* close = buttonClose.get()) close->addClickListener([this] { OnClickClose(); });
    // The returned listener id is kept because VideoErrorHandle needs it to remove the listener.
    if (VideoPlayer* player = videoPlayer.get())
        errorListener_ = player->addErrorListener(
            [this](VideoPlayer& source, const std::string& message) { VideoErrorHandle(source, message); });
}

void AppPromotionController::SetupData(const AppPromotionData& data) {
    appData = data;
    if (Text* label = textName.get()) label->setText("<color=yellow>" + appData.name + "</color>");
    // The path is set whether or not the file exists yet; the IsCached test below decides what
    // happens.
    fileVideoPath = PromotionCache::PathOf(PromotionCache::Kind::Video, appData.id).string();
    if (PromotionCache::IsCached(PromotionCache::Kind::Video, appData.id)) {
        timeOutApp = kSecondsWithVideo;
        startRoutine(VideoFromCache(PromotionCache::UrlOf(PromotionCache::Kind::Video, appData.id)));
    } else {
        timeOutApp = kSecondsWithoutVideo;
        // Without a video address there is nothing to fetch, and the app just gets the three
        // seconds.
        if (!appData.video.empty()) startRoutine(VideoFromServer(appData.video, appData.id));
    }
    LoadPicture(PromotionCache::Kind::Icon, appData.image);
}

void AppPromotionController::PictureShown() {
    // Returning before SendEvent means that an icon that stays hidden is not reported as shown.
    if (DataManager::ShowCross() != 1) return;
    if (Text* label = textName.get()) label->object().setActive(true);
    if (Object* group = button.get()) group->setActive(true);
    SendEvent("SHOW_CROSS_ICON");
}

void AppPromotionController::TimedOut() { SetPlayerShown(false); }

// The cached file is first read like any cached picture, so a file that cannot be read at all
// is reported the same way; the player then opens it by its URL.
Routine AppPromotionController::VideoFromCache(std::string url) {
    auto request = WebRequest::get(url, WebContent::Bytes, WebLimits::video());
    co_await WebRequest::untilDone(request);
    // A failed read does not end the routine: it goes on to the check below, which finds nothing
    // playing and shortens the app's stay.
    if (!request->succeeded()) {
        Logs::LogError(request->error());
    } else if (VideoPlayer* player = videoPlayer.get()) {
        if (DataManager::ShowCross() == 1) {
            // The icon group gives way to the video, so the two are not shown together from here.
            if (Object* group = button.get()) group->setActive(false);
            SetPlayerShown(true);
            SendEvent("SHOW_CROSS_VIDEO");
        }
        player->url = url;
        player->Prepare();
        player->Play();
    }
    co_await WaitForSecondsRealtime{kVideoCheckSeconds};
    // A player that has gone during the wait counts as not playing. In either case the ten seconds
    // granted in SetupData are replaced by three, counted from this moment as the new value of
    // timeOutApp.
    VideoPlayer* player = videoPlayer.get();
    if (!player || !player->isPlaying()) {
        SetPlayerShown(false);
        timeOutApp = kSecondsWithoutVideo;
    }
}

// Only fills the cache and does not start playback, so the video can appear when SetupData next
// meets this app. Both strings are taken by value and live in the routine: appData may already
// describe another app when the download ends, and the file must still be stored under the id it
// was fetched for.
Routine AppPromotionController::VideoFromServer(std::string url, std::string id) {
    auto request = WebRequest::get(url, WebContent::Bytes, WebLimits::video());
    co_await WebRequest::untilDone(request);
    if (!request->succeeded()) {
        Logs::LogErrorFormat("The video {} did not come: {}", url, request->error());
        co_return;
    }
    Logs::LogError("Download video done");
    std::string error;
    if (!PromotionCache::Store(PromotionCache::Kind::Video, id, request->bytes(), error)) Logs::LogError(error);
}

void AppPromotionController::SetPlayerShown(bool shown) {
    if (VideoPlayer* player = videoPlayer.get()) player->object().setActive(shown);
}

// Hides the object of the player that reported the error and drops the listener, so the handler
// runs for the first error. Later failures are left to the playing check in VideoFromCache.
void AppPromotionController::VideoErrorHandle(VideoPlayer& source, const std::string& message) {
    Logs::LogWarningFormat("The promotion video stops: {}", message);
    source.object().setActive(false);
    source.removeErrorListener(errorListener_);
    errorListener_ = 0;
}

void AppPromotionController::OnClick() { OpenLink("CLICK_CROSS_ICON"); }

void AppPromotionController::OnClickClose() { object().transform().setLocalScale({0, 0, 0}); }

}  // namespace gemhop
