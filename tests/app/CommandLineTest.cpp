// The game program's command line: headless runs, bad options, record, replay and dump.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using apptest::GameRun;
using apptest::readFile;
using apptest::runGame;

// Checks the game program from outside: a test builds an argument string, runs it through the
// shell, then judges the exit code, the merged output and the files left behind. Dumps, inputs and
// recordings sit in the test's own temporary folder, which is removed afterwards. State inside the
// game is seen only through the JSON written by --dump, so a dump is read once the run has ended.
class CommandLine : public apptest::RunFolder {};

TEST_F(CommandLine, HeadlessRunForAFixedNumberOfFramesExitsCleanly) {
    GameRun r = runGame("--headless --frames 120" + dataDir() + " --dump " + path("dump.json"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    auto dump = nlohmann::json::parse(readFile(path("dump.json")));
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["scene"]["name"], "0A");
    EXPECT_TRUE(dump.contains("store"));
    // Setup creates only the outer folder, so the run itself has to make both data and store.db.
    EXPECT_TRUE(fs::exists(path("data/store.db")));
}

TEST_F(CommandLine, BadOptionsAndValuesExitWithCodeTwoAndAMessage) {
    std::string scenes = std::string(GEMHOP_SOURCE_DIR) + "/data/scenes";
    // The shell splits these strings, so '' arrives as an empty argument, and a bare --frames is
    // followed by --data-dir rather than by the end of the line. 2147483648 is one past the
    // largest signed 32-bit number, 18446744073709551616 one past the largest unsigned 64-bit one.
    for (std::string args : std::vector<std::string>{"--no-such-option", "--frames", "--frames abc", "--frames -3", "--seed x",
                             "--frames 0", "--frames 2147483648", "--seed -5", "--seed 18446744073709551616",
                             "--input /no/such/file", "--headless --frames 1 --scene no-such-scene",
                             "--scene " + scenes + "/1", "--scene ../scenes/1", "--scene common_level",
                             "--promotion ftp://example.com/feed.json", "--promotion file:///tmp/%zz",
                             "--promotion file://elsewhere/feed.json", "--promotion ''"}) {
        GameRun r = runGame(args + dataDir());
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_FALSE(r.output.empty()) << args;
        EXPECT_LT(r.output.size(), 400u) << args << ": a plain message, not a page\n" << r.output;
    }
}

// --promotion takes a feed's URL or path; a feed named by path is fetched as a file URL and the
// popup's list comes from it.
TEST_F(CommandLine, APromotionFeedGivenByPathIsFetched) {
    std::string feed = path("feed.json");
    // The temporary stream closes at the end of this statement, so the feed is fully on disk
    // before the game starts.
    std::ofstream(feed) << R"([{"id": "cli", "name": "From The Command Line", "package": "p", "link": "https://x",
                               "image": "none.png", "score": 1}])";
    GameRun r = runGame("--headless --frames 10 --promotion " + feed + dataDir() + " --dump " + path("dump.json"));
    // Stops here on failure, since parsing a missing dump would throw and hide the run's output.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto dump = nlohmann::json::parse(readFile(path("dump.json")));
    // The store keeps the list as a string of JSON, hence the second parse.
    auto stored = nlohmann::json::parse(dump["store"]["APP_PROMOTION"].get<std::string>());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "From The Command Line");
    // The feed's relative image name is resolved against the feed's own folder.
    EXPECT_EQ(stored[0]["image"], "file://" + path("none.png"));
}

TEST_F(CommandLine, AMalformedInputFileNamesItsLine) {
    std::ofstream(path("bad.txt")) << "# fine\n10 key Space down\n11 key Nope down\n";
    GameRun r = runGame("--headless --frames 5 --input " + path("bad.txt") + dataDir());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad.txt: line 3: unknown key 'Nope'"), std::string::npos) << r.output;
}

TEST_F(CommandLine, ARecordedRunPlayedBackGivesTheSameDump) {
    // the test level: the character runs and jumps once play has started
    std::ofstream(path("in.txt")) << "150 key Right down\n200 key Space down\n\n# a comment\n214 key Space up  # let go\n"
                                     "240 touch 0 100 80 down\n242 touch 0 100 80 up\n260 key Right up\n";
    std::string common = " --headless --scene 1 --frames 300 --seed 7";
    // Separate data directories, d1 and d2, keep what the first run saved from reaching the
    // replay.
    GameRun first = runGame(common + " --input " + path("in.txt") + " --record " + path("rec.txt") + " --dump " +
                        path("a.json") + " --data-dir " + path("d1"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    GameRun replay = runGame(common + " --input " + path("rec.txt") + " --dump " + path("b.json") + " --data-dir " +
                         path("d2"));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    // Compared as text, so even a differently written number fails.
    EXPECT_EQ(readFile(path("a.json")), readFile(path("b.json")));
    std::string rec = readFile(path("rec.txt"));
    EXPECT_NE(rec.find("200 key Space down"), std::string::npos) << rec;
    EXPECT_NE(rec.find("240 touch 0 100 80 down"), std::string::npos) << rec;
    // the run did something worth comparing: the character left its start
    auto dump = nlohmann::json::parse(readFile(path("a.json")));
    // Stays 0 if no object has the path Player, which then fails the check below.
    float x = 0;
    for (auto& o : dump["objects"])
        if (o["path"] == "Player") x = o["position"][0].get<float>();
    EXPECT_GT(x, 8.0f);
}

}  // namespace
