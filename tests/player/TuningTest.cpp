// The template's tuning meets what the character is meant to feel like: a full jump
// clears about four tiles, a tap about one and a half, running crosses the screen in
// about two and a half seconds, and water is slow and floaty.
#include "PlayerWorld.h"

#include <algorithm>

using namespace gemhop;
using namespace gemhop::testing;

namespace {
// The highest the feet get above the floor for a press held `frames` frames.
float apex(int frames) {
    PlayerWorld w;
    w.build();
    w.step(10);
    float ground = w.bottom();
    w.lm->SetPlayerJumpButtonDown();
    float top = ground;
    for (int i = 0; i < 120; ++i) {
        if (i == frames) w.lm->SetPlayerJumpButtonUp();
        w.step();
        top = std::max(top, w.bottom());
    }
    return top - ground;
}
}  // namespace

TEST(PlayerTuning, AFullJumpClearsFourTilesAndATapOneAndAHalf) {
    float full = apex(1000);
    EXPECT_GT(full, 4.05f);
    EXPECT_LT(full, 4.6f);
    float tap = apex(3);  // a quick tap: the button is up again after 50 ms
    EXPECT_GT(tap, 1.2f);
    EXPECT_LT(tap, 1.9f);
}

TEST(PlayerTuning, RunningCrossesTheScreenInAboutTwoAndAHalfSeconds) {
    PlayerWorld w;
    w.build({.playerAt = {2, 1, 0}});
    w.step(10);
    float start = w.pos().x;
    w.player->isMoveRight = true;
    int frames = 0;
    while (w.pos().x < start + 24 && frames < 600) {
        w.step();
        ++frames;
    }
    EXPECT_GT(frames / 60.0, 2.3);
    EXPECT_LT(frames / 60.0, 2.8);
}

TEST(PlayerTuning, WaterIsSlowAndFloaty) {
    PlayerWorld w;
    w.build({.playerAt = {4, 11, 0}, .water = true});
    w.seconds(2);
    // Sinking is slow.
    EXPECT_GE(w.player->playerVelocity.y, -2.5f);
    EXPECT_LT(w.player->playerVelocity.y, 0);
    // One stroke from the sea floor lifts the character one and a half to two and a half tiles.
    w.seconds(3);
    ASSERT_TRUE(w.player->isGrounded);
    float from = w.pos().y;
    w.lm->SetPlayerJumpButtonDown();
    float top = from;
    for (int i = 0; i < 120; ++i) {
        w.step();
        top = std::max(top, w.pos().y);
    }
    EXPECT_GT(top - from, 1.5f);
    EXPECT_LT(top - from, 2.5f);
    // Swimming sideways is well below running speed.
    w.player->isMoveRight = true;
    w.seconds(2);
    EXPECT_LE(w.player->playerVelocity.x, 4.0f);
    EXPECT_LT(w.player->playerVelocity.x, w.player->maxMoveSpeed / 2);
}
