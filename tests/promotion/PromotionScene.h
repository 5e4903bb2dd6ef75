#pragma once
// A small scene for the promotion's tests: the list held by GetAppPromotion, a start popup and
// a corner widget built in code with the widgets they drive, apps whose pictures and videos are
// files of a temporary folder (file URLs), and what was opened and sent.
#include "level/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/net/Url.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "progress/DataManager.h"
#include "promotion/AppPromotionController.h"
#include "promotion/GetAppPromotion.h"
#include "promotion/PanelPromotion.h"
#include "promotion/PromotionCache.h"
#include "support/AnalyticsLog.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gemhop::testing {

inline const std::filesystem::path kSampleVideo =
    std::filesystem::path(GEMHOP_DATA_DIR) / "promotion" / "videos" / "comet_courier.mp4";

// One app of the list as JSON, its pictures served from `folder` as file URLs.
inline nlohmann::json appJson(const std::string& id, int score, const std::filesystem::path& folder,
                              const std::string& name = "") {
    return {{"id", id},
            {"name", name.empty() ? "Game " + id : name},
            {"package", "com.example." + id},
            {"link", "https://example.com/" + id},
            {"image", platform::Url::fromPath(folder / "icon.png")},
            {"full_image", platform::Url::fromPath(folder / "full.png")},
            {"video", platform::Url::fromPath(folder / "video.mp4")},
            {"score", score}};
}

struct PromotionScene {
    Harness h;
    std::filesystem::path media;  // the "server": icon.png, full.png, video.mp4
    PanelPromotion* popup = nullptr;
    AppPromotionController* widget = nullptr;
    std::vector<std::string> opened;

    // Builds the scene with the popup and the widget inactive (activate them to start) after
    // storing `apps` as the promotion list.
    explicit PromotionScene(const nlohmann::json& apps = nlohmann::json::array(), int showCross = 1) {
        openAnalyticsGate();
        Context::hasShowCrossPromotion = false;
        media = h.userDataDir() / "media";
        std::filesystem::create_directories(media);
        std::ofstream(media / "icon.png", std::ios::binary) << LoopbackServer::smallPng();
        std::ofstream(media / "full.png", std::ios::binary) << LoopbackServer::smallPng();
        std::filesystem::copy_file(kSampleVideo, media / "video.mp4");
        platform::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        h.buildScene("promotion", [&](platform::Scene& s) {
            platform::Object* canvas = s.createObject("Canvas");
            canvas->addComponent<platform::Canvas>();
            platform::Object* p = s.createObject("Popup", canvas);
            p->setActive(false);
            popup = p->addComponent<PanelPromotion>();
            platform::Object* picture = s.createObject("Picture", p);
            picture->setActive(false);
            popup->button.reset(picture);
            popup->icon.reset(picture->addComponent<platform::RawImage>());
            popup->textName.reset(s.createObject("Name", p)->addComponent<platform::Text>());

            platform::Object* w = s.createObject("Widget", canvas);
            w->setActive(false);
            widget = w->addComponent<AppPromotionController>();
            platform::Object* group = s.createObject("IconGroup", w);
            group->setActive(false);
            widget->button.reset(group);
            widget->icon.reset(s.createObject("Icon", group)->addComponent<platform::RawImage>());
            platform::Object* name = s.createObject("Name", w);
            name->setActive(false);
            widget->textName.reset(name->addComponent<platform::Text>());
            widget->buttonClose.reset(s.createObject("Close", w)->addComponent<platform::Button>());
            platform::Object* video = s.createObject("Video", w);
            video->setActive(false);
            video->addComponent<platform::RawImage>();
            widget->videoPlayer.reset(video->addComponent<platform::VideoPlayer>());
        });
        DataManager::SetShowCross(showCross);
        DataManager::SetAppPromotionData(apps.dump());
    }
    ~PromotionScene() { platform::UrlOpener::setLauncher({}); }

    std::vector<AppPromotionData>& list() { return GetAppPromotion::Instance()->listAppData; }
    std::vector<std::string> listIds() {
        std::vector<std::string> ids;
        for (auto& a : list()) ids.push_back(a.id);
        return ids;
    }
    // Events whose names start with `prefix`.
    std::vector<std::string> events(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& name : sentEventNames(h))
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }
};

}  // namespace gemhop::testing
