// The log console: what it records, collapse and clear, and the long press that
// opens it.
#include "LogCapture.h"
#include "framework/IngameConsole.h"
#include "platform/core/Engine.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <thread>
#include <vector>

using namespace gemhop;
using gemhop::platform::Log;
using gemhop::platform::LogType;
using gemhop::platform::Scene;
using gemhop::platform::Gui;
using gemhop::platform::RectI;
using gemhop::platform::Vec2;
using gemhop::testing::Harness;

namespace {

// Widgets cover the left half of the screen (x < 100).
class LeftHalfIsWidgets : public PointerOverWidgetTest {
public:
    // The finger's number is ignored and x = 100 already counts as free, so the default press at x
    // = 200 is off the widgets and one at x = 50 is on them.
    bool isOverWidget(int, Vec2 position) const override { return position.x < 100; }
};

class IngameConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.buildScene("t", [](Scene&) {});
        console = IngameConsole::Instance();
        ASSERT_NE(console, nullptr);
        // Replaces the console's widget check with the stub, so whether a press counts depends on
        // its x alone.
        console->widgetTest = &widgets;
        // Drops whatever was logged while the scene was built, so that indexes and sizes in the
        // tests start from zero.
        console->logs.clear();
    }

    // Goes through VisibleLogs, so the result follows the collapse setting, while console->logs
    // keeps the full record.
    std::vector<std::string> visibleMessages() const {
        std::vector<std::string> out;
        for (auto* entry : console->VisibleLogs()) out.push_back(entry->message);
        return out;
    }
    // Leaves the finger down after one frame, so the hold goes on through later steps until
    // release() is called.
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
    // Loading another scene must leave the same console alive, hence the comparison of pointers
    // and not just a check for null.
    h.buildScene("next", [](Scene&) {});
    EXPECT_EQ(IngameConsole::Instance(), console);
}

TEST_F(IngameConsoleTest, RecordsEveryLogMessageWhileEnabled) {
    // Has to stay directly above the first log call: the expected stack trace is built from this
    // number, and a line put between them would break the check.
    constexpr int kFirstLine = __LINE__ + 1;
    Log::info("one");
    Log::warning("two");
    Log::error("three");
    // A disabled console misses messages for good: "missed" is not added on enabling, so five
    // calls leave four entries.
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
    // Where it was logged stands in for a stack trace.
    EXPECT_EQ(console->logs[0].stackTrace, fmt::format("tests/framework/IngameConsoleTest.cpp:{}", kFirstLine));

    // The record's time is text with two decimals, so two seconds of stepping gives "2.00".
    h.stepSeconds(2);
    Log::info("later");
    EXPECT_EQ(console->logs.back().time, "2.00");
}

TEST_F(IngameConsoleTest, MessagesFromAnotherThreadArriveAtTheNextUpdate) {
    constexpr int kLine = __LINE__ + 1;
    std::thread worker([] { Log::info("from a {}", "worker"); });
    // Joining first means the message has certainly been logged, so the empty list below shows
    // that delivery waits for an update and is not just a matter of timing.
    worker.join();
    EXPECT_TRUE(console->logs.empty());
    h.step();
    ASSERT_EQ(console->logs.size(), 1u);
    EXPECT_EQ(console->logs[0].message, "from a worker");
    // The place recorded is the worker's own log call, not the update that delivered the message.
    EXPECT_EQ(console->logs[0].stackTrace, fmt::format("tests/framework/IngameConsoleTest.cpp:{}", kLine));
}

TEST_F(IngameConsoleTest, CollapseHidesOnlyRepeatsOfThePreviousMessage) {
    // Each message is compared with the one just before it, not with all earlier ones: a a a b a a
    // shrinks to a b a, and the second run of "a" still shows.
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
    // Yellow is checked by range, as its green and blue need not be exact, unlike the red and
    // white above.
    const platform::Color yellow = IngameConsole::logTypeColors.at(LogType::Warning);
    EXPECT_EQ(yellow.r, 1);
    EXPECT_GT(yellow.g, 0.9f);
    EXPECT_LT(yellow.b, 0.1f);
}

TEST_F(IngameConsoleTest, HoldingFiveSecondsOpensIt) {
    press();
    EXPECT_TRUE(console->holdToShow);
    // Stops short of the five seconds; the next 0.3 s brings the hold to about 5.1 s and past the
    // limit.
    h.stepSeconds(4.8);
    EXPECT_FALSE(console->show);
    h.stepSeconds(0.3);
    EXPECT_TRUE(console->show);
    // The pending hold ends when the window opens, although the finger is still down.
    EXPECT_FALSE(console->holdToShow);
    release();
    console->Hide();
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, APressOnAWidgetNeverOpensIt) {
    press({50, 100});
    EXPECT_FALSE(console->holdToShow);
    // Longer than the whole wait, so a hold started by mistake would have shown itself.
    h.stepSeconds(6);
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, ReleasingEarlyCancels) {
    press();
    h.stepSeconds(3);
    release();
    EXPECT_FALSE(console->holdToShow);
    // Six seconds after the press in all: a wait that outlived the release would have opened the
    // console by now.
    h.stepSeconds(3);
    EXPECT_FALSE(console->show);
}

