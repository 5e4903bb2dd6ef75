// The player's bindings: a key plays one action only, so binding it where another slot
// holds it swaps the two; the reset; the text form the store keeps; and Input reading the
// actions through whatever is bound now.
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;

namespace {

using Place = KeyBindings::Place;
constexpr auto Kb = InputDevice::Keyboard;
constexpr auto Pad = InputDevice::Pad;

TEST(KeyBindings, BindingAKeyAnotherSlotHoldsSwapsTheTwoAndSaysWhere) {
    KeyBindings b;
    std::optional<KeyBindings::Swap> swap;

    // Z was fire's first key: fire gets jump's old Space.
    ASSERT_TRUE(b.assign({Action::Jump, Kb, 0}, Key::Z, &swap));
    EXPECT_EQ(b.keys(Action::Jump, Kb), (KeyBindings::Slots{Key::Z, Key::Up}));
    EXPECT_EQ(b.keys(Action::Fire, Kb), (KeyBindings::Slots{Key::Space, Key::J}));
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->place, (Place{Action::Fire, Kb, 0}));
    EXPECT_EQ(swap->nowHolds, Key::Space);

    // Within one action the two slots trade.
    ASSERT_TRUE(b.assign({Action::Jump, Kb, 1}, Key::Z, &swap));
    EXPECT_EQ(b.keys(Action::Jump, Kb), (KeyBindings::Slots{Key::Up, Key::Z}));
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->place, (Place{Action::Jump, Kb, 0}));

    // An empty slot given away leaves the other empty.
    ASSERT_TRUE(b.assign({Action::Jump, Pad, 1}, Key::PadX, &swap));
    EXPECT_EQ(b.keys(Action::Fire, Pad), (KeyBindings::Slots{Key::Unknown, Key::PadB}));
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->nowHolds, Key::Unknown);

    // A free key: no swap.
    ASSERT_TRUE(b.assign({Action::Fire, Kb, 1}, Key::K, &swap));
    EXPECT_FALSE(swap);
    EXPECT_TRUE(b.consistent());

    // A key of the other device, or no key, is refused and changes nothing.
    KeyBindings before = b;
    EXPECT_FALSE(b.assign({Action::Left, Kb, 0}, Key::PadA, &swap));
    EXPECT_FALSE(b.assign({Action::Left, Pad, 0}, Key::Q, &swap));
    EXPECT_FALSE(b.assign({Action::Left, Kb, 2}, Key::Q, &swap));
    EXPECT_FALSE(b.assign({Action::Left, Kb, 0}, Key::Unknown, &swap));
    EXPECT_EQ(b, before);

    b.reset();
    EXPECT_EQ(b, KeyBindings{});
    EXPECT_EQ(b.keys(Action::Jump, Kb), (KeyBindings::Slots{Key::Space, Key::Up}));
    EXPECT_EQ(b.keys(Action::Back, Pad), (KeyBindings::Slots{Key::PadBack, Key::PadStart}));
}

TEST(KeyBindings, TheTextFormRoundTripsAndBadTextChangesNothing) {
    KeyBindings b;
    b.assign({Action::Back, Kb, 1}, Key::Backspace);
    b.clear({Action::Left, Kb, 1});
    KeyBindings read;
    for (Action a : {Action::Left, Action::Right, Action::Jump, Action::Fire, Action::Back})
        for (InputDevice d : {Kb, Pad}) ASSERT_TRUE(read.setText(a, d, b.text(a, d))) << b.text(a, d);
    EXPECT_EQ(read, b);
    EXPECT_EQ(b.text(Action::Left, Kb), "Left -");
    EXPECT_EQ(b.text(Action::Jump, Pad), "PadA -");

    const char* bad[] = {"", "Space", "Space Up Z", "Nope Up", "PadA Up", "Space Space", "- - -"};
    for (const char* text : bad) {
        KeyBindings k;
        EXPECT_FALSE(k.setText(Action::Jump, Kb, text)) << text;
        EXPECT_EQ(k, KeyBindings{}) << text;
    }
    EXPECT_FALSE(read.setText(Action::Fire, Pad, "Z -"));
    EXPECT_TRUE(read.setText(Action::Fire, Pad, "- -"));
}

TEST(KeyBindings, InputReadsTheActionsThroughTheCurrentBindings) {
    Input in;
    in.beginFrame();
    in.apply(InputEvent::keyDown(Key::Space));
    EXPECT_TRUE(in.actionDown(Action::Jump));
    EXPECT_TRUE(in.actionHeld(Action::Jump));
    EXPECT_EQ(in.firstKeyDown(), Key::Space);
    in.apply(InputEvent::keyUp(Key::Space));

    in.bindings().assign({Action::Jump, Kb, 0}, Key::K);
    in.bindings().assign({Action::Back, Kb, 0}, Key::Q);  // Escape leaves Back
    in.beginFrame();
    in.apply(InputEvent::keyDown(Key::Space));
    in.apply(InputEvent::keyDown(Key::Escape));
    EXPECT_FALSE(in.actionDown(Action::Jump));
    EXPECT_FALSE(in.backPressed());
    in.apply(InputEvent::keyDown(Key::K));
    in.apply(InputEvent::keyDown(Key::Q));
    EXPECT_TRUE(in.actionDown(Action::Jump));
    EXPECT_TRUE(in.backPressed());
    EXPECT_TRUE(in.backHeld());
    in.beginFrame();
    in.apply(InputEvent::keyUp(Key::K));
    EXPECT_TRUE(in.actionUp(Action::Jump));
    EXPECT_FALSE(in.firstKeyDown());

    in.setStickDeadzone(2.0f);
    EXPECT_EQ(in.stickDeadzone(), Input::kMaxStickDeadzone);
    in.setStickDeadzone(-1);
    EXPECT_EQ(in.stickDeadzone(), Input::kMinStickDeadzone);
}

}  // namespace
