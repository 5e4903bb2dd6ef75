// The main menu as it is shipped (scene "0A"): the intro, the Back key and the exit dialog,
// Play into the level map with the menu theme going on, the sound switch, the rate and
// link buttons.
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/services/AppServices.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/GameManager.h"
#include "support/Harness.h"
#include "ui/MainMenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Loads the menu scene, waits for the intro to end, then sends keys and taps and follows the menu
// through its state number. The tests show the cycle: 0 during the intro, 1 when idle, 2 while the
// exit dialog appears, 3 once it is shown, 4 while it goes, then 1 again. Tests that press
// something on the menu call untilIdle first. The music and sound managers, the key-value store
// and the quit request are static, so they are read without going through the scene.
struct Menu {
    Harness h;
    MainMenuManager* menu = nullptr;
    explicit Menu(bool soundOn = true) {
        // Written before the scene loads, so that the setting already holds in the first frame.
        // With sound on, the key stays unwritten and the default applies.
        if (!soundOn) KeyValueStore::instance().setInt("IsSoundEnabled", 0);
        EXPECT_TRUE(h.loadScene("0A"));
        menu = h.get<MainMenuManager>("MainMenu");
        h.step();
    }
    Object* dialog() const { return h.find("MainMenu")->findChild("ExitDialog"); }  // also while hidden
    void tap(const std::string& path) { ASSERT_TRUE(h.tapWidget(path)) << path; }
    // The limit of 300 steps turns an intro that never ends into a failure instead of a hang.
    void untilIdle() {
        for (int i = 0; i < 300 && menu->state != 1; ++i) h.step();
        ASSERT_EQ(menu->state, 1);
    }
};

TEST(MainMenu, BackIsIgnoredInTheIntroAndTheFadesOpensTheDialogWhenIdleAndClosesItOnceShown) {
    Menu m;
    ASSERT_NE(m.menu, nullptr);
    EXPECT_EQ(m.menu->state, 0);
    m.h.tapKey(Key::Escape);
    m.h.step(3);
    EXPECT_EQ(m.menu->state, 0);
    EXPECT_FALSE(m.dialog()->activeInHierarchy());

    m.untilIdle();
    m.h.tapKey(Key::Escape);
    m.h.step(2);
    EXPECT_EQ(m.menu->state, 2);
    EXPECT_TRUE(m.dialog()->activeInHierarchy());
    m.h.tapKey(Key::Escape);  // still appearing: ignored
    m.h.step(2);
    EXPECT_EQ(m.menu->state, 2);
    m.h.stepSeconds(0.4);
    EXPECT_EQ(m.menu->state, 3);

    // The pad's back button closes the dialog just as Escape does.
    m.h.tapKey(Key::PadBack);
    m.h.step(2);
    EXPECT_EQ(m.menu->state, 4);
    m.h.tapKey(Key::Escape);  // going: ignored
    m.h.step(2);
    EXPECT_EQ(m.menu->state, 4);
    m.h.stepSeconds(0.4);
    EXPECT_EQ(m.menu->state, 1);
    EXPECT_FALSE(m.dialog()->activeInHierarchy());

    // held down, Back opens, waits for the dialog to appear, then closes it
    m.h.keyDown(Key::Escape);
    // One held key does what took two presses above. The 0.35 seconds must reach past the dialog's
    // appearance but not past its fade-out, since 4 is the state between the two; a longer wait
    // would find the menu idle or opening the dialog again.
    m.h.stepSeconds(0.35);
    EXPECT_EQ(m.menu->state, 4);
    m.h.keyUp(Key::Escape);
}

TEST(MainMenu, TheExitDialogsNoClosesItAndYesQuits) {
    Menu m;
    m.untilIdle();
    m.h.tapKey(Key::Escape);
    m.h.stepSeconds(0.4);
    ASSERT_EQ(m.menu->state, 3);
    m.tap("MainMenu/ExitDialog/Panel/NoButton");
    m.h.stepSeconds(0.4);
    EXPECT_EQ(m.menu->state, 1);
    EXPECT_FALSE(AppServices::quitRequested());

    m.h.tapKey(Key::Escape);
    m.h.stepSeconds(0.4);
    m.tap("MainMenu/ExitDialog/Panel/YesButton");
    EXPECT_TRUE(AppServices::quitRequested());
    // The request is static and would otherwise still be set for later tests in the same process.
    AppServices::resetQuit();
}