TEST_F(IngameConsoleTest, ANewPressStartsANewFiveSecondWait) {
    // Measured from the first press, the second comes at 3.5 s and the first check at 5.5 s, when
    // a leftover wait would already have fired. Measured from the second press, the checks fall at
    // 2, 4.8 and 5.1 s, and just the last is past five.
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
    // Two seconds, the second finger's two frames and these three pass the limit counted from the
    // first press, but are only about three seconds from the second finger's touch.
    h.stepSeconds(3);
    EXPECT_TRUE(console->show);  // still five seconds from the first press
    release();
    // Closes the window again, so that the last check tests the quick tap and not the hold before
    // it.
    console->Hide();

    // Down and up within one frame.
    h.touchDown(0, {200, 100});
    h.touchUp(0, {200, 100});
    h.step();
    // The finger is already up when the frame is processed, so no hold begins.
    EXPECT_FALSE(console->holdToShow);
    h.stepSeconds(6);
    EXPECT_FALSE(console->show);
}

// The window itself, through the platform's immediate-mode interface.
class ConsoleWindowTest : public ::testing::Test {
protected:
    // Uses the console's own widget check, not the stub of the other fixture, and a black
    // background so that red or white pixels in the list area can be put down to the window.
    void SetUp() override {
        h.buildScene("t", [](Scene& s) {
            s.createObject("Main Camera")->addComponent<platform::Camera>()->backgroundColor = {0, 0, 0, 1};
        });
        console = IngameConsole::Instance();
        ASSERT_NE(console, nullptr);
        console->logs.clear();
    }
    // Down and up get a frame each; a press and release within a single frame could go unseen by
    // the controls.
    void tap(Vec2 p) {
        h.touchDown(0, p);
        h.step();
        h.touchUp(0, p);
        h.step();
    }
    // The middle of the row of buttons at the bottom of the window, `before` the texts
    // of the items to the left of the one wanted.
    Vec2 rowItem(std::initializer_list<const char*> before) const {
        const auto& font = platform::BitmapFont::builtin();
        int x = console->windowRect.x + Gui::kPadding + 4;
        // Each item takes its text's width plus 10 and the gap after it, so the caller must name
        // the items to the left in their drawn order: Clear, Hide, then the collapse toggle.
        for (const char* text : before) x += font.measure(text) + 10 + Gui::kSpacing;
        int y = console->windowRect.y + console->windowRect.h - Gui::kPadding - Gui::kRowHeight / 2;
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    // Pixels of exactly `colour` in the list area of the window in the last frame.
    int listPixels(int r, int g, int b) {
        // Draws a fresh frame first, so a message logged just before the call is already in the
        // pixels counted.
        h.step();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(h.engine().system<platform::RenderSystem>()->device()->readCanvas(rgba));
        const RectI w = console->windowRect;
        int count = 0;
        const int width = platform::Screen::width();
        // Leaves out the title bar and the bottom row of buttons, whose own text would otherwise
        // be counted with the messages.
        for (int y = w.y + Gui::kTitleHeight; y < w.bottom() - Gui::kPadding - Gui::kRowHeight; ++y)
            for (int x = w.x; x < w.right(); ++x) {
                // Rows follow one another from the top with four bytes to a pixel: at a width of
                // 400, the pixel x = 2, y = 1 starts at byte (400 + 2) * 4 = 1608.
                const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                if (p[0] == r && p[1] == g && p[2] == b) ++count;
            }
        return count;
    }

    Harness h;
    IngameConsole* console = nullptr;
};

TEST_F(ConsoleWindowTest, SitsInTheTopThirdOfTheScreen) {
    // The height gives up the 20 pixels of the top margin, so the lower edge falls at a third of
    // the screen: with a height of 300, 20 + (100 - 20) = 100.
    EXPECT_EQ(console->windowRect,
              (RectI{20, 20, platform::Screen::width() - 40, platform::Screen::height() / 3 - 20}));
}

TEST_F(ConsoleWindowTest, IsPartOfTheInterfaceOnlyWhileOpen) {
    h.step();
    const Vec2 inside{100, 30};
    EXPECT_FALSE(platform::Ui::isOverWidget(inside));
    console->Show();
    // The window joins the interface when a frame is run, so the check has to come after a step.
    h.step();
    EXPECT_TRUE(platform::Ui::isOverWidget(inside));
}

TEST_F(ConsoleWindowTest, ClearHideAndCollapseControls) {
    console->Show();
    Log::info("a");
    Log::info("a");
    h.step();
    tap(rowItem({"Clear", "Hide"}));
    EXPECT_TRUE(console->collapse);
    // With nothing to its left, the first item is Clear, which must empty the list and leave the
    // window open for the next tap.
    tap(rowItem({}));
    EXPECT_TRUE(console->logs.empty());
    EXPECT_TRUE(console->show);
    tap(rowItem({"Clear"}));
    EXPECT_FALSE(console->show);
    // Closed, the same place is no longer a control.
    console->collapse = false;
    tap(rowItem({"Clear", "Hide"}));
    EXPECT_FALSE(console->collapse);
}

TEST_F(ConsoleWindowTest, DraggingTheWindowAnywhereMovesIt) {
    console->logs.clear();  // the list fits: nothing to scroll, so the list drags too
    console->Show();
    h.step();
    // The title bar, then the middle of the (empty) list.
    for (Vec2 at : {Vec2{100, 25}, Vec2{150, 45}}) {
        // Read again on each turn, because the first drag has already shifted the window by (10,
        // 20).
        const RectI before = console->windowRect;
        h.touchDown(0, at);
        h.step();
        h.touchMove(0, at + Vec2{10, 20});
        h.step();
        // Released where the move ended, so the expected shift comes from the move alone.
        h.touchUp(0, at + Vec2{10, 20});
        h.step();
        EXPECT_EQ(console->windowRect, (RectI{before.x + 10, before.y + 20, before.w, before.h})) << at.x;
    }
}

TEST_F(ConsoleWindowTest, MessagesAreListedInTheirTypesColour) {
    console->Show();
    EXPECT_EQ(listPixels(255, 0, 0), 0);
    Log::error("broken");
    EXPECT_GT(listPixels(255, 0, 0), 0);
    console->Clear();
    EXPECT_EQ(listPixels(255, 0, 0), 0);
    // White may already be in the list area before any message is shown, so this test looks for an
    // increase; for red it can demand a count of zero.
    const int whiteBefore = listPixels(255, 255, 255);
    Log::info("fine");
    EXPECT_GT(listPixels(255, 255, 255), whiteBefore);
}

TEST_F(ConsoleWindowTest, APressOnARealWidgetDoesNotStartTheWait) {
    // An image that catches touches over the left half of the screen.
    platform::Object* canvas = h.scene().createObject("Canvas");
    canvas->addComponent<platform::Canvas>();
    platform::Object* panel = h.scene().createObject("Panel", canvas);
    auto* rect = panel->addComponent<platform::UiRect>();
    // Anchors from 0 to 0.5 across and 0 to 1 down, with no extra size, make the panel exactly the
    // left half of its canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {0, 0};
    panel->addComponent<platform::Image>();
    // Lets the new canvas go through a frame before it is touched.
    h.step();

    h.touchDown(0, {40, 150});
    h.step();
    EXPECT_FALSE(console->holdToShow);
    h.touchUp(0, {40, 150});
    h.step();
    // This point lies right of the panel, so the same console that ignored the first press must
    // accept this one.
    h.touchDown(0, {300, 150});
    h.step();
    EXPECT_TRUE(console->holdToShow);
}

// The game makes one console when it starts; the scenes do not carry copies, so going
// from the title to a level and back logs no duplicate.
TEST(IngameConsoleForRun, OneConsoleThroughEverySceneLoad) {
    Harness h;
    // In place before the console is created, so that a complaint from the first creation onwards
    // would be caught.
    fwtest::LogCapture log;
    IngameConsole* console = IngameConsole::CreateForRun(h.scene());
    ASSERT_NE(console, nullptr);
    // Each scene is loaded twice, so coming back to one already visited is covered as well as the
    // first visit.
    for (const char* scene : {"0A", "1", "0A", "1"}) {
        ASSERT_TRUE(h.loadScene(scene)) << scene;
        h.step();
        EXPECT_EQ(h.scene().findObjectsOfType<IngameConsole>(true).size(), 1u) << scene;
    }
    EXPECT_EQ(IngameConsole::Instance(), console);
    // Asking again for the run's console hands back the existing one and, as the next check shows,
    // logs no complaint about it.
    EXPECT_EQ(IngameConsole::CreateForRun(h.scene()), console);
    EXPECT_FALSE(log.contains("initialized multiple times"));
}

}  // namespace
