// Springs and platforms in a small level: the spring's throw, stepping off and the half
// second of deafness; platforms carrying the character up and down at every speed,
// not sideways, and not through an elevator's wrap; the falling platform; freezing.
#include "world/WorldObjects.h"

#include "platform/physics/BoxCollider.h"
#include "world/CyclicPlatform.h"
#include "world/Falling_Platform.h"
#include "world/MovingPlatform.h"
#include "world/SpringJumper.h"
#include "world/Spring_Foot_Detector.h"

#include <algorithm>
#include <cmath>

namespace gemhop::testing {
namespace {

// The platforms' top is this far above their middle (their templates).
constexpr float kDeckHalf = 0.25f;

// The character's position is at its feet, so its y compares directly with the top of a plate,
// deck or floor.
float feetOf(MonsterLevel& l) { return l.player->transform().position().y; }

// A contact as the character's foot trigger would report it, for calling the detector's handlers
// directly. The contact keeps a pointer to its tag, so the string is static and outlives this
// call.
Contact footContact(MonsterLevel& l) {
    static const std::string kFootTag = "Player_Foot";
    Contact c;
    c.tag = &kFootTag;
    c.object = l.player->footTrigger.get();
    return c;
}

TEST(Spring, ThrowsTheCharacterStandingOnItToItsHeight) {
    Object* spring = nullptr;
    // The plate's top rests at y = 1, so the character starts 0.02 above it and drops on by
    // itself.
    MonsterLevel l([&](MonsterLevel&, Scene& s) { spring = place(s, "Spring", {0, 0}); }, LevelOptions{{0, 1.02f}});
    auto* jumper = spring->getComponent<SpringJumper>();
    l.startPlay();

    // It lands on the plate; the compression takes it down with the plate, then throws it.
    float lowest = 10, highest = -10, plateLowest = 10;
    int thrownAt = -1;
    for (int i = 0; i < 120; ++i) {
        l.h.step();
        float feet = feetOf(l);
        float plateTop = jumper->plate->transform().position().y + 1;
        // An upward speed above 10 marks the throw. This is tested before the plate is compared,
        // because in that frame the plate has returned while the feet are still low, which would
        // look like sinking.
        if (thrownAt < 0 && l.player->playerVelocity.y > 10) thrownAt = i;  // the plate is back up already
        if (thrownAt < 0) {
            EXPECT_GE(feet, plateTop - 0.011f) << "frame " << i << ": sank into the plate";
            lowest = std::min(lowest, feet);
            plateLowest = std::min(plateLowest, plateTop);
        }
        highest = std::max(highest, feet);
    }
    ASSERT_GE(thrownAt, 0) << "never thrown";
    // The compression lowers the plate's top by 0.375, from 1 to 0.625, and the feet have to go
    // down with it.
    EXPECT_NEAR(plateLowest, 1 - 0.375f, 1e-4f);
    EXPECT_NEAR(lowest, 1 - 0.375f, 0.02f);
    // Height of a throw is speed squared over twice the gravity, counted from the lowest point;
    // gravity is negative, hence the minus. A force of 20 against a gravity of -40, for example,
    // would give 400 / 80 = 5 units.
    float expected = lowest + jumper->jumpForce * jumper->jumpForce / (2 * -l.player->gravity);
    EXPECT_NEAR(highest, expected, 0.35f);
    EXPECT_FALSE(jumper->anim->getBool("isStepped"));
    EXPECT_NEAR(jumper->plate->transform().position().y, 0, 1e-5f);  // the plate is back up
}

TEST(Spring, ACharacterThatStepsOffDuringTheCompressionIsNotThrown) {
    Object* spring = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { spring = place(s, "Spring", {0, 0}); }, LevelOptions{{0, 1.02f}});
    auto* jumper = spring->getComponent<SpringJumper>();
    l.startPlay();
    // Wait until the compression has begun; moving the character away earlier would only show that
    // an untouched spring does nothing.
    for (int i = 0; i < 60 && !jumper->stillStepped; ++i) l.h.step();
    ASSERT_TRUE(jumper->stillStepped);
    l.placePlayer({3, 0.02f});  // off it, onto the ground
    l.h.stepSeconds(0.6);
    EXPECT_FALSE(jumper->stillStepped);
    EXPECT_NEAR(feetOf(l), 0, 0.01f);
    // No upward speed, together with feet on the floor, rules out a throw that comes late.
    EXPECT_LE(l.player->playerVelocity.y, 0);
    EXPECT_FALSE(jumper->anim->getBool("isStepped"));
}

// Played time since the first step decides: at 0.3 s a step is refused, the paused second adds
// nothing, and 0.3 + 0.25 = 0.55 s is past the half second. The refused steps must not start the
// wait again, or the last one would be refused too.
TEST(Spring, ASecondStepWithinHalfASecondDoesNotRestartIt) {
    Object* spring = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { spring = place(s, "Spring", {0, 0}); });
    auto* jumper = spring->getComponent<SpringJumper>();
    auto* detector = partOf<Spring_Foot_Detector>(spring, "Plate/FootDetector");
    ASSERT_TRUE(detector);
    l.startPlay();
    Contact foot = footContact(l);
    detector->onTriggerEnter(foot);
    EXPECT_TRUE(jumper->stillStepped);
    detector->onTriggerExit(foot);
    EXPECT_FALSE(jumper->stillStepped);
    l.h.stepSeconds(0.3);
    detector->onTriggerEnter(foot);
    EXPECT_FALSE(jumper->stillStepped);  // deaf
    l.lm->player = l.player;  // the pause freezes the character, and with it the deaf time
    l.lm->PauseGame();
    l.h.stepSeconds(1);
    l.lm->GameResumes();
    detector->onTriggerEnter(foot);
    EXPECT_FALSE(jumper->stillStepped);
    l.h.stepSeconds(0.25);
    detector->onTriggerEnter(foot);
    EXPECT_TRUE(jumper->stillStepped);
}

