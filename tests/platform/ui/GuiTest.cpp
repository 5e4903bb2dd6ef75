// The immediate-mode window: buttons, toggles, dragging, scrolling, and how its
// windows count as interface for touches.
#include "UiTestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiClient.h"
#include "platform/ui/Ui.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using namespace gemhop::testing;

namespace {

// A console-like window: a scrolling list, then Clear / Hide buttons and a Collapse toggle.
struct ConsoleWindow : GuiClient {
    RectI rect{20, 20, 344, 52};
    Vec2 scroll{};
    std::vector<std::string> lines;
    bool collapse = false;
    int clears = 0, hides = 0;
    void onGui(Gui& gui) override {
        rect = gui.window(123456, rect, "Console", [&](Gui& g) {
            g.beginScrollView(scroll, g.remainingHeight() - Gui::kRowHeight - Gui::kSpacing);
            for (auto& l : lines) g.label(l, {1, 1, 0, 1});
            g.endScrollView();
            g.beginHorizontal();
            if (g.button("Clear")) ++clears;
            if (g.button("Hide")) ++hides;
            collapse = g.toggle(collapse, "Collapse");
            g.endHorizontal();
        });
    }
};

class GuiWindow : public ::testing::Test {
protected:
    Harness h;
    ConsoleWindow console;
    void SetUp() override {
        h.buildScene("gui", [](Scene&) {});
        Gui::addClient(&console);
        h.step();
    }
    void TearDown() override { Gui::removeClient(&console); }
    void tap(Vec2 p) {
        h.touchDown(0, p);
        h.step();
        h.touchUp(0, p);
        h.step();
    }
    // The buttons' row sits at the bottom of the window: y = 20 + 52 - 3 - 12 = 57.
    static constexpr float kRowY = 62;
};

}  // namespace

TEST_F(GuiWindow, ButtonsClickOnceAndTheToggleFlips) {
    // "Clear" is 10 + its text wide, starting at the left padding (x = 23).
    tap({30, kRowY});
    EXPECT_EQ(console.clears, 1);
    EXPECT_EQ(console.hides, 0);
    int hideX = 23 + BitmapFont::builtin().measure("Clear") + 10 + Gui::kSpacing + 4;
    tap({static_cast<float>(hideX), kRowY});
    EXPECT_EQ(console.hides, 1);
    int toggleX = hideX - 4 + BitmapFont::builtin().measure("Hide") + 10 + Gui::kSpacing + 4;
    tap({static_cast<float>(toggleX), kRowY});
    EXPECT_TRUE(console.collapse);
    tap({static_cast<float>(toggleX), kRowY});
    EXPECT_FALSE(console.collapse);
    // Pressed on a button and released off it: no click.
    h.touchDown(0, {30, kRowY});
    h.step();
    h.touchUp(0, {200, 150});
    h.step();
    EXPECT_EQ(console.clears, 1);
}

TEST_F(GuiWindow, TheTitleBarDragsTheWindow) {
    h.touchDown(0, {100, 25});
    h.step();
    h.touchMove(0, {130, 65});
    h.step();
    EXPECT_EQ(console.rect, (RectI{50, 60, 344, 52}));
    h.touchUp(0, {130, 65});
    h.step();
    h.touchMove(0, {10, 10});
    h.step();
    EXPECT_EQ(console.rect, (RectI{50, 60, 344, 52}));
}

// Pressed where no control takes the press: beside the buttons, and on a list whose
// lines all fit (nothing to scroll).
TEST_F(GuiWindow, APressAnywhereNoControlTakesDragsTheWindow) {
    for (Vec2 at : {Vec2{300, kRowY}, Vec2{100, 40}}) {
        RectI before = console.rect;
        h.touchDown(0, at);
        h.step();
        h.touchMove(0, at + Vec2{-10, 5});
        h.step();
        EXPECT_EQ(console.rect, (RectI{before.x - 10, before.y + 5, 344, 52})) << at.x << "," << at.y;
        h.touchUp(0, at + Vec2{-10, 5});
        h.step();
    }
    EXPECT_EQ(console.clears, 0);
    // A press on a button is the button's.
    RectI before = console.rect;
    h.touchDown(0, {static_cast<float>(before.x + 10), static_cast<float>(before.y + 42)});
    h.step();
    h.touchMove(0, {static_cast<float>(before.x + 40), static_cast<float>(before.y + 42)});
    h.step();
    EXPECT_EQ(console.rect, before);
}

TEST_F(GuiWindow, TheListScrollsWithinItsContents) {
    for (int i = 0; i < 20; ++i) console.lines.push_back("message " + std::to_string(i));
    h.step();
    h.touchDown(0, {100, 40});
    h.step();
    h.touchMove(0, {100, 10});  // drag the contents up by 30 pixels
    h.step();
    EXPECT_FLOAT_EQ(console.scroll.y, 30);
    h.touchMove(0, {100, -500});  // far past the end: held at the last line
    h.step();
    // 20 lines of 10 pixels and 2 after each, in a view 21 pixels tall less a 2-pixel margin.
    EXPECT_FLOAT_EQ(console.scroll.y, 20 * 12 - 19);
    h.touchMove(0, {100, 900});
    h.step();
    EXPECT_FLOAT_EQ(console.scroll.y, 0);
    h.touchUp(0, {100, 900});
    h.step();
}

TEST_F(GuiWindow, WindowsCountAsInterfaceAndShieldWidgetsBelow) {
    Button* below = nullptr;
    h.buildScene("both", [&](Scene& s) {
        Object* canvas = makeCanvas(s, "Canvas", 100);
        below = makeImage(s, "Under", canvas, {0, 1}, {60, -40}, {80, 40})->object().addComponent<Button>();
    });
    h.step();
    EXPECT_TRUE(Ui::isOverWidget({200, 30}));   // the window, with nothing of the canvas there
    EXPECT_FALSE(Ui::isOverWidget({200, 150}));
    int clicks = 0;
    below->addClickListener([&] { ++clicks; });
    tap({60, 40});  // inside the window, over the button
    EXPECT_EQ(clicks, 0);
    Gui::removeClient(&console);
    h.step();
    EXPECT_FALSE(Ui::isOverWidget({200, 30}));
    tap({60, 40});
    EXPECT_EQ(clicks, 1);
}
