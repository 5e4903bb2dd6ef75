// Monsters in a small level: dormancy and release, walking and turning, the stomp rule,
// the two deaths, fading, freezing, and the left shredder.
#include "MonsterLevel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

#include <cmath>

namespace gemhop::testing {
namespace {

// The activator's half width and the penguin's collider half width (their templates).
constexpr float kActivatorHalf = 0.5f;
constexpr float kPenguinHalf = 0.375f;

// Covers both ways a dormant monster wakes: the one at x = 4 is released as play starts, while the
// one at x = 20 waits until the activator is moved up to it.
TEST(MonsterDormancy, FrozenUntilTheActivatorReachesItAndReleasedAtStartWhenBehindIt) {
    Monster *behind = nullptr, *ahead = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        behind = MonsterLevel::spawn(s, "Penguin", 4);
        ahead = MonsterLevel::spawn(s, "Penguin", 20);
    });
    ASSERT_TRUE(behind && ahead);
    // These checks run before startPlay(), so they describe the state a monster is built in. The
    // saved velocity is already its walking velocity, so that a release sets it walking rather
    // than leaving it at rest.
    for (Monster* m : {behind, ahead}) {
        EXPECT_TRUE(m->frozen);
        EXPECT_FALSE(m->appeared);
        EXPECT_EQ(m->object().layer(), Monster::kDeadLayer);
        EXPECT_NE(MonsterLevel::bodyOf(m).layer(), Monster::kDeadLayer);  // only the monster object moves to 16
        EXPECT_TRUE(MonsterLevel::rbOf(m)->isKinematic());
        EXPECT_EQ(m->velocityBeforeFreeze, (Vec2{m->MoveSpeed, 0}));
    }

    l.startPlay();
    EXPECT_TRUE(behind->appeared);  // its body is left of the activator at the start of play
    EXPECT_FALSE(behind->frozen);
    EXPECT_EQ(behind->object().layer(), Monster::kActiveLayer);
    EXPECT_FALSE(ahead->appeared);

    // Sixty steps are one second of play, so the released monster should have moved by MoveSpeed
    // units. The dormant one is compared exactly, since any movement at all would be wrong.
    float startX = MonsterLevel::bodyOf(behind).transform().position().x;
    Vec3 aheadAt = MonsterLevel::bodyOf(ahead).transform().position();
    l.h.step(60);
    EXPECT_NEAR(MonsterLevel::bodyOf(behind).transform().position().x, startX + behind->MoveSpeed, 0.05f);
    EXPECT_EQ(MonsterLevel::bodyOf(ahead).transform().position(), aheadAt);  // dormant: not even gravity
    EXPECT_TRUE(ahead->frozen);

    // The activator moves towards it a tenth at a time: it wakes on the step it reaches it.
    float monsterLeft = aheadAt.x - kPenguinHalf;
    // Puts the activator's right edge one unit short of the monster's left edge. With the monster
    // at 20, its left edge is at 19.625 and x starts at 18.125, so contact is due after about ten
    // moves of 0.1.
    float x = monsterLeft - kActivatorHalf - 1.0f;
    // The second condition ends the loop if the monster never wakes; the ASSERT below then reports
    // it.
    while (!ahead->appeared && x < aheadAt.x) {
        x += 0.1f;
        l.putActivatorAt(x);
        l.h.step(1);
        // While the monster still sleeps, the activator's edge may not have passed its left edge.
        // The 0.03 of slack absorbs rounding and contact tolerance, yet is well under one 0.1
        // move, so waking a whole move late fails.
        if (!ahead->appeared) {
            EXPECT_LT(x + kActivatorHalf, monsterLeft + 0.03f) << "awake too late";
        }
    }
    ASSERT_TRUE(ahead->appeared);
    // The opposite limit: on the waking step the edge must really have arrived. Together with the
    // check in the loop this pins the wake-up to a single move of the activator.
    EXPECT_GT(x + kActivatorHalf, monsterLeft - 0.03f) << "woken before the activator reached it";
    EXPECT_FALSE(ahead->frozen);
    l.h.step(30);
    EXPECT_FLOAT_EQ(MonsterLevel::rbOf(ahead)->velocity().x, ahead->MoveSpeed);
    EXPECT_LT(MonsterLevel::bodyOf(ahead).transform().position().x, aheadAt.x - 0.4f);
}