// A shuttle going up and down between y = low and y = high at `speed`.
struct Lift {
    Object* platform = nullptr;
    MovingPlatform* mover = nullptr;
    static Lift make(Scene& s, Vec2 low, Vec2 high, float speed) {
        Lift lift;
        // The platform starts at the low end, so its first way is towards Position1, the high one.
        lift.platform = place(s, "MovingPlatform", low);
        lift.mover = lift.platform->getComponent<MovingPlatform>();
        Object* a = s.createObject("Top");
        a->transform().setPosition(Vec3(high));
        Object* b = s.createObject("Bottom");
        b->transform().setPosition(Vec3(low));
        lift.mover->Position1 = a;
        lift.mover->Position2 = b;
        lift.mover->moveSpeed = speed;
        return lift;
    }
    float top() const { return platform->transform().position().y + kDeckHalf; }
};

TEST(MovingPlatform, CarriesTheCharacterUpAndDownWithoutJitterAtEverySpeed) {
    for (float speed : {0.5f, 2.0f, 6.0f, 15.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        Lift lift;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { lift = Lift::make(s, {0, 2}, {0, 8}, speed); },
                       LevelOptions{{0, 2 + kDeckHalf + 0.02f}});
        l.startPlay();
        float worst = 0;
        // Frames for one round trip over the 6 units between the ends, and 30 more to go past the
        // turn: at speed 0.5 that is 24 s, or 1440 + 30 frames; at speed 40 it is about 18 + 30.
        int cycleFrames = static_cast<int>(std::ceil(2 * 6 / speed * 60)) + 30;
        for (int i = 0; i < cycleFrames; ++i) {
            l.h.step();
            // The largest gap in either direction, so both sinking into the deck and floating
            // above it count.
            worst = std::max(worst, std::fabs(feetOf(l) - lift.top()));
        }
        // At speed 40 the deck moves about 0.67 in a frame, so being carried even one frame late
        // would break this limit.
        EXPECT_LT(worst, 0.03f) << "the character drifted off the deck";
        EXPECT_TRUE(l.player->isGrounded);
        EXPECT_NEAR(l.player->transform().position().x, 0, 1e-5f);
    }
}

TEST(MovingPlatform, ACharacterLandingOnAFastRiseIsLiftedNotLetThrough) {
    for (float speed : {4.0f, 15.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        Lift lift;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { lift = Lift::make(s, {0, 1}, {0, 30}, speed); },
                       LevelOptions{{0, 9}});  // falls onto it as it rises
        l.startPlay();
        bool landed = false;
        // Stops below 29 because the deck turns back at 30.25; only the rise is looked at here.
        for (int i = 0; i < 200 && lift.top() < 29; ++i) {
            l.h.step();
            // Checked after every step: a fast deck could pass the feet between two frames, and a
            // look at the end alone would not tell when.
            ASSERT_GE(feetOf(l), lift.top() - 0.03f) << "frame " << i << ": fell through";
            // Remembers one touch of the deck. Without it, a character that stayed above the deck
            // all the time would pass.
            landed = landed || std::fabs(feetOf(l) - lift.top()) < 0.02f;
        }
        EXPECT_TRUE(landed);
    }
}

TEST(MovingPlatform, JumpingOffARisingPlatformWorks) {
    Lift lift;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { lift = Lift::make(s, {0, 2}, {0, 20}, 3); },
                   LevelOptions{{0, 2 + kDeckHalf + 0.02f}});
    l.startPlay();
    l.h.step(20);
    float start = feetOf(l);
    // The helper plays 3 frames before the press and 25 after it. The deck rises about 3 * 28 / 60
    // = 1.4 meanwhile, so the height is measured from the moving deck as well as from the start.
    jump(l, 25);  // near the top of the jump
    float above = feetOf(l) - lift.top();
    EXPECT_GT(above, 3.0f);
    EXPECT_GT(feetOf(l), start + 3.0f);
}

