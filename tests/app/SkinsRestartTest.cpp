// A skin bought on the level map is still owned when the game is started again: played by
// the program itself, with touches, then started a second time on the same data folder.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using apptest::readFile;
using apptest::RunFolder;
using apptest::runGame;

namespace {

class SkinsRestart : public RunFolder {};

nlohmann::json objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    return nullptr;
}

TEST_F(SkinsRestart, ABoughtSkinIsStillOwnedInTheNextRun) {
    {
        // the daily gift (collected), the skins button, then the bear's card
        std::ofstream taps(path("buy.input"));
        taps << "80 touch 0 192 150 down\n84 touch 0 192 150 up\n"
                "110 touch 0 366 17 down\n114 touch 0 366 17 up\n"
                "150 touch 0 218 106 down\n154 touch 0 218 106 up\n";
    }
    auto first = runGame("--headless --scene 0B --frames 170 --set gemsOwned=100 --input " + path("buy.input") +
                         " --dump " + path("first.json") + dataDir());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto bought = nlohmann::json::parse(readFile(path("first.json")));
    ASSERT_EQ(bought["store"].value("BearUnlocked", 0), 1) << "the bear was not bought: " << bought["store"].dump();

    {
        std::ofstream taps(path("look.input"));  // the skins panel, to see the bear's card
        taps << "20 touch 0 366 17 down\n24 touch 0 366 17 up\n";
    }
    auto second = runGame("--headless --scene 0B --frames 60 --input " + path("look.input") + " --dump " +
                          path("second.json") + dataDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto again = nlohmann::json::parse(readFile(path("second.json")));
    EXPECT_EQ(again["store"].value("BearUnlocked", 0), 1);
    EXPECT_EQ(again["store"].value("gemsOwned", 0), 100 + 10 - 80);
    EXPECT_EQ(again["store"].value("skinSelected", 0), 0) << "bought, not worn";
    auto card = objectAt(again, "OtherDialogsManager/SkinsPanel/Box/Skin3");
    ASSERT_FALSE(card.is_null());
    bool drawnOwned = false;
    for (const auto& c : card["components"])
        if (c["type"] == "Image") drawnOwned = c["sprite"] == "dlg_card";
    EXPECT_TRUE(drawnOwned) << "the card is drawn as owned";
}

}  // namespace