// The wall spans x from -7.5 to -6.5, so a penguin walking left from -4 meets it when its centre
// is near -6.125. Four seconds of play leave ample time for the turn and the walk back.
TEST(MonsterWalking, TurnsAtAWallWithTheBodyMirrored) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        MonsterLevel::addBox(s, "Wall", {-7, 1}, {1, 2}, kGroundLayer);
        m = MonsterLevel::spawn(s, "Penguin", -4);
    });
    ASSERT_TRUE(m);
    l.startPlay();
    float speed = m->MoveSpeed;
    // The layout depends on this: a template that walked right would never reach the wall.
    ASSERT_LT(speed, 0);
    int turns = 0;
    float lastSpeed = speed, minX = 0;
    // Counts every change of MoveSpeed instead of looking only at the final sign, because a
    // monster that flips back and forth against the wall could still end up facing the right way.
    // minX records how far left the body got at any step, not just at the end.
    for (int i = 0; i < 240; ++i) {
        l.h.step(1);
        if (m->MoveSpeed != lastSpeed) ++turns;
        lastSpeed = m->MoveSpeed;
        minX = std::min(minX, MonsterLevel::bodyOf(m).transform().position().x);
    }
    EXPECT_EQ(turns, 1);
    EXPECT_FLOAT_EQ(m->MoveSpeed, -speed);
    EXPECT_FLOAT_EQ(MonsterLevel::bodyOf(m).transform().localScale().x, -1);
    EXPECT_GT(minX - kPenguinHalf, -6.5f) << "it walked into the wall";
    // The turn has to reach the rigid body as well as the MoveSpeed field and the mirrored scale.
    EXPECT_GT(MonsterLevel::rbOf(m)->velocity().x, 0);
}

TEST(MonsterWalking, MonstersTurnAtEachOther) {
    Monster *a = nullptr, *b = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        a = MonsterLevel::spawn(s, "Shroom", -6);
        b = MonsterLevel::spawn(s, "Shroom", -3);
        // Speed and scale are changed together: a scale of 1 faces left and -1 faces right, so
        // flipping one alone would make it walk backwards.
        a->MoveSpeed = -a->MoveSpeed;  // walks right, mirrored, towards b, which walks left
        MonsterLevel::bodyOf(a).transform().setLocalScale({-1, 1, 1});
    });
    l.startPlay();
    l.h.stepSeconds(2.5);
    EXPECT_LT(a->MoveSpeed, 0);
    EXPECT_GT(b->MoveSpeed, 0);
    // The gap is signed, b minus a, so it would be negative if they had walked through each other.
    // Both speeds having changed sign shows that each one turned, not just the one that was run
    // into.
    float gap = MonsterLevel::bodyOf(b).transform().position().x - MonsterLevel::bodyOf(a).transform().position().x;
    EXPECT_GT(gap, 0.8f);
}

// One start for a patrolling monster. A negative speed heads left and a positive one right; a turn
// is expected just where the monster is outside a bound and heading further away from it.
struct PatrolCase {
    const char* name;
    float x;       // where it stands; the bounds are at -6 and -2
    float speed;   // its speed then
    bool turns;    // on the first frame of play
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const PatrolCase& c, std::ostream* os) { *os << c.name; }

class MonsterPatrol : public ::testing::TestWithParam<PatrolCase> {};

