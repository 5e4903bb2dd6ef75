// The start popup and the corner widget: the weighted first pick, the rotation, what each shows
// and when, the video, the links and the events.
#include "PromotionScene.h"

#include "platform/core/Transform.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace gemhop {
namespace {

using namespace gemhop::testing;
using nlohmann::json;

TEST(PromotionDisplay, FirstPickIsWeightedByScore) {
    PromotionScene s(json::array({appJson("five", 5, {}), appJson("three", 3, {}), appJson("two", 2, {}),
                                  appJson("zero", 0, {}), appJson("minus", -4, {})}));
    s.popup->object().setActive(true);
    EXPECT_EQ(s.popup->listAppID, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 2, 2}));
    std::map<std::string, int> picks;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        s.popup->object().setActive(false);
        s.popup->object().setActive(true);
        ++picks[s.popup->appData.id];
    }
    EXPECT_NEAR(picks["five"] / double(draws), 0.5, 0.04);
    EXPECT_NEAR(picks["three"] / double(draws), 0.3, 0.04);
    EXPECT_NEAR(picks["two"] / double(draws), 0.2, 0.04);
    EXPECT_EQ(picks.count("zero"), 0u);
    EXPECT_EQ(picks.count("minus"), 0u);
}

// Every few seconds the app shown goes to the end of the list and one of the others is shown:
// the popup keeps each for 5 s, the widget 3 s (no cached video).
TEST(PromotionDisplay, RotatesThroughTheListMovingEachShownAppToTheEnd) {
    for (bool isPopup : {true, false}) {
        PromotionScene s(json::array({appJson("a", 1, {}), appJson("b", 1, {}), appJson("c", 1, {}), appJson("d", 1, {})}));
        PromotionDisplay* display = isPopup ? static_cast<PromotionDisplay*>(s.popup) : s.widget;
        const float seconds = isPopup ? 5.0f : 3.0f;
        display->object().setActive(true);
        EXPECT_FLOAT_EQ(display->timeOutApp, seconds);
        std::set<std::string> seen;
        for (int turn = 0; turn < 6; ++turn) {
            std::string shown = display->appData.id;
            seen.insert(shown);
            EXPECT_EQ(s.list()[static_cast<size_t>(display->currentDataIndex)].id, shown);
            std::vector<std::string> before = s.listIds();
            int frames = 0;
            while (display->appData.id == shown && frames < 1000) {
                s.h.step();
                ++frames;
            }
            EXPECT_NEAR(frames, seconds * 60, 2) << "turn " << turn;
            std::vector<std::string> after = s.listIds();
            EXPECT_EQ(after.back(), shown) << "the app shown goes to the end";
            before.erase(std::find(before.begin(), before.end(), shown));
            after.pop_back();
            EXPECT_EQ(after, before) << "the others keep their order";
            EXPECT_FLOAT_EQ(display->timeOutApp, seconds);
        }
        EXPECT_GE(seen.size(), 3u);
    }
}

TEST(PromotionDisplay, OneAppNeverRotatesAndNoAppShowsNothing) {
    {
        PromotionScene one(json::array({appJson("only", 1, {})}));
        one.widget->object().setActive(true);
        one.h.stepSeconds(10);
        EXPECT_EQ(one.widget->appData.id, "only");
        EXPECT_EQ(one.listIds(), std::vector<std::string>{"only"});
    }
    PromotionScene none;
    none.popup->object().setActive(true);
    none.widget->object().setActive(true);
    none.h.stepSeconds(6);
    EXPECT_EQ(none.popup->appData.id, "");
    EXPECT_FALSE(none.popup->button->activeSelf());
    EXPECT_FALSE(none.widget->button->activeSelf());
    EXPECT_TRUE(none.events("SHOW").empty());
}

TEST(PromotionDisplay, PopupShowsItsPictureCachesItAndOpensTheLink) {
    PromotionScene s(json::array({appJson("sg2", 1, {}, "Super Game 2")}));
    s.list();  // read now, then point the picture at the media folder
    GetAppPromotion::Instance()->GetAppDataFromCache();
    s.list()[0].fullImage = platform::Url::fromPath(s.media / "full.png");
    s.popup->object().setActive(true);
    EXPECT_FALSE(s.popup->button->activeSelf()) << "hidden until the picture is in";
    s.h.step(2);
    EXPECT_TRUE(s.popup->button->activeSelf());
    EXPECT_EQ(s.popup->textName->text, "Super Game 2");
    EXPECT_NE(s.popup->icon->currentTexture(), nullptr);
    EXPECT_TRUE(Context::hasShowCrossPromotion);
    EXPECT_TRUE(PromotionCache::IsCached(PromotionCache::Kind::FullImage, "sg2"));
    EXPECT_EQ(s.events("SHOW_POPUP"), std::vector<std::string>{"SHOW_POPUPSuper_Game_2"});
    s.popup->OnClick();
    EXPECT_EQ(s.events("CLICK_POPUP"), std::vector<std::string>{"CLICK_POPUPSuper_Game_2"});
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://example.com/sg2"});
    s.popup->Close();
    EXPECT_FALSE(s.popup->object().activeSelf());
}

