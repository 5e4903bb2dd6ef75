// The on-screen controls follow the input the player uses: shown by touch, hidden by
// keys and gamepads, the choice remembered into the next level, forced on by a setting.
#include "level/RigLevel.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerController.h"
#include "ui/TouchControls.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

using platform::KeyValueStore;
using platform::Key;
using platform::Vec2;

constexpr int kFinger = 1, kMouse = 0;

struct ControlsLevel : RigLevel {
    ControlsLevel() { runUntil(LevelManager::GameStates::InGame); }
    TouchControls* controls() const { return h.get<TouchControls>("LevelRig/GameUI/Controls"); }
    bool visible() const {
        auto* group = h.get<platform::CanvasGroup>("LevelRig/GameUI/Controls");
        return group && group->alphaValue > 0;
    }
    Vec2 centreOf(const std::string& path) const {
        platform::Rect r;
        platform::Object* o = h.find("LevelRig/" + path);
        return o && platform::Ui::screenRectOf(*o, r) ? r.center() : Vec2{-1, -1};
    }
    void touch(int id, Vec2 at) {
        h.touchDown(id, at);
        h.step();
        h.touchUp(id, at);
        h.step();
    }
};

TEST(TouchControls, HiddenAtFirstShownByTouchHiddenByKeysAndRememberedInTheNextLevel) {
    ControlsLevel l;
    ASSERT_NE(l.controls(), nullptr);
    EXPECT_FALSE(l.visible());

    // A hidden control still works: a finger on the right arrow moves the character, and shows them.
    Vec2 right = l.centreOf("GameUI/Controls/RightButton");
    l.h.touchDown(kFinger, right);
    l.h.step(10);
    EXPECT_TRUE(l.visible());
    EXPECT_GT(l.lm->player->playerVelocity.x, 0);
    l.h.tapKey(Key::Space);  // a key while the finger still holds a control: they stay
    l.h.step();
    EXPECT_TRUE(l.visible());
    l.h.touchUp(kFinger, right);
    l.h.step();

    l.h.tapKey(Key::Right);
    l.h.step();
    EXPECT_FALSE(l.visible());
    EXPECT_EQ(KeyValueStore::instance().getInt(TouchControls::kShownKey, -1), 0);

    l.touch(kFinger, {190, 100});  // anywhere on the screen
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(KeyValueStore::instance().getInt(TouchControls::kShownKey, -1), 1);

    // The next level starts the way this one was left.
    ASSERT_TRUE(l.h.loadScene(kFlatLevel));
    l.lm = l.h.get<LevelManager>("LevelRig/LevelManager");
    l.runUntil(LevelManager::GameStates::InGame);
    EXPECT_TRUE(l.visible());
}

TEST(TouchControls, TheMouseShowsThemOnlyWhenItPressesOne) {
    ControlsLevel l;
    l.touch(kMouse, {190, 100});  // the middle of the screen
    EXPECT_FALSE(l.visible());
    l.touch(kMouse, l.centreOf("GameUI/Controls/JumpButton"));
    EXPECT_TRUE(l.visible());
}

TEST(TouchControls, TheSettingKeepsThemShownWhateverTheInput) {
    RigLevel first;  // the store belongs to the harness: set the key, then load the level again
    KeyValueStore::instance().setInt(TouchControls::kAlwaysOnKey, 1);
    ASSERT_TRUE(first.h.loadScene(kFlatLevel));
    first.lm = first.h.get<LevelManager>("LevelRig/LevelManager");
    first.runUntil(LevelManager::GameStates::InGame);
    auto* group = first.h.get<platform::CanvasGroup>("LevelRig/GameUI/Controls");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alphaValue, 1);
    first.h.tapKey(Key::Right);
    first.h.step(2);
    EXPECT_EQ(group->alphaValue, 1);
}

}  // namespace
}  // namespace gemhop::testing