// Being outside a bound must not be enough to turn: a monster on its way back in would then
// reverse on every frame and stay stuck outside. The heading has to count too, which is why each
// outside position is tried with both directions.
TEST_P(MonsterPatrol, TurnsAtABoundOnlyWhenHeadingOutwards) {
    const PatrolCase& c = GetParam();
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        Object* left = s.createObject("Leftmost");
        left->transform().setPosition({-6, 0});
        Object* right = s.createObject("Rightmost");
        right->transform().setPosition({-2, 0});
        m = MonsterLevel::spawn(s, "Rabbit", c.x);
        m->isSmart = true;
        m->leftmost = left;
        m->rightmost = right;
        m->MoveSpeed = c.speed;
        // The template faces left, so a start to the right needs the mirrored body for the scale
        // check below to hold.
        if (c.speed > 0) MonsterLevel::bodyOf(m).transform().setLocalScale({-1, 1, 1});
    });
    l.startPlay();
    l.h.step(1);
    EXPECT_EQ(m->MoveSpeed, c.turns ? -c.speed : c.speed);
    // The scale is -1 when the monster ends up walking right. For example, speed 2.2 with a turn
    // gives true != true, so it walks left at scale 1; speed -2.2 with a turn gives false != true,
    // so it walks right at scale -1.
    EXPECT_EQ(MonsterLevel::bodyOf(m).transform().localScale().x, (c.speed > 0) != c.turns ? -1.0f : 1.0f);
    // Whatever the start, it then keeps between the bounds, turning once at each arrival.
    int turns = 0;
    // Taken after the first frame, so a turn made there is not counted again below.
    float last = m->MoveSpeed;
    // Ten seconds at 2.2 units per second cover about 22 units, or some five crossings of the 4
    // units between the bounds, so two turns are a modest minimum.
    for (int i = 0; i < 600; ++i) {
        l.h.step(1);
        float x = MonsterLevel::bodyOf(m).transform().position().x;
        if (m->MoveSpeed != last) {
            ++turns;
            EXPECT_TRUE(x < -6 || x > -2) << "turned at " << x << " inside the bounds";
        }
        last = m->MoveSpeed;
    }
    EXPECT_GE(turns, 2);
    float x = MonsterLevel::bodyOf(m).transform().position().x;
    // A turn comes on a frame that finds the monster already past the bound, so it overshoots a
    // little. One frame at 2.2 units per second is about 0.04, which the 0.1 allowance covers.
    EXPECT_GT(x, -6.1f);
    EXPECT_LT(x, -1.9f);
}

