// The game opens on its main menu; the level map holds its hundred level buttons; the sound
// setting outlives the program.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using apptest::readFile;
using apptest::RunFolder;
using apptest::runGame;

namespace {

// Starts the game headless, has it dump its scene as JSON and looks through the dump's objects for
// the expected components. componentsOfType counts over the whole scene, while component picks one
// by object path and type. The sound test depends on the order of its runs: the first changes the
// setting, and the second, on the same data folder, shows what was kept.
int componentsOfType(const nlohmann::json& dump, const std::string& type) {
    int n = 0;
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"])
            if (c["type"] == type) ++n;
    return n;
}

// Gives the first match, or null when no object at that path has the type. The pointer leads into
// dump, so the caller's document must outlive it and stay unchanged.
const nlohmann::json* component(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path)
            for (const auto& c : o["components"])
                if (c["type"] == type) return &c;
    return nullptr;
}

class StartScene : public RunFolder {};

TEST_F(StartScene, WithoutASceneTheGameOpensOnTheMainMenuAndTheMapHasAHundredLevelButtons) {
    auto run = runGame("--headless --frames 30 --dump " + path("menu.json") + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto menu = nlohmann::json::parse(readFile(path("menu.json")));
    EXPECT_EQ(menu["scene"]["name"], "0A");
    EXPECT_EQ(componentsOfType(menu, "MainMenuManager"), 1);

    run = runGame("--headless --scene 0B --frames 30 --dump " + path("map.json") + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto map = nlohmann::json::parse(readFile(path("map.json")));
    EXPECT_EQ(map["scene"]["name"], "0B");
    EXPECT_EQ(componentsOfType(map, "LevelSelectionManager"), 1);
    EXPECT_EQ(componentsOfType(map, "Level_Button"), 100);
}

TEST_F(StartScene, TheSoundSwitchIsKeptAcrossARestartOfTheProgram) {
    // the sound button of the menu, clicked once the intro is over
    std::ofstream(path("off.input")) << "100 touch 0 124 158 down\n102 touch 0 124 158 up\n";
    // 120 frames leave about 18 after the release at frame 102 for the click to take effect.
    auto run = runGame("--headless --frames 120 --input " + path("off.input") + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // No input this time, so a sound that is off can only come from the data folder.
    run = runGame("--headless --frames 10 --dump " + path("again.json") + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = nlohmann::json::parse(readFile(path("again.json")));
    auto* manager = component(dump, "GameManager", "GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ((*manager)["IsSoundEnabled"], false);
    auto* music = component(dump, "GameMusicManager", "GameMusicManager");
    ASSERT_NE(music, nullptr);
    // The music player has a flag of its own, so the kept setting must reach it as well as
    // GameManager.
    EXPECT_EQ((*music)["isMuted"], true);
    auto* button = component(dump, "MainMenu/SmallButtons/SoundButton", "Image");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["sprite"], "menu_sound_off");
}

TEST_F(StartScene, TheGalleryShowsEveryKindOfEnemyHazardAndBoss) {
    auto run = runGame("--headless --scene gallery --frames 60 --dump " + path("gallery.json") + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto gallery = nlohmann::json::parse(readFile(path("gallery.json")));
    // At least one of each, since a kind may appear more than once, as Shell does below.
    for (const char* kind : {"Penguin", "Rabbit", "Shroom", "Spiky", "Snail", "Jumpy", "Birdy", "BombBird",
                             "LoopingMonster", "Wasp", "Seahorse", "Spider", "Fishy", "Octopus", "Cannon", "Shell",
                             "UpDownFireball", "RotatingFireStick", "TubeTrap", "Spike", "Bubble", "Obstacle",
                             "KillMonsterBox"})
        EXPECT_GE(componentsOfType(gallery, kind), 1) << kind;
    // The cannon's bullets fly and come back through the row's own shredder.
    EXPECT_EQ(componentsOfType(gallery, "Shell"), 1 + 5);
    // The boss kinds share one Boss component, so they are counted together and not by name as
    // above.
    EXPECT_EQ(componentsOfType(gallery, "Boss"), 5) << "the five boss kinds";
}

}  // namespace
