// The character's movement: standing, walls, floors, the screen edges and the camera,
// jumping, the respawn point, swimming and the jumping animation at the start.
#include "PlayerWorld.h"

#include <algorithm>
#include <cmath>

using namespace gemhop;
using namespace gemhop::testing;
using States = LevelManager::GameStates;

TEST(PlayerMovement, StandsStillOnTheGroundWithoutJumpingAnimation) {
    PlayerWorld w;
    w.build();
    ASSERT_EQ(w.lm->gameState, States::InGame);
    w.seconds(0.5);
    Vec3 start = w.pos();
    for (int i = 0; i < 120; ++i) {
        w.step();
        ASSERT_FLOAT_EQ(w.pos().y, start.y) << "frame " << i;
        ASSERT_FLOAT_EQ(w.pos().x, start.x) << "frame " << i;
        ASSERT_FALSE(w.param("isJumping")) << "frame " << i;
        // Gravity is applied every frame; the floor takes the whole step away again.
        ASSERT_EQ(w.player->playerVelocity.y, 0) << "frame " << i;
    }
    EXPECT_NEAR(w.bottom(), 1.0f, 1e-4f);
    EXPECT_TRUE(w.player->isGrounded);
}

// A block in the way of only one of the four horizontal rays still stops the whole step.
TEST(PlayerMovement, AWallTouchedByOneRayStopsTheWholeStep) {
    struct Case {
        const char* name;
        float blockBottom, blockHeight;  // above the floor at y = 1
    };
    const Case cases[] = {
        {"only the lowest ray (a low kerb)", 1.0f, 0.05f},
        {"only the highest ray (a ledge at head height)", 1.85f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        Object* wall = nullptr;
        w.build({.playerAt = {4, 1, 0}}, [&](PlayerWorld& pw) { wall = pw.block({6, c.blockBottom}, {1, c.blockHeight}); });
        float wallLeft = wall->getComponent<BoxCollider>()->bounds().min.x;
        w.player->isMoveRight = true;
        float lastX = w.pos().x;
        bool stopped = false;
        for (int i = 0; i < 60 && !stopped; ++i) {
            w.step();
            float right = w.body().bounds().max.x;
            ASSERT_LE(right, wallLeft + 1e-4f) << "frame " << i;
            if (w.pos().x == lastX && i > 0) stopped = true;
            lastX = w.pos().x;
        }
        ASSERT_TRUE(stopped);
        EXPECT_NEAR(w.body().bounds().max.x, wallLeft, 2e-3f);
        // Held against the wall: every frame the step starts again from the initial speed and is cut to 0.
        w.step();
        EXPECT_EQ(w.player->playerVelocity.x, 0);
        EXPECT_TRUE(w.param("isWalking"));
    }
}

TEST(PlayerMovement, FallingFastNeverPassesAThinFloor) {
    for (float fallSpeed : {-20.0f, -60.0f, -110.0f}) {
        SCOPED_TRACE(fallSpeed);
        PlayerWorld w;
        Object* floor = nullptr;
        w.build({.playerAt = {4, 30, 0}, .groundFloor = false},
                [&](PlayerWorld& pw) { floor = pw.block({0, 4}, {10, 0.05f}, "ThinFloor"); });
        w.player->maxFallSpeed = fallSpeed;
        w.player->playerVelocity.y = fallSpeed;
        float top = floor->getComponent<BoxCollider>()->bounds().max.y;
        for (int i = 0; i < 180; ++i) {
            w.step();
            ASSERT_GE(w.bottom(), top - 1e-4f) << "frame " << i;
        }
        EXPECT_NEAR(w.bottom(), top, 1e-3f);
        EXPECT_FALSE(w.param("isJumping"));
    }
}

// Over an edge the nearest hit wins: the rays further on only look as far as it.
TEST(PlayerMovement, LandingHalfOverAStepStopsOnTheHigherFloor) {
    PlayerWorld w;
    // A low step: in the landing frame both it and the floor beside it are within reach.
    w.build({.playerAt = {4.2f, 5, 0}}, [](PlayerWorld& pw) { pw.block({0, 1}, {4.0f, 0.1f}, "Step"); });
    ASSERT_LT(w.body().bounds().min.x, 4.0f);  // only the leftmost ray is above the step
    w.seconds(1.5);
    EXPECT_NEAR(w.bottom(), 1.1f, 1e-3f);
    EXPECT_FALSE(w.param("isJumping"));
}

// Near the left edge the character does not speed up leftwards, and the late clamp puts it
// back on the bound with no speed; on the right the same bound holds when the camera stands.
TEST(PlayerMovement, ScreenEdgesHoldTheCharacterAndTheCameraOnlyFollowsRight) {
    PlayerWorld w;
    w.build({.playerAt = {0.2f, 1, 0}});  // left of the bound: the first late step puts it there
    w.seconds(0.2);
    float leftBound = w.cam->viewportToWorld({0, 0, 0}).x + 0.52f;
    ASSERT_FLOAT_EQ(w.pos().x, leftBound);
    w.player->isMoveLeft = true;
    std::vector<float> speeds;
    w.probe->run = [&] { speeds.push_back(w.player->playerVelocity.x); };
    for (int i = 0; i < 30; ++i) {
        w.step();
        ASSERT_GE(w.pos().x, leftBound - 1e-5f);
    }
    w.probe->run = {};
    for (float v : speeds) ASSERT_EQ(v, -w.player->initialMoveSpeed);  // set, never increased
    EXPECT_FLOAT_EQ(w.pos().x, leftBound);
    EXPECT_EQ(w.player->playerVelocity.x, 0);
    EXPECT_FLOAT_EQ(w.cam->transform().position().x, 12);

    // Running right: the camera keeps the character at 0.42 of the view and never goes back.
    w.player->isMoveLeft = false;
    w.player->isMoveRight = true;
    w.seconds(3);
    float camX = w.cam->transform().position().x;
    EXPECT_GT(camX, 12);
    EXPECT_NEAR(w.cam->worldToViewport(w.pos()).x, 0.42f, 0.02f);
    w.player->isMoveRight = false;
    w.player->isMoveLeft = true;
    w.seconds(3);
    EXPECT_FLOAT_EQ(w.cam->transform().position().x, camX);
    EXPECT_NEAR(w.pos().x, w.cam->viewportToWorld({0, 0, 0}).x + 0.52f, 1e-4f);

    // With the camera held (boss arena, flag zone) the right edge holds the character.
    w.lm->cameraMovable = false;
    w.player->isMoveLeft = false;
    w.player->isMoveRight = true;
    w.seconds(4);
    EXPECT_FLOAT_EQ(w.cam->transform().position().x, camX);
    EXPECT_FLOAT_EQ(w.pos().x, w.cam->viewportToWorld({1, 0, 0}).x - 0.52f);
    EXPECT_EQ(w.player->playerVelocity.x, 0);
}

TEST(PlayerMovement, HoldingJumpAcrossALandingDoesNotJumpAgain) {
    PlayerWorld w;
    w.build();
    w.seconds(0.3);
    float ground = w.pos().y;
    w.lm->SetPlayerJumpButtonDown();
    w.step();
    EXPECT_GT(w.pos().y, ground);
    w.seconds(2);  // up, down, and standing with the button still held
    EXPECT_FLOAT_EQ(w.pos().y, ground);
    w.lm->SetPlayerJumpButtonDown();  // a second press without a release
    w.step(3);
    EXPECT_FLOAT_EQ(w.pos().y, ground);
    w.lm->SetPlayerJumpButtonUp();
    w.lm->SetPlayerJumpButtonDown();
    w.step();
    EXPECT_GT(w.pos().y, ground);
}

TEST(PlayerMovement, AJumpPressInTheAirMovesTheRespawnPointWithoutJumping) {
    PlayerWorld w;
    w.build();
    w.seconds(0.3);
    w.lm->SetPlayerJumpButtonDown();
    w.seconds(0.25);
    w.lm->SetPlayerJumpButtonUp();
    w.step();
    ASSERT_FALSE(w.player->isGrounded);
    Vec3 inAir = w.pos();
    float vy = w.player->playerVelocity.y;
    w.lm->SetPlayerJumpButtonDown();
    EXPECT_EQ(w.player->savePoinPlayer, inAir);
    EXPECT_FLOAT_EQ(w.player->timeLeftSavePoin, 0.5f);
    EXPECT_EQ(w.player->playerVelocity.y, vy);  // no new jump
    EXPECT_TRUE(w.player->JumpButtonPressed == false);

    // Presses outside play are not accepted at all.
    w.lm->SetPlayerJumpButtonUp();
    w.lm->gameState = States::PausedScreen;
    Vec3 saved = w.player->savePoinPlayer;
    w.step(40);
    w.lm->SetPlayerJumpButtonDown();
    EXPECT_EQ(w.player->savePoinPlayer, saved);
}

TEST(PlayerMovement, TheRespawnPointFollowsTheGroundEveryHalfSecond) {
    PlayerWorld w;
    w.build();
    w.seconds(0.6);
    Vec3 first = w.player->savePoinPlayer;
    EXPECT_FLOAT_EQ(first.y, w.pos().y);
    w.player->isMoveRight = true;
    w.seconds(0.2);
    EXPECT_EQ(w.player->savePoinPlayer, first);  // not before the half second is over
    w.seconds(0.4);
    EXPECT_GT(w.player->savePoinPlayer.x, first.x);
}

TEST(PlayerMovement, InWaterEachPressIsOneStrokeAlsoInMidWater) {
    PlayerWorld w;
    w.build({.playerAt = {4, 5, 0}, .water = true});
    EXPECT_TRUE(w.player->isInWater);
    EXPECT_TRUE(w.param("isInWater"));
    w.seconds(0.5);
    ASSERT_FALSE(w.player->isGrounded);
    float stroke = w.player->jumpSpeed * w.player->SwimJumpModifier;

    w.lm->SetPlayerJumpButtonDown();
    EXPECT_FLOAT_EQ(w.player->playerVelocity.y, stroke);
    EXPECT_TRUE(w.param("isSwimming"));
    w.step(10);
    w.lm->SetPlayerJumpButtonDown();  // still held: no second stroke
    EXPECT_LT(w.player->playerVelocity.y, stroke);
    float y = w.pos().y;
    w.lm->SetPlayerJumpButtonUp();  // no early cut in water
    EXPECT_LT(w.player->playerVelocity.y, stroke);
    EXPECT_GT(w.player->playerVelocity.y, 0);
    w.lm->SetPlayerJumpButtonDown();
    EXPECT_FLOAT_EQ(w.player->playerVelocity.y, stroke);
    w.step();
    EXPECT_GT(w.pos().y, y);

    // The stroke's animation ends by itself and clears "isSwimming".
    w.seconds(1);
    EXPECT_FALSE(w.param("isSwimming"));
    EXPECT_TRUE(w.param("isJumping"));  // floating
}

TEST(PlayerMovement, NoJumpingAnimationInTheFirstMomentOfALandLevel) {
    {
        // Dropped from above the floor: for the first 0.12 s the animation stays on the ground.
        PlayerWorld land;
        land.build({.playerAt = {4, 6, 0}});
        int held = 0;
        for (int i = 0; i < 30; ++i) {
            land.step();
            if (!land.param("isJumping")) ++held;
            else break;
        }
        EXPECT_EQ(held, 7);  // 0.12 s of play at 60 frames a second
        EXPECT_TRUE(land.param("isJumping"));
    }
    PlayerWorld water;
    water.build({.playerAt = {4, 6, 0}, .water = true});
    water.step();
    EXPECT_TRUE(water.param("isJumping"));
}

TEST(PlayerMovement, BrakingStopsTheCharacterAndTheWalkingAnimation) {
    PlayerWorld w;
    w.build();
    w.player->isMoveRight = true;
    w.seconds(1);
    EXPECT_FLOAT_EQ(w.player->playerVelocity.x, w.player->maxMoveSpeed);
    EXPECT_TRUE(w.param("isWalking"));
    w.player->isMoveRight = false;
    int frames = 0;
    while (w.player->playerVelocity.x > 0 && frames < 60) {
        w.step();
        ++frames;
    }
    EXPECT_EQ(w.player->playerVelocity.x, 0);
    EXPECT_FALSE(w.param("isWalking"));
    // 2.75 × the acceleration brakes from full speed in about a fifth of a second.
    EXPECT_NEAR(frames, std::ceil(w.player->maxMoveSpeed / (2.75f * w.player->accRate) * 60), 1);
    EXPECT_EQ(w.player->transform().localScale().x, 1);
    w.player->isMoveLeft = true;
    w.step();
    EXPECT_EQ(w.player->transform().localScale().x, -1);
}
