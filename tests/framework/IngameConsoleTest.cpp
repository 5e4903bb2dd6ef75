// The log console: what it records, collapse and clear, and the long press that
// opens it.
#include "framework/IngameConsole.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace gemhop;
using gemhop::platform::Log;
using gemhop::platform::LogType;
using gemhop::platform::Scene;
using gemhop::platform::Vec2;
using gemhop::testing::Harness;

namespace {

// Widgets cover the left half of the screen (x < 100).
class LeftHalfIsWidgets : public PointerOverWidgetTest {
public:
    bool isOverWidget(int, Vec2 position) const override { return position.x < 100; }
};

class IngameConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.buildScene("t", [](Scene&) {});
        console = IngameConsole::Instance();
        ASSERT_NE(console, nullptr);
        console->widgetTest = &widgets;
        console->logs.clear();
    }

    std::vector<std::string> visibleMessages() const {
        std::vector<std::string> out;
        for (auto* entry : console->VisibleLogs()) out.push_back(entry->message);
        return out;
    }
    void press(Vec2 at = {200, 100}) {
        h.touchDown(0, at);
        h.step();
    }
    void release(Vec2 at = {200, 100}) {
        h.touchUp(0, at);
        h.step();
    }

    Harness h;
    LeftHalfIsWidgets widgets;
    IngameConsole* console = nullptr;
};

TEST_F(IngameConsoleTest, IsMadeOnFirstUseAndKeptAcrossLoads) {
    EXPECT_EQ(console->object().name(), "IngameConsole");
    EXPECT_TRUE(console->object().keptAcrossLoads());
    EXPECT_FALSE(console->show);
    h.buildScene("next", [](Scene&) {});
    EXPECT_EQ(IngameConsole::Instance(), console);
}

TEST_F(IngameConsoleTest, RecordsEveryLogMessageWhileEnabled) {
    Log::info("one");
    Log::warning("two");
    Log::error("three");
    console->setEnabled(false);
    Log::info("missed");
    console->setEnabled(true);
    Log::exception("four");
    ASSERT_EQ(console->logs.size(), 4u);
    EXPECT_EQ(console->logs[0].message, "one");
    EXPECT_EQ(console->logs[1].type, LogType::Warning);
    EXPECT_EQ(console->logs[2].type, LogType::Error);
    EXPECT_EQ(console->logs[3].message, "four");
    EXPECT_EQ(console->logs[3].type, LogType::Exception);
    EXPECT_EQ(console->logs[0].stackTrace, "");

    h.stepSeconds(2);
    Log::info("later");
    EXPECT_EQ(console->logs.back().time, "2.00");
}

TEST_F(IngameConsoleTest, MessagesFromAnotherThreadArriveAtTheNextUpdate) {
    std::thread worker([] { Log::info("from a worker"); });
    worker.join();
    EXPECT_TRUE(console->logs.empty());
    h.step();
    ASSERT_EQ(console->logs.size(), 1u);
    EXPECT_EQ(console->logs[0].message, "from a worker");
}

TEST_F(IngameConsoleTest, CollapseHidesOnlyRepeatsOfThePreviousMessage) {
    for (const char* m : {"a", "a", "a", "b", "a", "a"}) Log::info(m);
    EXPECT_EQ(visibleMessages().size(), 6u);
    console->collapse = true;
    EXPECT_EQ(visibleMessages(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(console->logs.size(), 6u);  // nothing is dropped from the record
}

TEST_F(IngameConsoleTest, ClearEmptiesTheListAndRecordingGoesOn) {
    Log::info("old");
    console->Clear();
    EXPECT_TRUE(console->logs.empty());
    EXPECT_TRUE(console->VisibleLogs().empty());
    Log::info("new");
    EXPECT_EQ(visibleMessages(), (std::vector<std::string>{"new"}));
}

TEST_F(IngameConsoleTest, TypeColours) {
    const platform::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(IngameConsole::logTypeColors.at(LogType::Assert), red);
    EXPECT_EQ(IngameConsole::logTypeColors.at(LogType::Error), red);
    EXPECT_EQ(IngameConsole::logTypeColors.at(LogType::Exception), red);
    EXPECT_EQ(IngameConsole::logTypeColors.at(LogType::Info), white);
    const platform::Color yellow = IngameConsole::logTypeColors.at(LogType::Warning);
    EXPECT_EQ(yellow.r, 1);
    EXPECT_GT(yellow.g, 0.9f);
    EXPECT_LT(yellow.b, 0.1f);
}

TEST_F(IngameConsoleTest, HoldingFiveSecondsOpensIt) {
    press();
    EXPECT_TRUE(console->holdToShow);
    h.stepSeconds(4.8);
    EXPECT_FALSE(console->show);
    h.stepSeconds(0.3);
    EXPECT_TRUE(console->show);
    EXPECT_FALSE(console->holdToShow);
    release();
    console->Hide();
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, APressOnAWidgetNeverOpensIt) {
    press({50, 100});
    EXPECT_FALSE(console->holdToShow);
    h.stepSeconds(6);
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, ReleasingEarlyCancels) {
    press();
    h.stepSeconds(3);
    release();
    EXPECT_FALSE(console->holdToShow);
    h.stepSeconds(3);
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, ANewPressStartsANewFiveSecondWait) {
    press();
    h.stepSeconds(3);
    release();
    h.stepSeconds(0.5);
    press();  // 3.5 s after the first press
    h.stepSeconds(2);
    EXPECT_FALSE(console->show);  // the first press's wait would have ended here
    h.stepSeconds(2.8);
    EXPECT_FALSE(console->show);
    h.stepSeconds(0.3);
    EXPECT_TRUE(console->show);
}

TEST_F(IngameConsoleTest, ASecondFingerDoesNotRestartTheWaitAndATapInOneFrameDoesNothing) {
    press();
    h.stepSeconds(2);
    h.touchDown(1, {300, 50});  // a second finger while the first is held
    h.step();
    h.touchUp(1, {300, 50});
    h.step();
    h.stepSeconds(3);
    EXPECT_TRUE(console->show);  // still five seconds from the first press
    release();
    console->Hide();

    // Down and up within one frame.
    h.touchDown(0, {200, 100});
    h.touchUp(0, {200, 100});
    h.step();
    EXPECT_FALSE(console->holdToShow);
    h.stepSeconds(6);
    EXPECT_FALSE(console->show);
}

}  // namespace
