// The options screen from the main menu and from the pause panel: each change is stored
// under the options' own keys and heard or seen at once, the next start reads it back, the
// Back key closes the screen without reaching the screen below, and damaged values read as
// the defaults.
#include "../level/RigLevel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundVolumes.h"
#include "platform/input/Input.h"
#include "platform/render/ControlSettings.h"
#include "platform/render/DisplaySettings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/ControlsPage.h"
#include "ui/MainMenuManager.h"
#include "ui/OptionsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;
using gemhop::testing::HarnessOptions;

namespace {

// Opens the options over the menu or a paused level, changes settings by tapping, and compares
// three places: the stored keys, the label on the screen, and the mixer or input that uses the
// value. Tests of persistence run two harnesses one after the other on the same temporary folder,
// so the second start can know only what the first one saved. The last two tests skip the screen
// and load the settings straight from a hand-filled store, to pin down how bad values are read.
constexpr const char* kOptionsScreen = "Options/Screen";
// These two prefixes end in a slash so that a widget's name can be appended; the screen's path is
// looked up as it is.
constexpr const char* kOptionsSettings = "Options/Screen/Settings/Box/";
constexpr const char* kOptionsControls = "Options/Screen/Controls/Box/";

// The constructor leaves the menu idle, ready for a tap on the options button. It gives up after
// 400 steps without failing, and the null check keeps a failed load from crashing the loop.
struct OptionsMenu {
    Harness h;
    MainMenuManager* menu = nullptr;
    explicit OptionsMenu(HarnessOptions options = {}) : h(std::move(options)) {
        EXPECT_TRUE(h.loadScene("0A"));
        menu = h.get<MainMenuManager>("MainMenu");
        for (int i = 0; i < 400 && menu && menu->state != 1; ++i) h.step();
    }
    void tap(const std::string& path) { ASSERT_TRUE(h.tapWidget(path)) << path; }
    // A missing object or text gives a marker instead of a null pointer, so the comparison fails
    // with a readable message.
    std::string label(const std::string& path) {
        Object* o = h.find(path);
        auto* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    Mixer& mixer() { return h.engine().system<AudioSystem>()->mixer(); }
};

TEST(OptionsScreen, ChangesAreStoredAppliedAtOnceAndReadBackAtTheNextStart) {
    // Declared outside both blocks, so the folder outlives the two harnesses that use it.
    gemhop::testing::TempFolder folder("gemhop-options");
    {
        OptionsMenu m(HarnessOptions{.userDataDir = folder.path()});
        ASSERT_EQ(m.menu->state, 1);
        EXPECT_EQ(m.mixer().groupVolume(Mixer::Group::Music), 1.0f);
        m.tap("MainMenu/SmallButtons/OptionsButton");
        ASSERT_NE(m.h.find(kOptionsScreen), nullptr);
        EXPECT_TRUE(OptionsScreen::takesBack());
        EXPECT_EQ(m.label(std::string(kOptionsSettings) + "MusicValue"), "100%");

        // Each tap takes off ten: two bring the music from 100 to 80, and one brings the effects
        // from 100 to 90.
        m.tap(std::string(kOptionsSettings) + "MusicDown");
        m.tap(std::string(kOptionsSettings) + "MusicDown");
        m.tap(std::string(kOptionsSettings) + "EffectsDown");
        m.tap(std::string(kOptionsSettings) + "ScreenButton");
        m.tap(std::string(kOptionsSettings) + "VsyncButton");
        m.tap(std::string(kOptionsSettings) + "ScaleDown");  // from "the largest" to the largest one can name

        KeyValueStore& store = KeyValueStore::instance();
        EXPECT_EQ(store.getInt("opt_music_volume"), 80);
        EXPECT_EQ(store.getInt("opt_effects_volume"), 90);
        EXPECT_EQ(store.getInt("opt_fullscreen"), 1);
        EXPECT_EQ(store.getInt("opt_vsync"), 0);
        EXPECT_EQ(store.getInt("opt_window_scale"), DisplaySettings::largestScale());
        EXPECT_FLOAT_EQ(m.mixer().groupVolume(Mixer::Group::Music), 0.8f);
        EXPECT_FLOAT_EQ(m.mixer().groupVolume(Mixer::Group::Effects), 0.9f);
        EXPECT_EQ(m.label(std::string(kOptionsSettings) + "MusicValue"), "80%");
        EXPECT_EQ(m.label(std::string(kOptionsSettings) + "ScreenButton/Label"), "FULLSCREEN");
        // Only the first three letters are compared, since the label may go on after them.
        EXPECT_EQ(m.label(std::string(kOptionsSettings) + "VsyncButton/Label").substr(0, 3), "OFF");

        // Back closes the screen; the menu below does not open its exit dialog on it.
        m.h.keyDown(Key::Escape);
        // The key stays down for many steps after the screen has closed. The menu also acts on a
        // held Back when idle, so it must not take up this press as its own.
        m.h.step(20);
        m.h.keyUp(Key::Escape);
        m.h.step(2);
        EXPECT_EQ(m.h.find(kOptionsScreen), nullptr);
        EXPECT_FALSE(OptionsScreen::takesBack());
        EXPECT_EQ(m.menu->state, 1);
    }
    // The first harness is gone by now, so these values come from the folder and not from memory.
    OptionsMenu again(HarnessOptions{.userDataDir = folder.path()});
    EXPECT_FLOAT_EQ(again.mixer().groupVolume(Mixer::Group::Music), 0.8f);
    EXPECT_FLOAT_EQ(again.mixer().groupVolume(Mixer::Group::Effects), 0.9f);
    DisplaySettings shown = DisplaySettings::load(KeyValueStore::instance());
    EXPECT_TRUE(shown.fullscreen);
    EXPECT_FALSE(shown.vsync);
}

// Steps go to the next ten instead of adding ten: from 37, up gives 40 and down gives 30, not 47
// and 27.
TEST(OptionsScreen, TheMusicBarDraggedSetsTheMusicLoudnessAndTheStepsLandOnTens) {
    OptionsMenu m;
    m.tap("MainMenu/SmallButtons/OptionsButton");
    auto* screen = m.h.get<OptionsScreen>("Options");
    ASSERT_NE(screen, nullptr);
    screen->SetMusic(0.37f);
    EXPECT_EQ(KeyValueStore::instance().getInt("opt_music_volume"), 37);
    screen->MusicUp();
    EXPECT_EQ(KeyValueStore::instance().getInt("opt_music_volume"), 40);
    screen->SetMusic(0.37f);
    screen->MusicDown();
    EXPECT_EQ(KeyValueStore::instance().getInt("opt_music_volume"), 30);
    // Three steps from 30 reach 0, and the other two must leave it there.
    for (int i = 0; i < 5; ++i) screen->MusicDown();
    EXPECT_EQ(KeyValueStore::instance().getInt("opt_music_volume"), 0);
    EXPECT_EQ(m.mixer().groupVolume(Mixer::Group::Music), 0.0f);
}

// The same key means two things here: the first press goes to the options alone, and only the next
// one reaches the pause panel and resumes the level.
TEST(OptionsScreen, OverThePausePanelBackClosesItAndTheLevelStaysPaused) {
    using GS = LevelManager::GameStates;
    gemhop::testing::RigLevel s;
    s.runUntil(GS::InGame);
    s.h.tapKey(Key::Escape);
    s.h.stepSeconds(1);
    ASSERT_EQ(s.lm->gameState, GS::PausedScreen);
    s.tap("Paused/Panel/OptionsButton");
    ASSERT_TRUE(s.shown("Options/Screen"));

    s.h.tapKey(Key::Escape);
    s.h.step(3);
    EXPECT_FALSE(s.shown("Options/Screen"));
    EXPECT_EQ(s.lm->gameState, GS::PausedScreen);

    s.h.tapKey(Key::Escape);
    s.h.stepSeconds(1);
    EXPECT_EQ(s.lm->gameState, GS::InGame);
}

// Binding a key that another action holds swaps the two instead of leaving one action without a
// key. Jump gives up Space for Z, so Fire, which had Z in its first slot, gets Space there; the
// second slots, Up and J, stay as they were.
TEST(ControlsPage, RebindingShowsTheConflictStoresBothAndTheNextStartReadsThem) {
    gemhop::testing::TempFolder folder("gemhop-options");
    const std::string c = kOptionsControls;
    {
        OptionsMenu m(HarnessOptions{.userDataDir = folder.path()});
        m.tap("MainMenu/SmallButtons/OptionsButton");
        m.tap(std::string(kOptionsSettings) + "ControlsButton");
        ASSERT_NE(m.h.find(c + "JumpKey0"), nullptr);
        EXPECT_EQ(m.label(c + "JumpKey0/Label"), "SPACE");
        EXPECT_EQ(m.label(c + "FirePad0/Label"), "PAD X");

        m.tap(c + "JumpKey0");
        // The dots mean that the slot is waiting, and the next suitable key press goes to it
        // instead of to the page.
        EXPECT_EQ(m.label(c + "JumpKey0/Label"), "...");
        m.h.tapKey(Key::Z);  // fire's key
        m.h.step(2);
        KeyValueStore& store = KeyValueStore::instance();
        EXPECT_EQ(store.getString("opt_keys_jump"), "Z Up");
        EXPECT_EQ(store.getString("opt_keys_fire"), "Space J");
        EXPECT_EQ(m.label(c + "JumpKey0/Label"), "Z");
        EXPECT_EQ(m.label(c + "FireKey0/Label"), "SPACE");
        EXPECT_EQ(m.label(c + "Message"), "Z WAS FIRE'S - FIRE NOW HAS SPACE");

        // A pad slot waits for a pad button: keys go by, Escape cancels (and stays on the page).
        m.tap(c + "FirePad0");
        m.h.tapKey(Key::Q);
        m.h.step(2);
        EXPECT_EQ(m.label(c + "FirePad0/Label"), "...");
        m.h.tapKey(Key::PadY);
        m.h.step(2);
        // Only the tapped slot changes: PadY replaces PadX in the first, and PadB keeps the
        // second.
        EXPECT_EQ(store.getString("opt_pad_fire"), "PadY PadB");
        m.tap(c + "LeftKey1");
        m.h.tapKey(Key::Escape);
        m.h.step(2);
        EXPECT_EQ(m.label(c + "LeftKey1/Label"), "A");
        EXPECT_NE(m.h.find(c + "LeftKey1"), nullptr);
        // Back's own slots take Escape like any key.
        m.tap(c + "BackKey1");
        m.h.tapKey(Key::Escape);
        m.h.step(2);
        // The swap also works within one action: the second slot takes Escape, and the first,
        // which had it, is left with P.
        EXPECT_EQ(store.getString("opt_keys_back"), "P Escape");
        EXPECT_NE(m.h.find(c + "BackKey1"), nullptr);

        m.tap(c + "DeadzoneUp");
        // One step up from the default of 35.
        EXPECT_EQ(store.getInt("opt_deadzone"), 40);
        EXPECT_EQ(m.label(c + "DeadzoneValue"), "40%");
        // The running input takes the new value at once, as a fraction of the stored percentage.
        EXPECT_FLOAT_EQ(m.h.engine().input().stickDeadzone(), 0.4f);
    }
    {
        OptionsMenu again(HarnessOptions{.userDataDir = folder.path()});
        const KeyBindings& b = again.h.engine().input().bindings();
        EXPECT_EQ(b.keys(Action::Jump, InputDevice::Keyboard), (KeyBindings::Slots{Key::Z, Key::Up}));
        EXPECT_EQ(b.keys(Action::Fire, InputDevice::Pad), (KeyBindings::Slots{Key::PadY, Key::PadB}));
        EXPECT_FLOAT_EQ(again.h.engine().input().stickDeadzone(), 0.4f);
        // The reset brings the defaults back, stored as well.
        again.tap("MainMenu/SmallButtons/OptionsButton");
        again.tap(std::string(kOptionsSettings) + "ControlsButton");
        again.tap(c + "ResetButton");
        // Compares the whole set with a freshly made one, so an action the test never touched is
        // covered too.
        EXPECT_EQ(again.h.engine().input().bindings(), KeyBindings{});
        EXPECT_EQ(KeyValueStore::instance().getString("opt_keys_jump"), "Space Up");
        EXPECT_EQ(KeyValueStore::instance().getInt("opt_deadzone"), 35);
        EXPECT_EQ(again.label(c + "JumpKey0/Label"), "SPACE");
        // Read from the menu beneath the open screen: its hint names ESC for leaving, although P
        // was Back's first key before the reset.
        EXPECT_EQ(again.label("MainMenu/Hint"), "Arrows choose - Enter presses - ESC leaves");
    }
}

// The damage is contained as far as it can be. An unreadable key name costs one action its stored
// keys, while a key claimed by two actions discards every stored binding.
TEST(ControlSettings, DamagedStoredControlsFallBackToTheDefaults) {
    {
        KeyValueStore store;
        store.setString("opt_keys_jump", "Nope Up");  // unknown key: this action keeps its defaults
        // A dash stands for an empty slot, which loads as Key::Unknown and is no damage.
        store.setString("opt_keys_fire", "K -");
        Input in;
        ControlSettings::load(store, in);
        EXPECT_EQ(in.bindings().keys(Action::Jump, InputDevice::Keyboard), (KeyBindings::Slots{Key::Space, Key::Up}));
        EXPECT_EQ(in.bindings().keys(Action::Fire, InputDevice::Keyboard), (KeyBindings::Slots{Key::K, Key::Unknown}));
    }
    {
        KeyValueStore store;
        store.setString("opt_keys_left", "Left Z");  // Z is fire's as well: nothing can be trusted
        // The dead zone is judged apart from the bindings: it is cut to the allowed maximum, not
        // reset to 35.
        store.setInt("opt_deadzone", 500);
        Input in;
        ControlSettings::load(store, in);
        EXPECT_EQ(in.bindings(), KeyBindings{});
        EXPECT_EQ(in.stickDeadzone(), Input::kMaxStickDeadzone);
    }
}

// Each case stores one key, and the other columns must keep their defaults of 100, 100, 0, false
// and true. Volumes are cut to the nearest end, so 250 reads as 100 and -4 as 0, and 55 is kept
// though it is no multiple of ten. A scale out of range goes back to 0 instead, and a fullscreen
// value of 7 reads as off.
TEST(OptionsSettings, StoredValuesOutOfRangeReadAsTheDefaultsOrTheNearestAllowed) {
    struct Case {
        const char* key;
        int stored;
        int music, effects, scale;
        bool fullscreen, vsync;
    } cases[] = {
        {"opt_music_volume", 250, 100, 100, 0, false, true},
        {"opt_music_volume", -4, 0, 100, 0, false, true},
        {"opt_effects_volume", 55, 100, 55, 0, false, true},
        {"opt_window_scale", -3, 100, 100, 0, false, true},
        {"opt_window_scale", 99, 100, 100, 0, false, true},
        {"opt_window_scale", 2, 100, 100, 2, false, true},
        {"opt_fullscreen", 7, 100, 100, 0, false, true},
        {"opt_vsync", 0, 100, 100, 0, false, false},
    };
    for (const Case& c : cases) {
        // A new store for each case, so no value carries over from the one before.
        KeyValueStore store;
        store.setInt(c.key, c.stored);
        SoundVolumes v = SoundVolumes::load(store);
        DisplaySettings d = DisplaySettings::load(store);
        EXPECT_EQ(v.music, c.music) << c.key << "=" << c.stored;
        EXPECT_EQ(v.effects, c.effects) << c.key << "=" << c.stored;
        EXPECT_EQ(d.scale, c.scale) << c.key << "=" << c.stored;
        EXPECT_EQ(d.fullscreen, c.fullscreen) << c.key << "=" << c.stored;
        EXPECT_EQ(d.vsync, c.vsync) << c.key << "=" << c.stored;
    }
    // A value of the wrong type counts as absent and gives the default, not 0.
    KeyValueStore text;
    text.setString("opt_music_volume", "loud");
    EXPECT_EQ(SoundVolumes::load(text).music, 100);
}

}  // namespace
