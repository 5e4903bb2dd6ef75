// Keyboard and gamepad use of buttons: the focus moves with the arrows and the d-pad, Enter
// and pad A press, a dialog's own navigator keeps the keys while it is open, and the focus
// follows a view that slides away.
#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gemhop::platform;
using namespace gemhop::testing;

namespace {

// A row of three buttons over a fourth one, and a dialog (inactive) with two buttons of its own.
class Focus : public ::testing::Test {
protected:
    Harness h;
    Object* screen = nullptr;
    Object* dialog = nullptr;
    FocusNavigator* nav = nullptr;
    FocusNavigator* dialogNav = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *below = nullptr, *yes = nullptr, *no = nullptr;
    std::vector<std::string> clicks;

    Button* button(const char* name, Object* parent, Vec2 position) {
        auto* bt = makeImage(h.scene(), name, parent, {0.5f, 0.5f}, position, {30, 16})->object().addComponent<Button>();
        std::string n = name;
        bt->addClickListener([this, n] { clicks.push_back(n); });
        return bt;
    }

    void SetUp() override {
        h.buildScene("focus", [&](Scene& s) {
            screen = makeCanvas(s, "Screen");
            a = button("A", screen, {-60, 20});
            b = button("B", screen, {0, 24});
            c = button("C", screen, {60, 20});
            below = button("Below", screen, {10, -40});
            nav = screen->addComponent<FocusNavigator>();
            nav->firstSelected = b;
            dialog = makeRect(s, "Dialog", screen, {0.5f, 0.5f}, {0, 0}, {120, 60});
            yes = button("Yes", dialog, {-30, 0});
            no = button("No", dialog, {30, 0});
            dialogNav = dialog->addComponent<FocusNavigator>();
            dialogNav->firstSelected = no;
            dialog->setActive(false);
        });
        h.step();
    }
    void tap(Key k) {
        h.tapKey(k);
        h.step(2);
    }
    std::string focused(FocusNavigator* n) const {
        return n->focused ? n->focused->object().name() : std::string("<none>");
    }
};

TEST_F(Focus, ArrowsMoveAVisibleFocusAndEnterPresses) {
    EXPECT_FALSE(nav->focusVisible);
    tap(Key::Right);  // the first key shows where the focus starts
    EXPECT_TRUE(nav->focusVisible);
    EXPECT_EQ(focused(nav), "B");
    Rect frame;
    ASSERT_TRUE(nav->frameRect(frame));
    EXPECT_GT(frame.w, 30.0f);

    struct Step {
        Key key;
        const char* then;
    };
    for (Step step : {Step{Key::Right, "C"}, Step{Key::Right, "C"}, Step{Key::PadLeft, "B"}, Step{Key::Left, "A"},
                      Step{Key::Down, "Below"}, Step{Key::PadUp, "B"}}) {
        tap(step.key);
        EXPECT_EQ(focused(nav), step.then) << keyName(step.key);
    }
    // Enter holds the button down while it is down and clicks when it comes up
    h.keyDown(Key::Enter);
    h.step();
    EXPECT_TRUE(b->held());
    EXPECT_TRUE(clicks.empty());
    h.keyUp(Key::Enter);
    h.step();
    EXPECT_FALSE(b->held());
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    tap(Key::PadA);
    EXPECT_EQ(clicks.size(), 2u);

    // touching the screen puts the frame away; the next key brings it back where it was
    h.touchDown(0, {5, 5});
    h.step();
    h.touchUp(0, {5, 5});
    h.step();
    EXPECT_FALSE(nav->focusVisible);
    EXPECT_FALSE(nav->frameRect(frame));
    tap(Key::Left);
    EXPECT_EQ(focused(nav), "B");
    EXPECT_TRUE(nav->focusVisible);
}

TEST_F(Focus, EnterWithoutAFocusPressesTheFirstButtonAndUnusableButtonsAreSkipped) {
    tap(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    c->interactable = false;
    tap(Key::Right);
    tap(Key::Right);
    EXPECT_EQ(focused(nav), "B");  // nothing usable further right
    a->object().setActive(false);
    tap(Key::Left);
    EXPECT_EQ(focused(nav), "B");
}

TEST_F(Focus, AnOpenDialogKeepsTheKeysUntilItCloses) {
    tap(Key::Right);
    ASSERT_EQ(focused(nav), "B");
    dialog->setActive(true);
    h.step();
    EXPECT_EQ(FocusNavigator::top(), dialogNav);
    tap(Key::Down);
    EXPECT_EQ(focused(dialogNav), "No");
    tap(Key::Left);
    EXPECT_EQ(focused(dialogNav), "Yes");
    EXPECT_EQ(focused(nav), "B");  // the screen below did not move
    tap(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"Yes"});
    dialog->setActive(false);
    h.step();
    EXPECT_EQ(FocusNavigator::top(), nav);
    tap(Key::Right);
    EXPECT_EQ(focused(nav), "C");
}

TEST_F(Focus, TheFocusFollowsAViewThatSlidesAwayToTheButtonArrivingInItsPlace) {
    // C slides off the canvas to the left while a new button slides in to where C was
    Button* arriving = button("Arriving", screen, {260, 20});
    h.step();
    tap(Key::Right);
    tap(Key::Right);
    ASSERT_EQ(focused(nav), "C");
    for (int i = 1; i <= 20; ++i) {
        c->transform().setLocalPosition({-20.0f * static_cast<float>(i), 0, 0});
        arriving->transform().setLocalPosition({-10.0f * static_cast<float>(i), 0, 0});
        h.step();
    }
    EXPECT_EQ(focused(nav), "Arriving");
    tap(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"Arriving"});
}

}  // namespace
