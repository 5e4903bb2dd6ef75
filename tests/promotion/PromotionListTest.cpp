// The promotion list read from the store, the installed apps left out of it, and the icons
// fetched into the cache for every app.
#include "PromotionScene.h"

#include "platform/sdk/AndroidSystemClasses.h"

#include <gtest/gtest.h>

namespace gemhop {
namespace {

using namespace gemhop::testing;
using nlohmann::json;

// Keeps the list's order, so one comparison checks both which apps were taken and their sequence.
std::vector<std::string> idsOf(const std::vector<AppPromotionData>& list) {
    std::vector<std::string> ids;
    for (auto& a : list) ids.push_back(a.id);
    return ids;
}

// Entries and texts the list must take, or skip, without stopping the game.
TEST(PromotionList, ReadsGoodEntriesAndSkipsBrokenOnes) {
    PromotionScene s;
    // A complete entry for each case to alter in one respect. The empty image is accepted: the key
    // must be present, but its text may be empty.
    auto base = [](const char* id) {
        return json{{"id", id}, {"name", "N"}, {"package", std::string("p.") + id}, {"link", "https://x"}, {"image", ""}, {"score", 1}};
    };
    json list = json::array();
    list.push_back(base("plain"));
    // A score may be a number or a text of digits, and a numeric id is turned into text, so 12 is
    // expected back as "12".
    json numberScore = base("number_score"), textScore = base("text_score"), numberId = base("x");
    numberScore["score"] = 5;
    textScore["score"] = "5";
    numberId["id"] = 12;
    json optional = base("optional");
    optional["full_image"] = "https://x/full.png";
    optional["video"] = "https://x/v.mp4";
    // An entry marked inactive still enters the full list.
    optional["active"] = false;
    list.push_back(numberScore);
    list.push_back(textScore);
    list.push_back(numberId);
    list.push_back(optional);
    // A float without a fraction counts as a whole score, so 2.0 gives 2, while 5.5 below is
    // refused.
    json whole = base("whole_float");
    whole["score"] = 2.0;
    list.push_back(whole);
    // Each pair spoils one field. The score 99999999999 is beyond the 32-bit limit of 2147483647,
    // and 1.1e25 is beyond 64 bits as well.
    for (auto [key, value] : {std::pair<const char*, json>{"score", 5.5}, {"score", "five"}, {"score", ""}, {"score", json()},
                              {"score", "99999999999"}, {"score", 1.1e25}, {"name", json::array()}, {"id", json::object()}}) {
        json bad = base("bad");
        bad[key] = value;
        list.push_back(bad);
    }
    // Dropping any one of these six keys rejects the entry; full_image, video and active may be
    // absent.
    for (const char* required : {"id", "name", "package", "link", "image", "score"}) {
        json missing = base("missing");
        missing.erase(required);
        list.push_back(missing);
    }
    list.push_back("not an object");
    list.push_back(7);

    GetAppPromotion* holder = GetAppPromotion::Instance();
    holder->ConvertDataToAppData(list.dump());
    // Of the 22 elements, the 8 bad, 6 incomplete and 2 non-object ones are skipped one by one,
    // and the 6 good ones keep their order.
    EXPECT_EQ(idsOf(holder->listAppDataFull),
              (std::vector<std::string>{"plain", "number_score", "text_score", "12", "optional", "whole_float"}));
    const auto& full = holder->listAppDataFull;
    EXPECT_EQ(full[1].score, 5);
    EXPECT_EQ(full[2].score, 5);
    EXPECT_EQ(full[5].score, 2);
    EXPECT_EQ(full[0].fullImage, "");
    EXPECT_EQ(full[0].video, "");
    EXPECT_EQ(full[4].fullImage, "https://x/full.png");
    EXPECT_EQ(full[4].video, "https://x/v.mp4");

    // The first text meets the six apps read above, so unreadable input has to empty both lists
    // instead of leaving the old ones. Valid JSON that is not an array is treated the same way.
    for (const char* text : {"not json at all", "{\"id\": \"a\"}", "42", "null", "[1, 2"}) {
        holder->ConvertDataToAppData(text);
        EXPECT_TRUE(holder->listAppDataFull.empty()) << text;
        EXPECT_TRUE(holder->listAppData.empty()) << text;
    }
}

TEST(PromotionList, LeavesInstalledAppsOutAndFetchesEveryIcon) {
    LoopbackServer server;
    PromotionScene s;
    platform::AndroidSettings android;
    // Matches app "b", since appJson builds each package as "com.example." plus the id. It is
    // installed before the lists are read, which is when the filter applies.
    android.installedPackages = {"com.example.b"};
    platform::AndroidSystemClasses::install(android);
    json list = json::array({appJson("a", 1, s.media), appJson("b", 1, s.media), appJson("c", 1, s.media)});
    for (auto& app : list) app["image"] = server.url("/icon.png");
    list[2]["image"] = server.url("/broken.png");
    // Replaces the empty list stored by the scene's constructor, and must come before
    // GetAppDataFromCache reads the store.
    DataManager::SetAppPromotionData(list.dump());

    GetAppPromotion* holder = GetAppPromotion::Instance();
    holder->GetAppDataFromCache();
    EXPECT_EQ(idsOf(holder->listAppDataFull), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(idsOf(holder->listAppData), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(PromotionCache::IsCached(PromotionCache::Kind::Icon, "a")) << "the lists come before any icon";
    s.h.step(3);
    EXPECT_TRUE(PromotionCache::IsCached(PromotionCache::Kind::Icon, "a"));
    EXPECT_TRUE(PromotionCache::IsCached(PromotionCache::Kind::Icon, "b")) << "installed apps' icons are fetched too";
    EXPECT_FALSE(PromotionCache::IsCached(PromotionCache::Kind::Icon, "c")) << "a broken picture is not cached";
    // Undoes the static install above, which the scene's destructor does not do, so later tests do
    // not see "b" as installed.
    platform::AndroidSystemClasses::uninstall();
}

TEST(PromotionList, AnEmptyTextChangesNothingAndFetchesNothing) {
    // With no argument the scene stores an empty JSON array, so the text read here is "[]".
    PromotionScene s;
    GetAppPromotion* holder = GetAppPromotion::Instance();
    holder->GetAppDataFromCache();
    s.h.step(2);
    EXPECT_TRUE(holder->listAppDataFull.empty());
    // The scene does not create this folder, so its absence after two frames shows that no icon
    // was written.
    EXPECT_FALSE(std::filesystem::exists(s.h.userDataDir() / "Apps"));
}

// Ids come from outside: whatever they hold, their files stay in the cache folder, and a
// successful fetch overwrites an icon cached before.
TEST(PromotionList, IconsStayInTheCacheWhateverTheirId) {
    PromotionScene s;
    std::filesystem::path apps = s.h.userDataDir() / "Apps";
    std::filesystem::create_directories(apps);
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before any fetch starts.
    std::ofstream(apps / "old.png") << "an older icon";
    json list = json::array();
    for (const char* id : {"../../escaped", "a/b", "/abs", "old"}) list.push_back(appJson(id, 1, s.media));
    // Converting the text is enough to start the icon fetches; the store is not involved here.
    GetAppPromotion::Instance()->ConvertDataToAppData(list.dump());
    s.h.step(3);
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(apps)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Slashes become %2F and a leading dot becomes %2E, while later dots stay: "../../escaped"
    // turns into "%2E.%2F..%2Fescaped". The exact list also rules out any extra file in the
    // folder.
    EXPECT_EQ(names, (std::vector<std::string>{"%2E.%2F..%2Fescaped.png", "%2Fabs.png", "a%2Fb.png", "old.png"}));
    // Where "../../escaped" would land if joined unencoded to the Apps folder: two levels up,
    // beside the user data folder.
    EXPECT_FALSE(std::filesystem::exists(s.h.userDataDir().parent_path() / "escaped.png"));
    std::ifstream in(apps / "old.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG file has these letters at bytes 1 to 3; the older text would give "n o" there.
    EXPECT_EQ(bytes.substr(1, 3), "PNG") << "overwritten by the new icon";
}

}  // namespace
}  // namespace gemhop