// The last argument makes each case's name part of the test's name, so the names must be unique
// and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Bounds, MonsterPatrol,
                         ::testing::Values(PatrolCase{"LeftOfLeftmostHeadingLeft", -6.5f, -2.2f, true},
                                           PatrolCase{"LeftOfLeftmostHeadingBackIn", -6.5f, 2.2f, false},
                                           PatrolCase{"RightOfRightmostHeadingRight", -1.5f, 2.2f, true},
                                           PatrolCase{"RightOfRightmostHeadingBackIn", -1.5f, -2.2f, false},
                                           PatrolCase{"InsideHeadingLeft", -4, -2.2f, false},
                                           PatrolCase{"InsideHeadingRight", -4, 2.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// A touch with the character

enum class Outcome { Stomp, KnockOut, Hurt, Nothing };

// One touch, described relative to the monster's own stomp line, so that the same heights work for
// kinds whose lines differ. A grace of 1 far outlasts the single step that is tested.
struct MonsterTouchCase {
    const char* name;
    const char* kind;
    float dy;  // the character's feet above the stomp line (0: exactly on it)
    float vy;  // its vertical speed
    float grace;
    bool invincible;
    Outcome expected;
};

void PrintTo(const MonsterTouchCase& c, std::ostream* os) { *os << c.name; }

class MonsterTouch : public ::testing::TestWithParam<MonsterTouchCase> {};

// Lets the monster walk undisturbed, drops the character onto it at a chosen height and speed, and
// runs exactly one step. With no second step, the outcome comes from the first contact and not
// from a later one.
TEST_P(MonsterTouch, OneStepOfContactDecides) {
    const MonsterTouchCase& c = GetParam();
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        // It walks a little above the floor without gravity, so that its height, and
        // with it the stomp line, holds to the last bit from one step to the next.
        m = MonsterLevel::spawn(s, c.kind, -5, 0.1f);
        MonsterLevel::rbOf(m)->setGravityScale(0);
    });
    ASSERT_TRUE(m);
    l.startPlay();
    l.h.step(20);
    float line = l.stompLine(m);
    l.h.step(1);
    // The rows with dy = 0 need the feet exactly on the line. If the line moved by even the last
    // bit between steps, they would test slightly above or slightly below it instead.
    ASSERT_EQ(l.stompLine(m), line);
    float x = MonsterLevel::bodyOf(m).transform().position().x;
    l.placePlayer({x + 0.1f, line + c.dy}, {0, c.vy}, c.grace, c.invincible);
    l.h.step(1);

    Rigidbody2D* rb = MonsterLevel::rbOf(m);
    switch (c.expected) {
        case Outcome::Stomp:
            EXPECT_TRUE(m->isStomped);
            EXPECT_TRUE(m->isDying);
            EXPECT_FALSE(m->canHarmPlayer);
            // A flattened monster stays where it is, so its body turns kinematic, and here the
            // body's layer changes along with the monster object's. Freezing, by contrast, leaves
            // the body's layer alone.
            EXPECT_TRUE(rb->isKinematic());
            EXPECT_EQ(m->object().layer(), Monster::kDeadLayer);
            EXPECT_EQ(MonsterLevel::bodyOf(m).layer(), Monster::kDeadLayer);
            EXPECT_EQ(l.lm->scoreObtainedInLevel, m->KillScoreValue);
            // The bounce, then one frame of the character's own gravity.
            EXPECT_NEAR(l.player->playerVelocity.y, m->PlayerBounceForce + l.player->gravity * Time::kFrameSeconds, 1e-3);
            EXPECT_FALSE(l.player->isDying);
            break;
        case Outcome::KnockOut:
            EXPECT_TRUE(m->isDying);
            EXPECT_FALSE(m->isStomped);
            // Unlike a stomp, a knock-out keeps the body dynamic so that it can hop and fall. The
            // hop replaces the walking velocity entirely, hence x = 0, and the exact 9.5 means no
            // gravity has been applied since the hit.
            EXPECT_FALSE(rb->isKinematic());
            EXPECT_FLOAT_EQ(rb->gravityScale(), 2.5f);
            EXPECT_EQ(rb->velocity(), (Vec2{0, 9.5f}));
            EXPECT_EQ(m->object().layer(), Monster::kDeadLayer);
            EXPECT_EQ(l.lm->scoreObtainedInLevel, m->KillScoreValue);
            EXPECT_FALSE(l.player->isDying);
            break;
        case Outcome::Hurt:
            EXPECT_TRUE(l.player->isDying);  // a normal character dies of one hit
            EXPECT_FALSE(m->isDying);
            EXPECT_EQ(l.lm->scoreObtainedInLevel, 0);
            break;
        case Outcome::Nothing:
            // Without this the case would also pass if the character had been placed clear of the
            // monster.
            EXPECT_GE(l.touches->count, 1) << "they never touched";
            EXPECT_FALSE(l.player->isDying);
            EXPECT_FALSE(m->isDying);
            EXPECT_TRUE(m->canHarmPlayer);
            EXPECT_EQ(l.lm->scoreObtainedInLevel, 0);
            break;
    }
    if (c.expected == Outcome::Stomp || c.expected == Outcome::KnockOut) {
        EXPECT_TRUE(l.soundPlaying());  // "enemyFlattened" or "enemyKilled"
    }
}

