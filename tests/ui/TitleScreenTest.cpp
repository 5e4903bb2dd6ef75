// The title screen the game opens on leads into the first level.
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop;
using namespace gemhop::platform;

// Loads scene "0A", finds the play button by its path and puts a finger down and up at the centre
// of its screen rectangle. Scene "1" must then be active, with a LevelManager in it.
TEST(TitleScreen, PlayStartsTheFirstLevel) {
    gemhop::testing::Harness h;
    ASSERT_TRUE(h.loadScene("0A"));
    h.step();
    Object* play = h.find("Title/PlayButton");
    ASSERT_NE(play, nullptr);
    Rect r;
    ASSERT_TRUE(Ui::screenRectOf(*play, r));
    h.touchDown(0, r.center());
    h.step();
    h.touchUp(0, r.center());
    h.step(2);
    EXPECT_EQ(h.engine().scenes().activeName(), "1");
    EXPECT_NE(h.get<LevelManager>("LevelRig/LevelManager"), nullptr);
}
