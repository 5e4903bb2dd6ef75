// The analytics SDK stand-in: the asynchronous dependency check, its task, and the records it
// writes; and the settings file that configures the stand-ins.
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/PlatformAnalytics.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/sdk/SdkTask.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

// A continuation registered before completion runs on whichever thread completes the task; one
// registered afterwards runs inside continueWith on the registering thread. Code that captures
// locals or touches main-thread state must allow for both.
TEST(SdkTask, AContinuationRunsOnceOnTheCompletingThreadOrAtOnceWhenLate) {
    SdkTask<int> early;
    std::atomic<int> runs = 0;
    std::thread::id ranOn;
    early.continueWith([&](const int& v) {
        EXPECT_EQ(v, 7);
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    // The second completion must change nothing: the continuation is not run again and the result
    // stays 7, not 8.
    std::thread worker([&] { early.complete(7); early.complete(8); });
    std::thread::id workerId = worker.get_id();
    // ranOn is a plain variable written by the worker, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, workerId);
    EXPECT_EQ(early.result(), 7);  // the first completion wins

    SdkTask<int> late;
    late.complete(3);
    late.continueWith([&](const int&) { ranOn = std::this_thread::get_id(); });
    // Until now ranOn held the worker's id, so finding this thread's id proves that the late
    // continuation ran before continueWith returned.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(late.waitFor(0));
}

TEST(AnalyticsSdk, TheDependencyCheckAnswersOnAWorkerAfterItsDelay) {
    // The configuration is shared by the whole process, which is why the tests that change it put
    // the defaults back at their end. The delay of 0.05 seconds leaves time to see the task
    // unfinished and to register a continuation before the answer.
    AnalyticsSdk::configure({0.05, DependencyStatus::UnavailableUpdating});
    auto task = AnalyticsSdk::checkAndFixDependenciesAsync();
    EXPECT_FALSE(task->completed());  // never on the caller's thread
    // It starts as true, so only a continuation that really ran on another thread can turn it
    // false.
    std::atomic<bool> onMain = true;
    auto mainThread = std::this_thread::get_id();
    task->continueWith([&](const DependencyStatus&) { onMain = std::this_thread::get_id() == mainThread; });
    ASSERT_TRUE(task->waitFor(5));
    // A wait on the task says nothing about its continuation having returned. The join does, and
    // has to come before onMain is read and before the captured locals go away.
    AnalyticsSdk::stopPendingChecks();  // joins the finished worker
    EXPECT_EQ(task->result(), DependencyStatus::UnavailableUpdating);
    EXPECT_FALSE(onMain);
    AnalyticsSdk::configure({});
}

TEST(AnalyticsSdk, AStoppedCheckNeverAnswers) {
    AnalyticsSdk::configure({30, DependencyStatus::Available});
    auto task = AnalyticsSdk::checkAndFixDependenciesAsync();
    bool answered = false;
    task->continueWith([&](const DependencyStatus&) { answered = true; });
    // The stop has to interrupt the 30 second wait and drop the answer: the task stays uncompleted
    // and its continuation never runs, so whoever waits on a stopped check gets nothing.
    AnalyticsSdk::stopPendingChecks();  // returns at once, not after 30 s
    EXPECT_FALSE(task->completed());
    EXPECT_FALSE(answered);
    AnalyticsSdk::configure({});
}

TEST(AnalyticsSdk, RecordsCarryTimeSessionChannelAndTheNameTextPairsInOrder) {
    auto dir = fs::temp_directory_path() / ("gemhop-sdk-" + std::to_string(std::random_device{}()));
    // The folder is not created here, so the log has to make it itself.
    auto log = std::make_shared<EventLog>(EventLog::Options{dir / "analytics.jsonl"});
    AnalyticsSdk::attachLog(log, "session-1");
    AnalyticsSdk::logEvent("level_finish", {{"level", "12"}, {"win", "False"}});
    AnalyticsSdk::setUserProperty("current_gems", "37");
    PlatformAnalytics::customEvent("LevelEnded", {{"level_no", 12}});
    // The local pointer still keeps the log alive, so its destructor has not run when the file is
    // read below. The test relies on the lines being in the file once detachLog returns.
    AnalyticsSdk::detachLog();
    AnalyticsSdk::logEvent("after_detach", {});  // no log: nothing written

    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    // Anchored at the start, so time and session must come first and in this order, with three
    // digits of milliseconds and a Z, as in 2024-01-02T03:04:05.678Z.
    std::regex prefix(R"(^\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","session":"session-1",)");
    for (auto& line : lines) EXPECT_TRUE(std::regex_search(line, prefix)) << line;
    // Parameters are written as an array of pairs, which keeps their order, and every value stays
    // text: "12" is quoted. The platform channel below writes an object instead, with 12 as a
    // number.
    EXPECT_NE(lines[0].find(R"("channel":"analytics","event":"level_finish","params":[["level","12"],["win","False"]]})"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("channel":"analytics","user_property":"current_gems","value":"37"})"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(R"("channel":"platform","event":"LevelEnded","values":{"level_no":12}})"), std::string::npos)
        << lines[2];
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(SdkSettings, ReadsEachKeyAndKeepsTheDefaultForWhatIsWrong) {
    auto s = SdkSettings::parse(R"({"analytics": {"dependencyDelay": 1.5, "dependencyStatus": "UnavailableMissing"},
        "android": {"simulateAndroid": true, "playServicesResult": 2, "installedPackages": ["com.a", "com.b"]}})",
                                "sdk.json");
    EXPECT_EQ(s.analytics.dependencyDelay, 1.5);
    EXPECT_EQ(s.analytics.dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(s.android.simulateAndroid);
    EXPECT_EQ(s.android.playServicesResult, 2);
    EXPECT_EQ(s.android.installedPackages, (std::vector<std::string>{"com.a", "com.b"}));

    struct Case {
        const char* text;
        const char* warning;  // a part of the message naming what was wrong
    };
    // Each text has one fault, so one warning is expected and every setting must be at its
    // default. In the last case the number 3 discards the whole list; "ok" is not kept.
    std::vector<Case> cases = {
        {"not json", "sdk.json: not a JSON object"},
        {"[1, 2]", "sdk.json: not a JSON object"},
        {R"({"analytics": 5})", "analytics must be an object"},
        {R"({"analytics": {"dependencyDelay": -1}})", "analytics.dependencyDelay must be a number from 0 to 60"},
        {R"({"analytics": {"dependencyDelay": "soon"}})", "analytics.dependencyDelay"},
        {R"({"analytics": {"dependencyStatus": "Maybe"}})", "analytics.dependencyStatus must be a dependency status"},
        {R"({"android": {"simulateAndroid": 1}})", "android.simulateAndroid must be true or false"},
        {R"({"android": {"playServicesResult": 1.5}})", "android.playServicesResult must be a whole number"},
        {R"({"android": {"installedPackages": ["ok", 3]}})", "android.installedPackages must be a list of texts"},
    };
    for (auto& c : cases) {
        std::vector<std::string> messages;
        int id = Log::addListener([&](LogType, std::string_view m) { messages.emplace_back(m); });
        auto got = SdkSettings::parse(c.text, "sdk.json");
        // The listener holds a reference to messages, which ends with this pass of the loop, so it
        // must be removed before then.
        Log::removeListener(id);
        EXPECT_EQ(got.analytics.dependencyDelay, 0) << c.text;
        EXPECT_EQ(got.analytics.dependencyStatus, DependencyStatus::Available) << c.text;
        EXPECT_FALSE(got.android.simulateAndroid) << c.text;
        EXPECT_EQ(got.android.playServicesResult, 0) << c.text;
        EXPECT_TRUE(got.android.installedPackages.empty()) << c.text;
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_NE(messages[0].find(c.warning), std::string::npos) << messages[0];
    }
}

TEST(SdkSettings, AMissingFileGivesTheDefaultsAndAFolderIsRefused) {
    auto dir = fs::temp_directory_path() / ("gemhop-sdk-" + std::to_string(std::random_device{}()));
    // A folder is created under the name of the settings file, so the path exists but cannot be
    // read as a file.
    fs::create_directories(dir / "sdk.json");
    std::vector<std::string> messages;
    int id = Log::addListener([&](LogType, std::string_view m) { messages.emplace_back(m); });
    auto missing = SdkSettings::read(dir / "absent.json");
    // Checked before the second read because both reads report to the same listener: a missing
    // file is normal and gives no warning, while a folder gives one.
    EXPECT_TRUE(messages.empty());
    auto folder = SdkSettings::read(dir / "sdk.json");
    Log::removeListener(id);
    EXPECT_EQ(folder.analytics.dependencyStatus, DependencyStatus::Available);
    EXPECT_FALSE(missing.android.simulateAndroid);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not a regular file"), std::string::npos) << messages[0];
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