// Read together, the rows give the rule. Strictly above the line a penguin is stomped, even by a
// rising character, except that one in its grace time must be falling. On or below the line the
// character is hurt, or during grace nothing happens. The star turns that side contact into a
// knock-out but leaves a stomp a stomp. A Spiky is never stomped: from above it behaves as from
// the side, so it hurts, does nothing during grace, and is knocked out by the star.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonsterTouch,
    ::testing::Values(
        MonsterTouchCase{"FallingOntoIt", "Penguin", 0.01f, -1, 0, false, Outcome::Stomp},
        MonsterTouchCase{"RisingIntoItFromAbove", "Penguin", 0.01f, 1, 0, false, Outcome::Stomp},
        MonsterTouchCase{"ExactlyOnTheLineIsASideContact", "Penguin", 0, -1, 0, false, Outcome::Hurt},
        MonsterTouchCase{"FromTheSide", "Penguin", -0.3f, 0, 0, false, Outcome::Hurt},
        MonsterTouchCase{"FallingOntoItWhileBlinking", "Penguin", 0.01f, -1, 1, false, Outcome::Stomp},
        MonsterTouchCase{"RisingIntoItWhileBlinking", "Penguin", 0.01f, 1, 1, false, Outcome::Nothing},
        MonsterTouchCase{"FromTheSideWhileBlinking", "Penguin", -0.3f, 0, 1, false, Outcome::Nothing},
        MonsterTouchCase{"InvincibleFromAbove", "Penguin", 0.2f, -1, 0, true, Outcome::Stomp},
        MonsterTouchCase{"InvincibleFromTheSide", "Penguin", -0.3f, 0, 0, true, Outcome::KnockOut},
        MonsterTouchCase{"InvincibleExactlyOnTheLine", "Penguin", 0, -1, 0, true, Outcome::KnockOut},
        MonsterTouchCase{"SpikyFromAbove", "Spiky", 0.2f, -1, 0, false, Outcome::Hurt},
        MonsterTouchCase{"SpikyFromTheSide", "Spiky", -0.3f, 0, 0, false, Outcome::Hurt},
        MonsterTouchCase{"SpikyFromAboveWhileBlinking", "Spiky", 0.2f, -1, 1, false, Outcome::Nothing},
        MonsterTouchCase{"SpikyInvincibleFromAbove", "Spiky", 0.2f, -1, 0, true, Outcome::KnockOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonsterTouch, TwoReportsOfOneStepKillAndScoreOnce) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) {
        m = MonsterLevel::spawn(s, "Penguin", -5, 0.1f);
        MonsterLevel::rbOf(m)->setGravityScale(0);
        // A second collider of the character's, tagged like its body, touching with it.
        Object* extra = s.createObject("SecondBox", &l.player->object());
        extra->setTag("Player");
        extra->setLayer(8);
        auto* box = extra->addComponent<BoxCollider>();
        box->setIsTrigger(true);
        // The box is 0.3 high and raised by half of that, so its bottom edge lies level with the
        // character's feet and it reaches the monster together with the body.
        box->setSize({0.7f, 0.3f});
        box->setOffset({0, 0.15f});
    });
    l.startPlay();
    l.h.step(5);
    float x = MonsterLevel::bodyOf(m).transform().position().x;
    l.placePlayer({x, l.stompLine(m) + 0.2f}, {0, -2});
    l.h.step(1);
    EXPECT_TRUE(m->isStomped);
    // A second report that was acted on would make this twice KillScoreValue.
    EXPECT_EQ(l.lm->scoreObtainedInLevel, m->KillScoreValue);
}

