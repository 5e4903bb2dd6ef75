// The analytics of a whole run of the game: the event log a played level leaves in the data
// directory, what tools/analytics_report makes of it, and the stand-ins configured by sdk.json.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using apptest::readFile;
using apptest::runCommand;
using apptest::runGame;

class AnalyticsRun : public apptest::RunFolder {
protected:
    // The records of the run's event log; every line must be one.
    std::vector<nlohmann::json> records() {
        std::vector<nlohmann::json> out;
        std::istringstream log(readFile(path("data") + "/analytics.jsonl"));
        for (std::string line; std::getline(log, line);) {
            auto record = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(record.is_object()) << line;
            out.push_back(record);
        }
        return out;
    }
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> out;
        for (auto& r : records())
            if (r["channel"] == "analytics" && r.contains("event")) out.push_back(r["event"].get<std::string>());
        return out;
    }
};

// Level 1 with the player standing still: a monster or the clock ends the run, the revive
// offer passes unanswered and the game-over panel shows (whatever the level's layout).
const std::string kLostRun = " --headless --scene 1 --frames 16500";

TEST_F(AnalyticsRun, APlayedLevelLeavesItsEventsAndTheReportSumsThemUp) {
    auto run = runGame(kLostRun + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"level_start", "button_press", "level_finish"}));
    auto report = runCommand("python3 tools/analytics_report " + path("data"));
    ASSERT_EQ(report.exitCode, 0) << report.output;
    // level 1: one start, one finish, no win, one loss
    EXPECT_NE(report.output.find("  1           1         1     0       1"), std::string::npos) << report.output;
    EXPECT_NE(report.output.find("btn_revive_no        1"), std::string::npos) << report.output;
    EXPECT_NE(report.output.find("LevelStarted  level_no 1      1"), std::string::npos) << report.output;
}

TEST_F(AnalyticsRun, WithGooglePlayServicesMissingOnAndroidOnlyThePlatformsOwnEventsAreSent) {
    std::filesystem::create_directories(path("data"));
    std::ofstream(path("data") + "/sdk.json") << R"({"android": {"simulateAndroid": true, "playServicesResult": 1}})";
    auto run = runGame(kLostRun + dataDir() + " --dump " + path("dump.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(analyticsEvents().empty());
    int levelStarted = 0;
    for (auto& r : records()) levelStarted += r["channel"] == "platform" && r["event"] == "LevelStarted";
    EXPECT_EQ(levelStarted, 1);
    auto dump = nlohmann::json::parse(readFile(path("dump.json")));
    EXPECT_EQ(dump["sdk"]["android"]["platform"], "Android");
}

TEST_F(AnalyticsRun, AFailedDependencyCheckIsReportedOnceAndNothingIsSent) {
    std::filesystem::create_directories(path("data"));
    std::ofstream(path("data") + "/sdk.json") << R"({"analytics": {"dependencyStatus": "UnavailableInvalid"}})";
    auto run = runGame(kLostRun + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(analyticsEvents().empty());
    std::string line = "Could not resolve all Firebase dependencies: UnavailableInvalid";
    size_t first = run.output.find(line);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << run.output;
}

}  // namespace