TEST(MovingPlatform, ASidewaysShuttleSlidesFromUnderTheCharacterWithoutTakingIt) {
    Lift lift;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { lift = Lift::make(s, {0, 3}, {6, 3}, 2); },
                   LevelOptions{{0, 3 + kDeckHalf + 0.02f}});
    l.startPlay();
    // At 2 units a second the deck has moved 1 unit and still reaches under the feet; after the
    // next 1.2 s it has moved 3.4.
    l.h.stepSeconds(0.5);
    EXPECT_NEAR(l.player->transform().position().x, 0, 1e-5f);
    EXPECT_NEAR(feetOf(l), lift.top(), 0.02f);  // still standing on it
    l.h.stepSeconds(1.2);  // the deck's left end has passed the feet
    EXPECT_LT(feetOf(l), lift.top() - 0.5f);
    EXPECT_NEAR(l.player->transform().position().x, 0, 1e-5f);
}

TEST(CyclicPlatform, CarriesTheCharacterDownAndLeavesItBehindAtTheWrap) {
    Object* elevator = nullptr;
    MonsterLevel l(
        [&](MonsterLevel&, Scene& s) {
            elevator = place(s, "CyclicPlatform", {0, 6});
            auto* c = elevator->getComponent<CyclicPlatform>();
            // Going down from 6, the elevator jumps from 3 back up to 9.
            c->topPos = 9;
            c->bottomPos = 3;
        },
        LevelOptions{{0, 6 + kDeckHalf + 0.02f}});
    l.startPlay();
    auto top = [&] { return elevator->transform().position().y + kDeckHalf; };
    l.h.step(5);  // on it
    float before = 0;
    int wrappedAt = -1;
    for (int i = 0; i < 120 && wrappedAt < 0; ++i) {
        before = feetOf(l);
        // Taken before the step: this deck otherwise only goes down, so finding it higher after a
        // step marks the wrap. The feet are not compared with the deck in that frame.
        float deck = top();
        l.h.step();
        if (top() > deck) wrappedAt = i;
        else EXPECT_NEAR(feetOf(l), top(), 0.02f) << "frame " << i;
    }
    ASSERT_GE(wrappedAt, 0);
    EXPECT_NEAR(top(), 9 + kDeckHalf, 1e-4f);
    // Being carried along would have lifted the feet by about 6.
    EXPECT_LT(feetOf(l), before + 0.01f);  // not taken up with it
    l.h.stepSeconds(0.5);
    EXPECT_LT(feetOf(l), 3);  // falling
}

TEST(FallingPlatform, StartsFallingWhenSteppedOnCarriesTheCharacterDownToTheGroundAndStandsWhilePaused) {
    Object* platform = nullptr;
    // The character starts at x = -4, away from the platform, so the first second shows that it
    // hangs still while nobody touches it.
    MonsterLevel l([&](MonsterLevel&, Scene& s) { platform = place(s, "FallingPlatform", {0, 5}); },
                   LevelOptions{{-4, 0.02f}});
    auto* falling = platform->getComponent<Falling_Platform>();
    l.startPlay();
    auto top = [&] { return platform->transform().position().y + kDeckHalf; };
    l.h.stepSeconds(1);
    EXPECT_FALSE(falling->isFalling);  // waiting
    EXPECT_NEAR(top(), 5 + kDeckHalf, 1e-5f);

    l.placePlayer({0, 7});  // drops onto it
    for (int i = 0; i < 60 && !falling->isFalling; ++i) l.h.step();
    ASSERT_TRUE(falling->isFalling);
    l.h.stepSeconds(0.5);
    // Half a second at 2.5 units a second is 1.25 down from 5.25; with 0.2 of slack the deck must
    // be below 4.2.
    EXPECT_LT(top(), 5 + kDeckHalf - 0.5f * 2.5f + 0.2f);
    EXPECT_NEAR(feetOf(l), top(), 0.02f);

    l.lm->PauseGame();
    float paused = top(), feet = feetOf(l);
    l.h.stepSeconds(1);
    // Compared exactly, as a pause may not move either of them even slightly.
    EXPECT_EQ(top(), paused);
    EXPECT_EQ(feetOf(l), feet);
    l.lm->GameResumes();
    l.h.stepSeconds(0.5);
    EXPECT_LT(top(), paused - 1);
    EXPECT_NEAR(feetOf(l), top(), 0.02f);

    // Down to the floor: the platform sinks into it, the character stays standing on it.
    for (int i = 0; i < 300 && top() > -1; ++i) {
        l.h.step();
        // The deck goes on below the floor while the character is standing on it, so each frame
        // checks that the floor wins over the carrying.
        ASSERT_GE(feetOf(l), -0.011f) << "frame " << i << ": taken into the floor";
    }
    EXPECT_NEAR(feetOf(l), 0, 0.011f);
    EXPECT_TRUE(l.player->isGrounded);
    l.h.stepSeconds(20);  // far below the view: it switches itself off
    EXPECT_FALSE(platform->activeSelf());
}

}  // namespace
}  // namespace gemhop::testing