// The two deaths are called directly, so no contact is needed to cause them, and each gets a fresh
// level because a dead monster cannot be reused.
TEST(MonsterTouch, NoHarmAfterEitherDeath) {
    for (bool stomped : {true, false}) {
        SCOPED_TRACE(stomped ? "flattened" : "knocked out");
        Monster* m = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Shroom", -5); });
        l.startPlay();
        l.h.step(10);
        if (stomped) m->StompedByPlayer(nullptr);
        else m->GotHit();
        // Read after the death, so it already includes the points for it; what follows must add
        // nothing.
        int score = l.lm->scoreObtainedInLevel;
        // The character stands in it, fully exposed, for half a second.
        for (int i = 0; i < 30; ++i) {
            // The position is read again on each step because a knocked-out monster keeps moving.
            // Placing the character anew also resets its grace time and star, so neither can be
            // what protects it.
            Vec3 at = m->object().transform().position();
            l.placePlayer({at.x, at.y}, {0, 0}, 0, false);
            l.h.step(1);
        }
        EXPECT_FALSE(l.player->isDying);
        EXPECT_EQ(l.lm->scoreObtainedInLevel, score);  // and it is not scored again
    }
}

TEST(MonsterKnockOut, HopsAndFallsThroughTheGround) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Rabbit", -5); });
    l.startPlay();
    l.h.step(10);
    // Both height checks are measured from here: a third of a second after the hit it must be over
    // 1 above, and 1.5 seconds later more than 3 below, which the floor would have prevented.
    float y0 = MonsterLevel::bodyOf(m).transform().position().y;
    m->GotHit();
    l.h.step(20);
    EXPECT_GT(MonsterLevel::bodyOf(m).transform().position().y, y0 + 1);  // the hop
    l.h.stepSeconds(1.5);
    EXPECT_LT(MonsterLevel::bodyOf(m).transform().position().y, y0 - 3);  // through the floor
    EXPECT_TRUE(m->object().activeInHierarchy());  // until a bottom shredder takes it
}

// ---------------------------------------------------------------------------------------
// Flattened: the wait in seconds of play, then the fade by frames

struct FadeCase {
    float rate;
    int frames;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << "FadeRate " << c.rate; }

class MonsterFade : public ::testing::TestWithParam<FadeCase> {};

// Follows a flattened monster through its two phases, isStomped while it waits and then isFading,
// and counts the frames of each. The limits of 100 keep a monster that never finishes from hanging
// the test.
TEST_P(MonsterFade, LastsOneOverFadeRateFrames) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Penguin", -5); });
    m->FadeRate = GetParam().rate;
    m->WaitSecBeforeFade = 0.5f;
    l.startPlay();
    l.h.step(5);
    m->StompedByPlayer(nullptr);
    int waited = 0;
    while (m->isStomped && waited < 100) {
        l.h.step(1);
        ++waited;
    }
    // The wait is counted down in float seconds, so rounding may move its end by a frame.
    EXPECT_NEAR(waited, 30, 1);  // half a second of frames
    ASSERT_TRUE(m->isFading);
    auto* sprite = m->spriteRend.get();
    int fading = 0;
    float lastAlpha = 1;
    while (m->object().activeSelf() && fading < 100) {
        l.h.step(1);
        ++fading;
        // On the last frame the object is switched off, so there is no further alpha to compare.
        // At a rate of 0.25 the checked values are 0.75, 0.5 and 0.25, and the fourth frame ends
        // the fade.
        if (m->object().activeSelf()) {
            EXPECT_FLOAT_EQ(sprite->color.a, lastAlpha - GetParam().rate);
            lastAlpha = sprite->color.a;
        }
    }
    EXPECT_EQ(fading, GetParam().frames);
    EXPECT_FALSE(m->isFading);
    EXPECT_FALSE(MonsterLevel::bodyOf(m).activeSelf());  // Disable switches both off
}

// All the rates are powers of two, which floats subtract here without rounding, so alpha lands
// exactly on 0 and the frame count is exact. A rate such as 0.1 could be a frame off.
INSTANTIATE_TEST_SUITE_P(Rates, MonsterFade,
                         ::testing::Values(FadeCase{0.25f, 4}, FadeCase{0.125f, 8}, FadeCase{0.0625f, 16}));