TEST(MainMenu, PlayFadesOutIntoTheMapAndTheMenuThemeGoesOnThroughoutAndBack) {
    Menu m;
    m.untilIdle();
    GameMusicManager* music = GameMusicManager::instance;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->state, 1);
    EXPECT_EQ(music->audioSource->clip(), music->MainMenuTheme.get());

    m.tap("MainMenu/PlayButton");
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0A");  // the fade-out comes first
    m.h.stepSeconds(0.6);
    ASSERT_EQ(m.h.engine().scenes().activeName(), "0B");
    // Read once the map is active. A theme started again by the scene change would fall back
    // towards zero instead of passing this time.
    float before = music->audioSource->time();
    m.h.stepSeconds(0.5);
    EXPECT_EQ(music->state, 1);
    EXPECT_GT(music->audioSource->time(), before);  // not started again

    m.tap("LevelSelection/HUD/HomeButton");
    m.h.stepSeconds(0.7);
    ASSERT_EQ(m.h.engine().scenes().activeName(), "0A");
    before = music->audioSource->time();
    // The menu's own start-up must leave a theme that is already playing alone, so the wait covers
    // the whole intro.
    m.h.stepSeconds(1.5);  // past the intro, which asks for the theme again
    EXPECT_EQ(music->state, 1);
    EXPECT_GT(music->audioSource->time(), before);
}

TEST(MainMenu, TheSoundSwitchShowsMutesAndStoresTheSetting) {
    Menu m(false);
    auto* gm = GameManager::instance;
    auto* image = m.h.get<Image>("MainMenu/SmallButtons/SoundButton");
    ASSERT_NE(image, nullptr);
    // off from the first frame
    EXPECT_EQ(image->sprite.name, "menu_sound_off");
    EXPECT_TRUE(GameMusicManager::instance->isMuted);

    m.untilIdle();
    m.tap("MainMenu/SmallButtons/SoundButton");
    EXPECT_TRUE(gm->IsSoundEnabled);
    // The fallback of -1 tells a key that was never stored from a stored 0.
    EXPECT_EQ(KeyValueStore::instance().getInt("IsSoundEnabled", -1), 1);
    EXPECT_EQ(image->sprite.name, "menu_sound_on");
    EXPECT_FALSE(GameMusicManager::instance->isMuted);
    EXPECT_GT(GameSoundManager::instance->audioSource->volume(), 0.0f);

    m.tap("MainMenu/SmallButtons/SoundButton");
    EXPECT_FALSE(gm->IsSoundEnabled);
    EXPECT_EQ(KeyValueStore::instance().getInt("IsSoundEnabled", -1), 0);
    EXPECT_EQ(image->sprite.name, "menu_sound_off");
    EXPECT_TRUE(GameMusicManager::instance->isMuted);
    // Effects are silenced through the source's volume, while the music manager keeps a muted
    // flag, so both are checked.
    EXPECT_EQ(GameSoundManager::instance->audioSource->volume(), 0.0f);
}

TEST(MainMenu, RateAndLinkButtonsOpenTheirPagesWithTheDesktopsHandler) {
    std::vector<std::string> opened;
    // Replaces the real launcher, so no browser opens during the test. The last argument is kept
    // as the page to open, and true reports a successful start.
    UrlOpener::setLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    Menu m;
    m.untilIdle();
    m.tap("MainMenu/SmallButtons/RateButton");
    m.tap("MainMenu/SmallButtons/MoreGamesButton");
    // Put back before the fatal assertion: the launcher holds a reference to the local list and
    // must not outlive it if the test returns early.
    UrlOpener::setLauncher({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], UrlOpener::desktopTarget(MainMenuManager::storePage()));
    EXPECT_NE(opened[0].find("com.gemhop.game"), std::string::npos) << opened[0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u) << opened[1];
}

}  // namespace
