// Buttons and sliders under touches: clicks, presses and releases of on-screen
// controls with several fingers, interactable and canvas groups, bindings from data.
#include "UiTestKit.h"
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using namespace gemhop::testing;

namespace {

// Records the operations the bindings call.
class Receiver : public Component {
public:
    // One list for every operation, so a test can check the order of calls across different
    // operations and not only that each one happened.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Take(int v) { calls.push_back("Take " + std::to_string(v)); }
    // The value is logged as whole percent, cut off and not rounded. The values used here (0.5,
    // 0.75 and 1) are exact in a float, so they give 50, 75 and 100; a value that is not exact
    // could come out one lower.
    void Level(float v) { calls.push_back("Level " + std::to_string(static_cast<int>(v * 100))); }
    void Name(std::string v) { calls.push_back("Name " + v); }
};

}  // namespace

// Registers the type and its operations under the strings that the JSON below uses. A binding
// finds its operation through this table, so a renamed string here breaks the documents in the
// binding tests, and a name left out, such as "Pong", is an error when the data is loaded.
GEMHOP_COMPONENT(Receiver, Component) {
    t.operation("Ping", &Receiver::Ping);
    t.operation("Take", &Receiver::Take);
    t.operation("Level", &Receiver::Level);
    t.operation("Name", &Receiver::Name);
}

namespace {

// Two on-screen controls (left and right halves of the bottom) and a button in the middle.
class Controls : public ::testing::Test {
protected:
    Harness h;
    // Plain pointers to components that belong to objects in the harness's scene. SetUp fills them
    // anew for each test, and they must not be used once that scene is gone.
    Button *left = nullptr, *jump = nullptr, *middle = nullptr;
    std::vector<std::string> log;

    // Builds the scene first and attaches the listeners afterwards, when all three pointers are
    // set. The three buttons write to one shared log, which is what lets a test check the order of
    // events between different buttons.
    void SetUp() override {
        h.buildScene("controls", [&](Scene& s) {
            Object* canvas = makeCanvas(s, "Canvas");
            // The arguments after the parent are anchor, offset from it, and size. Offsets count
            // upwards while touch points count downwards: on the 384 by 216 canvas, an offset of
            // 30 from the bottom edge is y = 216 - 30 = 186, and the jump control's offset of -30
            // from the right edge is x = 384 - 30 = 354.
            left = makeImage(s, "Left", canvas, {0, 0}, {30, 30}, {40, 40})->object().addComponent<Button>();
            jump = makeImage(s, "Jump", canvas, {1, 0}, {-30, 30}, {40, 40})->object().addComponent<Button>();
            middle = makeImage(s, "Middle", canvas, {0.5f, 0.5f}, {0, 0}, {60, 20})->object().addComponent<Button>();
        });
        for (auto [button, name] : {std::pair{left, "left"}, std::pair{jump, "jump"}, std::pair{middle, "middle"}}) {
            // A std::string copy that each listener captures by value, since the listeners run
            // long after this loop has ended.
            std::string n = name;
            button->addPressListener([this, n] { log.push_back(n + " press"); });
            button->addReleaseListener([this, n] { log.push_back(n + " release"); });
            button->addClickListener([this, n] { log.push_back(n + " click"); });
        }
    }
    // Canvas points: left control centre (30, 186), jump (354, 186), middle (192, 108).
    static constexpr Vec2 kLeft{30, 186}, kJump{354, 186}, kMiddle{192, 108}, kNowhere{192, 20};
    // Returns the log and leaves it empty, so each check sees only what happened since the last
    // one. A check that is removed therefore hands its entries on to the next.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

}  // namespace

// Three gestures on one button. Touches are followed by a step before their effect is checked,
// because the listeners are expected to have run by the end of that step.
TEST_F(Controls, AClickIsDownAndUpOnTheButton) {
    h.touchDown(0, kMiddle);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"middle press"}));
    EXPECT_TRUE(middle->held());
    h.touchUp(0, kMiddle);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"middle release", "middle click"}));
    EXPECT_FALSE(middle->held());

    // Released elsewhere: no click. Pressed elsewhere and released on it: nothing at all.
    h.touchDown(0, kMiddle);
    h.step();
    h.touchMove(0, kNowhere);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"middle press", "middle release"}));  // sliding off lets go
    // The finger comes back to the button it first pressed and is lifted there. Sliding off has
    // ended the gesture for good, so there is neither a second press nor a click.
    h.touchMove(0, kMiddle);
    h.step();
    h.touchUp(0, kMiddle);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{}));
    h.touchDown(0, kNowhere);
    h.step();
    h.touchMove(0, kMiddle);
    h.step();
    h.touchUp(0, kMiddle);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{}));
    // Counts over the whole test: of the three gestures, only the first one ended in a click.
    EXPECT_EQ(middle->clickCount(), 1);
}