// Spends the one-second wait in quarters: 15 frames of play leave 0.75, a pause takes nothing, 15
// more leave 0.5, and a transition freeze takes nothing either.
TEST(MonsterFade, TheWaitStandsStillWhilePausedOrFrozenForATransition) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Penguin", -5); });
    m->WaitSecBeforeFade = 1;
    l.startPlay();
    m->StompedByPlayer(nullptr);
    l.h.step(15);
    float left = m->WaitSecBeforeFadeLeft;
    EXPECT_NEAR(left, 0.75f, 1e-4);

    l.lm->PauseGame();
    EXPECT_TRUE(m->frozen);
    l.h.step(120);
    // Compared exactly: two seconds of pause may not take even one frame from the wait.
    EXPECT_EQ(m->WaitSecBeforeFadeLeft, left);
    EXPECT_TRUE(m->isStomped);
    l.lm->GameResumes();
    EXPECT_FALSE(m->frozen);
    EXPECT_TRUE(MonsterLevel::rbOf(m)->isKinematic());  // a flattened monster stays put when released

    l.h.step(15);
    left = m->WaitSecBeforeFadeLeft;
    EXPECT_NEAR(left, 0.5f, 1e-4);
    l.lm->FreezeAllObjectsTransition();  // the character changes form: play goes on, the world stands
    l.h.step(60);
    EXPECT_EQ(m->WaitSecBeforeFadeLeft, left);
    l.lm->UnfreezeAllObjectsTransition();
    // Thirty frames use up the remaining half second, and one more allows for rounding.
    l.h.step(31);
    EXPECT_FALSE(m->isStomped);
    // Either state is accepted because a high enough FadeRate could finish the fade within the
    // spare frame.
    EXPECT_TRUE(m->isFading || !m->object().activeSelf());
}

// ---------------------------------------------------------------------------------------
// Freezing

TEST(MonsterFreeze, KeepsTheFirstSavedVelocityAndRestoresItOnlyInPlay) {
    Monster* m = nullptr;
    // Started at y = 6 so that it is still in the air when paused. The saved velocity then has
    // both a walking and a falling part, and losing either one would show.
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Penguin", -5, 6); });
    l.startPlay();
    l.h.step(20);  // falling while it walks
    Rigidbody2D* rb = MonsterLevel::rbOf(m);
    Vec2 before = rb->velocity();
    int bodyLayer = MonsterLevel::bodyOf(m).layer();
    ASSERT_LT(before.y, -1);
    ASSERT_FLOAT_EQ(before.x, m->MoveSpeed);

    l.lm->PauseGame();
    EXPECT_TRUE(m->frozen);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(m->velocityBeforeFreeze, before);
    EXPECT_EQ(m->object().layer(), Monster::kDeadLayer);
    EXPECT_EQ(MonsterLevel::bodyOf(m).layer(), bodyLayer);  // the body keeps its own
    EXPECT_EQ(m->anim->speed, 0);
    Vec3 at = MonsterLevel::bodyOf(m).transform().position();
    l.h.step(30);
    EXPECT_EQ(MonsterLevel::bodyOf(m).transform().position(), at);

    // The body is at rest by now, so saving again would store zero, and the monster would lose its
    // walk and its fall on release.
    m->Freeze();  // a second freeze keeps the first velocity
    EXPECT_EQ(m->velocityBeforeFreeze, before);
    // The level is still paused here, and a monster released now would move while everything else
    // stood still.
    m->Unfreeze();  // not in play: ignored
    EXPECT_TRUE(m->frozen);

    l.lm->GameResumes();
    EXPECT_FALSE(m->frozen);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), before);
    EXPECT_EQ(m->object().layer(), Monster::kActiveLayer);
    EXPECT_EQ(m->anim->speed, 1);
}

