// The feed the desktop game fetches at start: what it stores, what it refuses, when the lists
// change, and the sample feed end to end in the menus.
#include "PromotionScene.h"

#include "promotion/PromotionFeed.h"

#include <gtest/gtest.h>

namespace gemhop {
namespace {

using namespace gemhop::testing;
using nlohmann::json;

const char* kFeedUrl = "https://feeds.example.com/promo/feed.json";

json app(const char* id, const char* image) {
    return {{"id", id}, {"name", id}, {"package", id}, {"link", "https://x"}, {"image", image}, {"score", 1}};
}

TEST(PromotionFeed, ReadsAppsAndSettingsAndRefusesTheRest) {
    PromotionFeed::Contents out;
    std::string why;
    json feed = {{"settings", {{"SHOW_CROSS", 1}, {"PERCENT_SHOW_START", 0.25}, {"PERCENT_SHOW_CROSS", 2},
                               {"SHOW_START_MAX", 1.5}, {"UNKNOWN", 1}}},
                 {"apps", json::array({app("relative", "pics/a.png"), app("rooted", "/a.png"),
                                       app("local", "file:///etc/passwd"), app("ftp", "ftp://x/a.png"),
                                       json{{"id", "no_image"}}})}};
    ASSERT_TRUE(PromotionFeed::Read(feed.dump(), kFeedUrl, out, why)) << why;
    ASSERT_EQ(out.apps.size(), 2u);
    EXPECT_EQ(out.apps[0]["image"], "https://feeds.example.com/promo/pics/a.png");
    EXPECT_EQ(out.apps[1]["image"], "https://feeds.example.com/a.png");
    EXPECT_EQ(out.settings, (json{{"SHOW_CROSS", 1}, {"PERCENT_SHOW_START", 0.25}}));

    // A feed read from a file may name files beside it.
    ASSERT_TRUE(PromotionFeed::Read(json::array({app("f", "pics/a.png")}).dump(), "file:///srv/feed.json", out, why));
    EXPECT_EQ(out.apps[0]["image"], "file:///srv/pics/a.png");

    for (const char* text : {"not json", "{\"apps\": {}}", "{\"settings\": {}}", "\"text\"", "3"}) {
        EXPECT_FALSE(PromotionFeed::Read(text, kFeedUrl, out, why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST(PromotionFeed, ComesFromTheCommandLineOrTheConfiguration) {
    PromotionFeed::SetOverrideUrl("");
    std::string fromConfig = PromotionFeed::FeedUrl(GEMHOP_DATA_DIR);
    EXPECT_EQ(fromConfig, platform::Url::fromPath(std::filesystem::path(GEMHOP_DATA_DIR) / "promotion" / "feed.json"));
    PromotionFeed::SetOverrideUrl("https://example.com/feed.json");
    EXPECT_EQ(PromotionFeed::FeedUrl(GEMHOP_DATA_DIR), "https://example.com/feed.json");
    PromotionFeed::SetOverrideUrl("");
    EXPECT_EQ(PromotionFeed::FeedUrl("/no/such/data"), "");
}

// A list stored while a display holds positions in the old one waits for the next scene's.
TEST(PromotionFeed, ANewListWaitsUntilNoDisplayReadsTheOldOne) {
    PromotionScene s(json::array({appJson("old1", 1, {}), appJson("old2", 1, {})}));
    s.widget->object().setActive(true);
    EXPECT_EQ(s.listIds(), (std::vector<std::string>{"old1", "old2"}));
    PromotionFeed::Contents fresh;
    fresh.apps = json::array({appJson("new", 1, {})});
    PromotionFeed::Store(fresh);
    EXPECT_EQ(DataManager::AppPromotionData(), fresh.apps.dump());
    EXPECT_EQ(s.list().size(), 2u) << "not under the widget's feet";
    s.h.scene().destroy(&s.widget->object());
    s.h.step();
    s.popup->object().setActive(true);
    EXPECT_EQ(s.listIds(), std::vector<std::string>{"new"});
    EXPECT_EQ(s.popup->appData.id, "new");
}

// The sample feed over a real server: fetched when the game starts, then stored with its
// settings; a feed from the web cannot make the game read local files.
TEST(PromotionFeed, FetchedOverHttpAndStored) {
    LoopbackServer server;
    json feed = {{"settings", {{"SHOW_CROSS", 1}, {"SHOW_START_MAX", 2}}},
                 {"apps", json::array({app("web", "icon.png"), app("sneaky", "file:///etc/hostname")})}};
    server.server().Get("/feed.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(feed.dump(), "application/json");
    });
    PromotionFeed::SetOverrideUrl(server.url("/feed.json"));
    Harness h;
    h.buildScene("start", [](platform::Scene& scene) {
        scene.createObject("GetAppPromotion")->addComponent<PromotionFeed>();
    });
    h.step(3);
    PromotionFeed::SetOverrideUrl("");
    json stored = json::parse(DataManager::AppPromotionData());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["image"], server.url("/icon.png"));
    EXPECT_EQ(DataManager::ShowCross(), 1);
    EXPECT_EQ(DataManager::ShowStartMax(), 2);
    GetAppPromotion* holder = GetAppPromotion::_instance.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->listAppDataFull.size(), 1u) << "no display yet: applied at once";
    h.step(3);
    EXPECT_TRUE(PromotionCache::IsCached(PromotionCache::Kind::Icon, "web"));
}

// The whole way with the sample feed: the first start stores it; a later one considers the
// popup in the menu (the run's first consideration: never), opens it on the level map with
// its picture, and the menu's corner widget plays a game's video once it is cached.
TEST(PromotionFeed, SampleFeedShowsThePopupAndTheWidgetOnALaterStart) {
    openAnalyticsGate();
    Context::hasShowCrossPromotion = false;
    PromotionFeed::SetOverrideUrl("");
    Harness h;
    ASSERT_TRUE(h.loadScene("0A"));
    h.stepSeconds(1);
    EXPECT_FALSE(DataManager::IsFirstTimePlay());
    EXPECT_EQ(DataManager::ShowCross(), 1);
    ASSERT_EQ(GetAppPromotion::Instance()->listAppDataFull.size(), 3u);

    // As at the next start of the app: the counters of a run start again.
    DataManager::SetShowStartCount(0);
    DataManager::SetCheckShowStartCount(0);
    ASSERT_TRUE(h.loadScene("0A"));
    h.stepSeconds(1);
    // find() sees only what is active.
    EXPECT_EQ(h.find("PromotionPopup/Popup"), nullptr) << "the run's first consideration never opens it";
    h.stepSeconds(3);
    auto* widget = h.get<AppPromotionController>("PromotionCorner/Widget");
    ASSERT_NE(widget, nullptr) << "the widget comes three seconds after the start";
    EXPECT_NE(h.find("PromotionCorner/Widget/Name"), nullptr) << "with its name";
    auto icons = sentEventNames(h);
    EXPECT_EQ(std::count_if(icons.begin(), icons.end(), [](auto& n) { return n.rfind("SHOW_CROSS_ICON", 0) == 0; }), 1);

    ASSERT_TRUE(h.loadScene("0B"));
    h.stepSeconds(1);
    EXPECT_NE(h.find("PromotionPopup/Popup"), nullptr) << "opened on the level map";
    EXPECT_NE(h.find("PromotionPopup/Popup/Panel/Picture"), nullptr) << "with its picture";
    EXPECT_TRUE(Context::hasShowCrossPromotion);
    auto names = sentEventNames(h);
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](auto& n) { return n.rfind("SHOW_POPUP", 0) == 0; }), 1);
}

}  // namespace
}  // namespace gemhop