// Each finger is tracked on its own: the second one can press, release and tap again while the
// first keeps its button held, and nothing it does shows up as an event of the left button.
TEST_F(Controls, HoldRightWhilePressingJumpWithAnotherFinger) {
    h.touchDown(1, kLeft);
    h.step();
    h.touchDown(2, kJump);
    h.step();
    EXPECT_TRUE(left->held());
    EXPECT_TRUE(jump->held());
    h.touchUp(2, kJump);
    h.step();
    EXPECT_TRUE(left->held());
    EXPECT_FALSE(jump->held());
    h.touchDown(2, kJump);  // again, the first finger still down
    // Down and up arrive before the same step. Both must still be handled, in order, giving a full
    // press, release and click; a check of the finger's state once per frame would miss the tap.
    h.touchUp(2, kJump);    // tapped within one frame
    h.step();
    h.touchUp(1, kLeft);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"left press", "jump press", "jump release", "jump click", "jump press",
                                                "jump release", "jump click", "left release", "left click"}));
}

// Press and release belong to the button, clicks to the fingers. The first finger down presses and
// the last one up releases, but each finger lifted on the button clicks, so two fingers give two
// clicks with the first one coming before the release.
TEST_F(Controls, TwoFingersOnOneControlPressItOnceAndReleaseItWithTheLast) {
    h.touchDown(1, kLeft);
    h.touchDown(2, {kLeft.x + 5, kLeft.y});
    h.step();
    h.touchUp(1, kLeft);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"left press", "left click"}));
    EXPECT_TRUE(left->held());
    h.touchUp(2, {kLeft.x + 5, kLeft.y});
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"left release", "left click"}));
}

TEST_F(Controls, NotInteractableIgnoresTouchesAndBlocksThem) {
    middle->interactable = false;
    h.touchDown(0, kMiddle);
    h.step();
    h.touchUp(0, kMiddle);
    h.step();
    // Direct calls are refused just as touches are, so code that drives a button from keys needs
    // no check of its own.
    middle->click();
    middle->press();
    EXPECT_EQ(take(), (std::vector<std::string>{}));

    // A canvas group that is not interactable does the same for everything inside.
    middle->interactable = true;
    // The group sits on the canvas object, an ancestor of the buttons. The left button's own flag
    // is still true, yet it ignores the touch and shows its disabled colour, so both follow from
    // the button's flag and the groups above it together.
    auto* group = h.find("Canvas")->addComponent<CanvasGroup>();
    group->interactable = false;
    h.touchDown(1, kLeft);
    h.step();
    h.touchUp(1, kLeft);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{}));
    EXPECT_EQ(left->currentTint(false), left->disabledColor);

    // Becoming unusable while held lets go, without a click.
    group->interactable = true;
    h.touchDown(1, kLeft);
    h.step();
    // The flag changes between two steps, with the finger still down. The next step notices and
    // releases the button; lifting the finger later adds nothing, which is why the log ends at the
    // release.
    left->interactable = false;
    h.step();
    h.touchUp(1, kLeft);
    h.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"left press", "left release"}));
}

// press() and a finger are two separate holds on one button, which is released when both have
// ended. Repeated press() calls are not counted: two of them are undone by one release().
TEST_F(Controls, KeysDriveTheSameControls) {
    jump->press();
    jump->press();
    h.touchDown(2, kJump);  // a finger as well: still one press
    h.step();
    jump->release();
    // The key has let go but the finger is still down, so the button stays held and no release is
    // logged yet. Lifting the finger then logs the release and the click.
    EXPECT_TRUE(jump->held());
    h.touchUp(2, kJump);
    h.step();
    // A click from code stands alone, with no press or release around it. It is the second of the
    // two clicks at the end of the log.
    jump->click();
    EXPECT_EQ(take(), (std::vector<std::string>{"jump press", "jump release", "jump click", "jump click"}));
}