// With "SHOW_CROSS" 1 the widget shows its icon and name; with 0 it loads the icon but shows
// nothing and sends nothing.
TEST(PromotionDisplay, WidgetShowsItselfOnlyWhenAllowed) {
    for (int showCross : {1, 0}) {
        PromotionScene s(json::array({appJson("sg2", 1, {}, "Super Game 2")}), showCross);
        GetAppPromotion::Instance()->GetAppDataFromCache();
        s.list()[0].image = platform::Url::fromPath(s.media / "icon.png");
        s.list()[0].video = "";
        s.widget->object().setActive(true);
        s.h.step(2);
        EXPECT_NE(s.widget->icon->currentTexture(), nullptr) << showCross;
        EXPECT_EQ(s.widget->textName->text, "<color=yellow>Super Game 2</color>");
        EXPECT_EQ(s.widget->button->activeSelf(), showCross == 1);
        EXPECT_EQ(s.widget->textName->object().activeSelf(), showCross == 1);
        EXPECT_EQ(s.events("SHOW_CROSS_ICON"),
                  showCross == 1 ? std::vector<std::string>{"SHOW_CROSS_ICONSuper_Game_2"} : std::vector<std::string>{});
        s.widget->OnClick();
        EXPECT_EQ(s.events("CLICK_CROSS_ICON"), std::vector<std::string>{"CLICK_CROSS_ICONSuper_Game_2"});
        EXPECT_EQ(s.opened.size(), 1u);
        s.widget->buttonClose->click();
        EXPECT_EQ(s.widget->object().transform().localScale().x, 0);
        EXPECT_TRUE(s.widget->object().activeSelf()) << "closing only shrinks it";
    }
}

// A video not yet cached is fetched for a later turn (the app stays 3 s); a cached one plays
// and keeps the app 10 s; a cached file that does not play hides the player after a second
// and the app moves on 3 s later.
TEST(PromotionDisplay, WidgetVideoTurns) {
    PromotionScene s(json::array({appJson("v", 1, {}, "Video Game")}));
    GetAppPromotion::Instance()->GetAppDataFromCache();
    s.list()[0].video = platform::Url::fromPath(s.media / "video.mp4");
    s.widget->object().setActive(true);
    EXPECT_FLOAT_EQ(s.widget->timeOutApp, 3);
    s.h.step(2);
    EXPECT_TRUE(PromotionCache::IsCached(PromotionCache::Kind::Video, "v"));
    EXPECT_FALSE(s.widget->videoPlayer->object().activeSelf()) << "not played on the turn that fetched it";

    s.widget->object().setActive(false);
    s.widget->object().setActive(true);
    EXPECT_FLOAT_EQ(s.widget->timeOutApp, 10);
    s.h.step(2);
    EXPECT_TRUE(s.widget->videoPlayer->object().activeSelf());
    EXPECT_FALSE(s.widget->button->activeSelf()) << "the video takes the icon's place";
    EXPECT_EQ(s.events("SHOW_CROSS_VIDEO"), std::vector<std::string>{"SHOW_CROSS_VIDEOVideo_Game"});
    s.h.stepSeconds(1.5);
    EXPECT_TRUE(s.widget->videoPlayer->isPlaying());
    EXPECT_GT(s.widget->videoPlayer->framesShown(), 10);
    EXPECT_GT(s.widget->timeOutApp, 7);

    // A broken file in the cache: hidden after the second's check, the app moves on 3 s later.
    std::ofstream(PromotionCache::PathOf(PromotionCache::Kind::Video, "v"), std::ios::trunc) << "not a video";
    s.widget->object().setActive(false);
    s.widget->object().setActive(true);
    s.h.step(3);
    EXPECT_FALSE(s.widget->videoPlayer->object().activeSelf()) << "its error hides the player";
    s.h.stepSeconds(1.1);
    EXPECT_FALSE(s.widget->videoPlayer->object().activeSelf());
    EXPECT_NEAR(s.widget->timeOutApp, 3, 0.25);
}

}  // namespace
}  // namespace gemhop
