#pragma once
// The corner widget: a promoted app's icon with its name in yellow and, once the app's video
// is in the download cache, its video in place of the icon. "SHOW_CROSS" = 1 lets it show
// itself: the icon and name appear when the icon is in ("SHOW_CROSS_ICON" + the app's name
// to analytics) and a cached video shows its player ("SHOW_CROSS_VIDEO" + the name); with any
// other value the icon still loads and a cached video still plays, unseen. An app with a
// cached video stays ten seconds, else three, while a video not yet cached is downloaded for a
// later turn; a video that is not playing a second after it started (a broken file) hides its
// player and the app moves on after three more seconds. Touching the icon sends
// "CLICK_CROSS_ICON" + the name and opens the app's link; the close button shrinks the widget
// to nothing (it stays active and keeps rotating).
//
// Made of: what PromotionDisplay holds, the close button, the video player (on an object of
// its own, shown only while a video plays) and the cache path of the video. Life: created when
// LoadAppController activates it; stays for the scene.
#include "platform/core/Ref.h"
#include "promotion/PromotionDisplay.h"

#include <string>

namespace gemhop::platform {
class Button;
class VideoPlayer;
}  // namespace gemhop::platform

namespace gemhop {

class AppPromotionController : public PromotionDisplay {
public:
    static constexpr float kSecondsWithVideo = 10;
    static constexpr float kSecondsWithoutVideo = 3;
    static constexpr float kVideoCheckSeconds = 1;

    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::VideoPlayer> videoPlayer;
    std::string fileVideoPath;

    void SetupData(const AppPromotionData& data) override;
    void OnClick();
    void OnClickClose();
    void VideoErrorHandle(platform::VideoPlayer& source, const std::string& message);

    void awake() override;

protected:
    void PictureShown() override;
    void TimedOut() override;

private:
    platform::Routine VideoFromCache(std::string url);
    platform::Routine VideoFromServer(std::string url, std::string id);
    void SetPlayerShown(bool shown);
    int errorListener_ = 0;
};

}  // namespace gemhop