TEST(ButtonBindings, DataFilesBindOperationsByName) {
    Harness h;
    h.buildScene("b", [](Scene& s) { makeCanvas(s, "Canvas"); });
    DataLoader loader(h.engine());
    auto built = loader.buildScene(nlohmann::json::parse(R"({"objects": [
        {"name": "Listener", "components": [{"type": "Receiver"}]},
        {"name": "Panel", "components": [{"type": "Canvas", "sortingOrder": 3}],
         "children": [
            {"name": "Play", "components": [
                {"type": "UiRect", "sizeDelta": [80, 20]},
                {"type": "Image", "color": "#ffcc00"},
                {"type": "Receiver"},
                {"type": "Button",
                 "onClick": [{"target": "/Listener", "operation": "Ping"},
                             {"target": "Listener", "operation": "Take", "argument": 7},
                             {"operation": "Name", "argument": "self"}],
                 "onPress": [{"target": "Listener", "component": "Receiver", "operation": "Level", "argument": 0.5}],
                 "onRelease": [{"target": "Listener", "operation": "Name", "argument": "up"}]}]},
            {"name": "Volume", "components": [
                {"type": "UiRect", "anchoredPosition": [0, -40], "sizeDelta": [100, 10]},
                {"type": "Image"},
                {"type": "Slider", "value": 0.25, "fillRect": "Panel/Volume/Fill",
                 "onValueChanged": [{"target": "Listener", "operation": "Level"}]}],
             "children": [{"name": "Fill", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "raycastTarget": false}]}]}]}]})"),
                                     "panel.json");
    // The loader builds the objects apart from the running scene; they can be found through the
    // harness only after the scene has taken them over, so the lookups come after this line.
    h.scene().adopt(std::move(built));
    auto* listener = h.get<Receiver>("Listener");
    auto* self = h.get<Receiver>("Panel/Play");
    ASSERT_TRUE(listener && self);

    h.touchDown(0, {192, 108});
    h.step();
    h.touchUp(0, {192, 108});
    h.step();
    // Press, release, then click, with the click's bindings in the order of the data. "/Listener"
    // and "Listener" reach the same object.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Level 50", "Name up", "Ping", "Take 7"}));
    // The binding without a target was called on the button's own object.
    EXPECT_EQ(self->calls, (std::vector<std::string>{"Name self"}));

    // The slider passes its value; its fill follows.
    listener->calls.clear();
    // The slider is 100 wide and centred on x = 192, so it runs from 142 to 242. The touch at 217
    // is 75 along it, which gives 0.75. Its offset of -40 lies below the centre, hence 108 + 40.
    h.touchDown(4, {192 + 25, 108 + 40});  // three quarters along
    h.step();
    h.touchUp(4, {192 + 25, 108 + 40});
    h.step();
    auto* slider = h.get<Slider>("Panel/Volume");
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    EXPECT_FLOAT_EQ(h.get<UiRect>("Panel/Volume/Fill")->anchorMax.x, 0.75f);
    // The binding gives no argument, so the operation receives the slider's new value. Lifting the
    // finger at the same point does not change the value and causes no second call.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Level 75"}));
    // Clamped to 1, the top of the range; the listener gets the clamped value, seen as "Level
    // 100".
    slider->setValue(2);
    EXPECT_FLOAT_EQ(slider->value, 1);
    slider->setValue(1);  // no change, no call
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Level 75", "Level 100"}));

    // Dumps write the bindings back.
    auto* play = h.get<Button>("Panel/Play");
    const FieldInfo* field = play->typeInfo()->findField("onClick");
    ASSERT_TRUE(field);
    nlohmann::json written = field->write(*play);
    // The data said "/Listener"; the path is written back without its leading slash.
    EXPECT_EQ(written[0]["target"], "Listener");
    EXPECT_EQ(written[1]["argument"], 7);
}

// Each case puts one broken binding into an otherwise good document, and the load must throw. The
// receiver exists in all of them, so the error can only come from the binding.
TEST(ButtonBindings, BadBindingsFailTheLoad) {
    struct Case {
        const char* binding;
        const char* message;
    };
    const Case cases[] = {
        {R"({"target": "Listener", "operation": "Pong"})", "no component of 'Listener' has the operation 'Pong'"},
        {R"({"target": "Nobody", "operation": "Ping"})", "no object at path 'Nobody'"},
        {R"({"target": "Listener"})", "an operation name is needed"},
        {R"({"target": "Listener", "operation": "Ping", "component": "Nope"})", "no component type named 'Nope'"},
        {R"({"target": "Listener", "operation": "Ping", "when": 1})", "unknown key 'when'"},
        {R"({"operation": "Ping", "argument": [1]})", "an argument is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding);
        // A new harness for each case, so that nothing left by one failed load can affect the
        // next.
        Harness h;
        DataLoader loader(h.engine());
        std::string doc = std::string(R"({"objects": [{"name": "Listener", "components": [{"type": "Receiver"}]},
            {"name": "B", "components": [{"type": "Button", "onClick": [)") + c.binding + "]}]}]}";
        try {
            loader.buildScene(nlohmann::json::parse(doc), "bad.json");
            // Reached only if the load did not throw; without it, a binding that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            // The error names the component type and the field that holds the binding. The message
            // is searched for the expected words and not compared whole, so it may say more around
            // them.
            EXPECT_EQ(e.field(), "Button.onClick");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
