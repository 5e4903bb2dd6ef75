// The keyboard and gamepads drive the character through the same handlers as the
// on-screen buttons; the development path (isTest) reads the arrows itself.
#include "PlayerWorld.h"

using namespace gemhop;
using namespace gemhop::testing;

TEST(PlayerControls, EveryKeyOfADirectionMovesTheCharacter) {
    struct Case {
        Key key;
        bool left;
    };
    const Case cases[] = {{Key::Left, true},  {Key::A, true},  {Key::PadLeft, true},
                          {Key::Right, false}, {Key::D, false}, {Key::PadRight, false}};
    PlayerWorld w;
    w.build({.playerAt = {12, 1, 0}});
    w.step(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        w.h.keyDown(c.key);
        w.step(2);
        EXPECT_EQ(w.player->isMoveLeft, c.left);
        EXPECT_EQ(w.player->isMoveRight, !c.left);
        EXPECT_EQ(w.player->playerVelocity.x < 0, c.left);
        w.h.keyUp(c.key);
        w.step();
        EXPECT_FALSE(w.player->isMoveLeft);
        EXPECT_FALSE(w.player->isMoveRight);
        w.step(30);
    }
}

TEST(PlayerControls, LettingGoOfOneOfTwoDirectionsGivesTheOtherBack) {
    PlayerWorld w;
    w.build({.playerAt = {12, 1, 0}});
    w.step(5);
    w.h.keyDown(Key::D);
    w.step();
    w.h.keyDown(Key::Left);  // the later press wins
    w.step();
    EXPECT_TRUE(w.player->isMoveLeft);
    EXPECT_FALSE(w.player->isMoveRight);
    w.h.keyUp(Key::Left);
    w.step();
    EXPECT_TRUE(w.player->isMoveRight);
    EXPECT_FALSE(w.player->isMoveLeft);
    w.h.keyUp(Key::D);
    w.step();
    EXPECT_FALSE(w.player->isMoveRight);
}

TEST(PlayerControls, EveryJumpKeyJumpsAndLettingGoEarlyCutsTheJump) {
    for (Key key : {Key::Space, Key::Up, Key::PadA}) {
        SCOPED_TRACE(keyName(key));
        PlayerWorld w;
        w.build();
        w.step(10);
        float ground = w.pos().y;
        w.h.keyDown(key);
        w.step(2);
        EXPECT_GT(w.pos().y, ground);
        float rising = w.player->playerVelocity.y;
        w.h.keyUp(key);
        w.step();
        EXPECT_LT(w.player->playerVelocity.y, rising * w.player->earlyJumpEndModifier + 0.01f);
        EXPECT_FALSE(w.player->JumpButtonPressed);
    }
}

// The fire keys reach the level run's shoot handler; with no gems and no super form
// nothing is thrown and nothing is spent.
TEST(PlayerControls, EveryFireKeyThrowsAFireballForAGem) {
    PlayerWorld w;
    w.build();
    w.gm->AddGem(5);
    w.step(5);
    for (Key key : {Key::Z, Key::J, Key::PadX, Key::PadB}) {
        w.h.tapKey(key);
        w.step(25);  // past the gap between two throws
    }
    EXPECT_EQ(w.gm->gemsOwned, 1);
    int thrown = 0;
    for (auto& ball : w.player->projectiles) thrown += ball->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(thrown, 4);
}

TEST(PlayerControls, TheDevelopmentPathReadsTheArrowsAndSpaceItself) {
    PlayerWorld w;
    w.build();
    w.player->isTest = true;
    w.step(10);
    // The other keys are left alone while the character reads the keyboard itself.
    w.h.keyDown(Key::D);
    w.step(3);
    EXPECT_FALSE(w.player->isMoveRight);
    w.h.keyUp(Key::D);
    // Both arrows in one frame: left wins.
    w.h.keyDown(Key::Right);
    w.h.keyDown(Key::Left);
    w.step();
    EXPECT_TRUE(w.player->isMoveLeft);
    EXPECT_FALSE(w.player->isMoveRight);
    w.h.keyUp(Key::Left);
    w.h.keyUp(Key::Right);
    w.step();
    EXPECT_FALSE(w.player->isMoveLeft);

    float ground = w.pos().y;
    w.h.keyDown(Key::Space);
    w.step(2);
    EXPECT_GT(w.pos().y, ground);
    w.h.keyUp(Key::Space);
    w.step(3);
    // In the air on land, Space does not reach the jump at all: the respawn point stays.
    Vec3 saved = w.player->savePoinPlayer;
    w.h.tapKey(Key::Space);
    w.step(2);
    EXPECT_EQ(w.player->savePoinPlayer, saved);
}