TEST(MonsterFreeze, AKnockedOutMonsterStopsInTheAirAndFallsOnAfterwards) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Spiky", -5); });
    l.startPlay();
    l.h.step(5);
    m->GotHit();
    l.h.step(10);
    Rigidbody2D* rb = MonsterLevel::rbOf(m);
    Vec2 before = rb->velocity();
    l.lm->PauseGame();
    Vec3 at = MonsterLevel::bodyOf(m).transform().position();
    l.h.step(30);
    EXPECT_EQ(MonsterLevel::bodyOf(m).transform().position(), at);
    l.lm->GameResumes();
    // The hop goes on from the velocity it had, so a pause does not alter its path.
    EXPECT_EQ(rb->velocity(), before);
    // Releasing a living monster puts it back on the active layer. Doing the same to a dying one
    // would let it take part in contacts again.
    EXPECT_EQ(m->object().layer(), Monster::kDeadLayer);  // still dead
    l.h.step(60);
    EXPECT_LT(MonsterLevel::bodyOf(m).transform().position().y, at.y - 1);
}

TEST(MonsterFreeze, PausingSwitchesTheActivatorOffSoNothingWakes) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = MonsterLevel::spawn(s, "Penguin", 20); });
    l.startPlay();
    auto* box = l.activator->getComponent<BoxCollider>();
    EXPECT_TRUE(box->enabled());
    l.lm->PauseGame();
    EXPECT_FALSE(box->enabled());
    // Places the activator right over the monster, where it would wake it in play. Thirty steps
    // without waking therefore show that the pause is what prevents it.
    l.putActivatorAt(20);
    l.h.step(30);
    EXPECT_FALSE(m->appeared);
    EXPECT_TRUE(m->frozen);
    l.lm->GameResumes();  // the activator comes back over it and wakes it at the next step
    l.h.step(1);
    EXPECT_TRUE(m->appeared);
    EXPECT_FALSE(m->frozen);
}

// ---------------------------------------------------------------------------------------
// The left shredder

TEST(MonsterShredding, TheLeftShredderRemovesAWalkerWithoutScoreOrSound) {
    Monster *walker = nullptr, *flattened = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        walker = MonsterLevel::spawn(s, "Penguin", -13);
        flattened = MonsterLevel::spawn(s, "Penguin", -5);
    });
    // Long enough that the fade cannot begin during the test; otherwise the flattened monster
    // would switch itself off and the last check could not tell that from shredding.
    flattened->WaitSecBeforeFade = 100;
    l.startPlay();
    l.h.step(1);
    flattened->StompedByPlayer(nullptr);
    // The stomp has just scored and played its sound. Both are cleared so that anything found
    // after the walk must come from the shredder.
    l.lm->scoreObtainedInLevel = 0;
    l.sound->Stop();
    l.h.stepSeconds(1.5);
    EXPECT_FALSE(MonsterLevel::bodyOf(walker).activeSelf());
    // The shredder switches the body off without going through either death, which is why there is
    // nothing to score.
    EXPECT_FALSE(walker->isDying);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, 0);
    EXPECT_FALSE(l.soundPlaying());

    // Dead things do not meet it: the flattened one stays to fade on its own.
    Transform& cam = l.cam->object().transform();
    // The shredder is a child of the camera, so moving the camera 9.5 to the right carries it from
    // about -14.5 to -5, where the flattened monster lies.
    cam.setPosition({cam.position().x + 9.5f, cam.position().y, cam.position().z});
    l.h.step(5);
    // Confirms the overlap first, since the monster's survival would mean nothing if the shredder
    // had stopped short of it.
    EXPECT_NEAR(l.leftShredder->transform().position().x, -5, 0.01f);  // right over it
    EXPECT_TRUE(MonsterLevel::bodyOf(flattened).activeSelf());
}

}  // namespace
}  // namespace gemhop::testing
