#pragma once
// What the start popup and the corner widget share: one promoted app at a time from
// GetAppPromotion.listAppData, first picked at random weighted by score, then rotated through
// the list every few seconds; its picture from the download cache or, when not cached yet,
// from its URL (then kept in the cache); and its link opened when touched.
//
// Made of: the app shown (appData) and its position in the list (currentDataIndex), the draw
// list of the first pick (listAppID: each position repeated `score` times), the time left
// before the next rotation (timeOutApp, real seconds), and the widgets: `button` (the
// clickable group, shown once a picture is in), `icon` (where the picture goes) and
// `textName` (the app's name).
//
// Life: created with its object (fills listAppID from the list as it is then); each time it
// becomes active it makes its first pick; every frame while active it counts timeOutApp down
// and, at 0 with more than one app, moves the app shown to the end of the list and shows
// another one drawn from the rest. Picture fetches run as routines; one finishing after a
// rotation applies to the display as it is by then.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/AppPromotionData.h"
#include "promotion/PromotionCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::platform {
struct Picture;
class RawImage;
class Text;
class Object;
}  // namespace gemhop::platform

namespace gemhop {

class PromotionDisplay : public platform::Component {
public:
    AppPromotionData appData;
    std::string dataPath;
    platform::Ref<platform::Object> button;
    platform::Ref<platform::RawImage> icon;
    platform::Ref<platform::Text> textName;
    std::string filePath;
    float timeOutApp = 0;
    std::int32_t currentDataIndex = 0;
    std::vector<std::int32_t> listAppID;

    virtual void SetupData(const AppPromotionData& data) = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

protected:
    // After the first pick's and every rotation's SetupData.
    virtual void AfterPick() {}
    // Every frame in which timeOutApp has run out (before a rotation, if any).
    virtual void TimedOut() {}
    // The picture of `kind` is on `icon`.
    virtual void PictureShown() = 0;

    // Shows the picture of the current app: from the cache if there, else fetched from `url`
    // and written to the cache.
    void LoadPicture(PromotionCache::Kind kind, const std::string& url);
    // The app's link, opened with the desktop's handler; the event is sent first.
    void OpenLink(const char* clickEvent);
    // Sends `prefix` followed by the app's underscored name to the analytics SDK.
    void SendEvent(const char* prefix) const;

private:
    platform::Routine PictureFromCache(std::string url);
    platform::Routine PictureFromServer(std::string url, PromotionCache::Kind kind, std::string id);
    bool ShowPicture(const platform::Picture& picture);
    void Rotate();
    bool created_ = false;
};

}  // namespace gemhop
