// The enemy kinds in the monster test level: how each moves over a few seconds, and what
// a stomp, a fireball and a knock area do to each (with the score), and which hurt.
#include "MonsterLevel.h"

#include "enemies/BombBird.h"
#include "enemies/Jumpy.h"
#include "enemies/LoopingMonster.h"
#include "enemies/Octopus.h"
#include "enemies/Snail.h"
#include "enemies/Spider.h"
#include "platform/anim/Animator.h"
#include "player/Player_Projectile.h"

#include <cmath>

namespace gemhop::testing {
namespace {

// A copy of a kind's template at (x, y) and its monster, wherever in the copy it is.
Monster* place(Scene& s, const std::string& kind, float x, float y) {
    Object* root = s.instantiate(kind, {x, y});
    // Null when no copy was made or it holds no monster. Callers static_cast the result, so the
    // kind they name must really carry the class they cast to.
    return root ? root->getComponentInChildren<Monster>(true) : nullptr;
}

// The position of the monster's own object, not of its body. For the flyers the two differ: the
// body stays put while the monster object moves.
Vec3 at(const Monster* m) { return m->transform().position(); }

// ---------------------------------------------------------------------------------------
// Flyers

struct FlyerCase {
    const char* kind;
    // When set, the x scale is checked on each frame: -1 on the way to Position2 and 1 on the way
    // to Position1.
    bool facesTarget;
};

void PrintTo(const FlyerCase& c, std::ostream* os) { *os << c.kind; }

class FlyerPath : public ::testing::TestWithParam<FlyerCase> {};

TEST_P(FlyerPath, ShuttlesBetweenItsMarkersTurningOnTheFrameItReachesOne) {
    const FlyerCase& c = GetParam();
    LoopingMonster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = static_cast<LoopingMonster*>(place(s, c.kind, -4, 3)); });
    ASSERT_TRUE(m);
    l.startPlay();
    // Read once, before the flight, so the path is measured against fixed points.
    Vec3 p1 = m->Position1->transform().position(), p2 = m->Position2->transform().position();
    Vec3 body = MonsterLevel::bodyOf(m).transform().position();
    // The longest way allowed in one frame. The frame of an arrival is held to it as well, so a
    // flyer may not jump to its marker or gain distance by turning.
    float step = m->MoveSpeed * Time::kFrameSeconds;
    int arrivals = 0;
    Vec3 last = at(m);
    for (int i = 0; i < 60 * 8; ++i) {
        l.h.step(1);
        Vec3 now = at(m);
        float moved = std::hypot(now.x - last.x, now.y - last.y);
        EXPECT_LE(moved, step + 1e-3f) << "frame " << i;
        // The box between the markers, with a thousandth of a unit for rounding. Flying past a
        // marker before turning would leave it.
        EXPECT_GE(now.x, std::min(p1.x, p2.x) - 1e-3f);
        EXPECT_LE(now.x, std::max(p1.x, p2.x) + 1e-3f);
        EXPECT_GE(now.y, std::min(p1.y, p2.y) - 1e-3f);
        EXPECT_LE(now.y, std::max(p1.y, p2.y) + 1e-3f);
        bool onP1 = m->isAt(m->Position1.get()), onP2 = m->isAt(m->Position2.get());
        if (onP1 || onP2) {
            ++arrivals;
            // The target is compared on the very frame of the arrival: it must already be the
            // other marker, with no frame spent waiting.
            EXPECT_EQ(m->targetPosition.get(), onP1 ? m->Position2.get() : m->Position1.get()) << "turned at once";
        }
        if (c.facesTarget && m->targetPosition) {
            EXPECT_EQ(m->transform().localScale().x, m->targetPosition == m->Position2 ? -1.0f : 1.0f);
        }
        last = now;
    }
    // Three arrivals mean at least two full legs, so both directions have been flown within the
    // eight seconds.
    EXPECT_GE(arrivals, 3);
    EXPECT_EQ(MonsterLevel::bodyOf(m).transform().position(), body) << "only the monster object moves";
    EXPECT_TRUE(MonsterLevel::rbOf(m)->isKinematic());
    EXPECT_EQ(m->object().layer(), Monster::kActiveFlyingLayer);
}

// The last three kinds keep their look whichever way they fly, so only the first two are checked
// for facing their target.
INSTANTIATE_TEST_SUITE_P(Kinds, FlyerPath,
                         ::testing::Values(FlyerCase{"Birdy", true}, FlyerCase{"BombBird", true},
                                           FlyerCase{"LoopingMonster", false}, FlyerCase{"Wasp", false},
                                           FlyerCase{"Seahorse", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(FlyerPath, WithItsMarkersTogetherItStaysStill) {
    LoopingMonster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        m = static_cast<LoopingMonster*>(place(s, "Wasp", -4, 3));
        // Leaves a leg of length zero, which has no direction. A position spoiled by dividing by
        // that length would fail the comparison at the end, since NaN equals nothing.
        m->Position2->transform().setPosition(m->Position1->transform().position());
    });
    l.startPlay();
    // Two seconds to reach the common point if it starts away from it. The next two show that it
    // does not leave again.
    l.h.stepSeconds(2);
    Vec3 p = at(m);
    l.h.stepSeconds(2);
    EXPECT_EQ(at(m), p);
    EXPECT_TRUE(m->isAt(m->Position1.get()));
}

TEST(SpiderPath, DropsThirtyPercentFasterThanItClimbsAndDeathCutsTheThread) {
    Spider* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = static_cast<Spider*>(place(s, "Spider", -4, 6)); });
    l.startPlay();
    // Frames between arrivals at the two markers.
    int frame = 0, lastArrival = -1, toBottom = 0, toTop = 0;
    ASSERT_TRUE(m->trail);
    // The body's height serves as the fixed upper end of the thread, because only the spider's own
    // object moves along it.
    const float anchor = MonsterLevel::bodyOf(m).transform().position().y;
    // Ends as soon as both legs have been timed, and after twelve seconds at the latest. A leg
    // still at zero then fails the assertions below instead of dividing by zero.
    for (; frame < 60 * 12 && (toBottom == 0 || toTop == 0); ++frame) {
        l.h.step(1);
        // The thread runs from where it hangs down to the spider's back, at every height.
        Transform& thread = m->trail->transform();
        EXPECT_FLOAT_EQ(thread.position().y, anchor);
        // The thread's y scale is its length, so the anchor minus that length is its lower end. It
        // has to meet the spider's back on each frame, or a gap would show.
        EXPECT_NEAR(anchor - thread.localScale().y, at(m).y + Spider::kBackHeight, 1e-4) << "frame " << frame;
        bool top = m->isAt(m->Position1.get()), bottom = m->isAt(m->Position2.get());
        // Position1 is the top and Position2 the bottom. The way to the first arrival is not
        // timed, because it may start anywhere between the markers.
        if ((top || bottom) && lastArrival >= 0) (bottom ? toBottom : toTop) = frame - lastArrival;
        if (top || bottom) lastArrival = frame;
    }
    ASSERT_GT(toBottom, 0);
    ASSERT_GT(toTop, 0);
    // Equal distances at speeds of 1.3 to 1 take frames in the inverse ratio: a drop of 60 frames
    // means a climb of 78.
    EXPECT_NEAR(static_cast<float>(toTop) / static_cast<float>(toBottom), 1.3f, 0.05f);

    EXPECT_TRUE(m->trail->activeSelf());
    m->GotHit();
    EXPECT_FALSE(m->trail->activeSelf());
}

TEST(OctopusPath, ShootsUpToATopPickedAtRandomAndSinksSlowlyDriftingLeft) {
    Octopus* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = static_cast<Octopus*>(place(s, "Octopus", 6, 1)); });
    l.leftShredder->setActive(false);  // it drifts a long way in 40 seconds
    l.startPlay();
    float bottom = m->lowestPosition->transform().position().y;
    float topA = m->highestpositionA->transform().position().y, topB = m->highestpositionB->transform().position().y;
    bool sawA = false, sawB = false;
    float highest = bottom, peak = bottom;
    bool rising = false;
    float lastX = at(m).x;
    for (int i = 0; i < 60 * 40; ++i) {
        l.h.step(1);
        Vec2 v = MonsterLevel::rbOf(m)->velocity();
        float x = at(m).x, y = at(m).y;
        // The first two frames are left out, so that the speeds are judged only once the octopus
        // is under way.
        if (i > 1) {
            EXPECT_LT(x, lastX) << "it always drifts left";
            // The drift of the way it went last frame: the first frame of a rise still drifts as it sank.
            EXPECT_TRUE(v.x == -3 || v.x == -1.2f) << v.x;
            // The two speeds are checked separately, not as pairs: on the first frame of a rise
            // the new climb goes together with the old drift.
            EXPECT_TRUE(v.y == 9 || v.y == -1.5f) << v.y;
        }
        lastX = x;
        highest = std::max(highest, y);
        // Follows one rise at a time. `peak` gathers its greatest height, and the first frame with
        // HeadingTop off closes it, notes which top it came near and resets the peak for the next
        // rise.
        if (m->HeadingTop) {
            rising = true;
            peak = std::max(peak, y);
        } else if (rising) {  // a rise ended: at which top?
            rising = false;
            // At 9 units a second one frame climbs 0.15, so a rise that ends one or two steps past
            // its top is at most 0.3 over it, within the 0.35 allowed.
            if (std::fabs(peak - topA) < 0.35f) sawA = true;
            if (std::fabs(peak - topB) < 0.35f) sawB = true;
            peak = bottom;
        }
        // Sinking at 1.5 units a second makes 0.025 a frame, so 0.1 leaves room for a few steps
        // below the lowest marker before it turns.
        EXPECT_GT(y, bottom - 0.1f);
        EXPECT_EQ(m->anim->getBool("isUp"), m->HeadingTop);
    }
    // The tops are picked at random, so the run has to be long enough for several rises. A much
    // shorter loop could miss one of them by chance.
    EXPECT_TRUE(sawA && sawB) << "both tops, over a few rises";
    EXPECT_LT(highest, std::max(topA, topB) + 0.35f);  // it stops rising a step or two past the top
}

TEST(FishyPath, SwimsStraightOnThroughWalls) {
    Monster* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        // Fills x from -6.5 to -5.5 and y from 0 to 4, so it stands across the fish's line at y =
        // 2 and cannot be passed above or below.
        MonsterLevel::addBox(s, "Wall", {-6, 2}, {1, 4}, kGroundLayer);
        m = place(s, "Fishy", -3, 2);
    });
    l.startPlay();
    Vec3 start = at(m);
    l.h.stepSeconds(3);
    // MoveSpeed is used with its own sign here, unlike the snail's, where a separate flag gives
    // the direction.
    EXPECT_NEAR(at(m).x, start.x + 3 * m->MoveSpeed, 0.1f);
    EXPECT_FLOAT_EQ(at(m).y, start.y);
    EXPECT_EQ(m->object().layer(), Monster::kActiveFlyingLayer);
}

TEST(JumpyPath, StandsThenHopsForwardAndLands) {
    Jumpy* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = static_cast<Jumpy*>(place(s, "Jumpy", -2, 0.02f)); });
    l.startPlay();
    l.h.step(5);
    Vec3 start = MonsterLevel::bodyOf(m).transform().position();
    // With the five frames before it this ends a little over 0.1 seconds before the hop is due, so
    // the monster must still be standing.
    l.h.stepSeconds(m->idleDuration - 0.2);
    EXPECT_FALSE(m->isJump);
    EXPECT_NEAR(MonsterLevel::bodyOf(m).transform().position().x, start.x, 1e-3f) << "it stands";
    float top = start.y;
    bool jumped = false;
    for (int i = 0; i < 120; ++i) {
        l.h.step(1);
        jumped = jumped || m->isJump;
        top = std::max(top, MonsterLevel::bodyOf(m).transform().position().y);
        // isJump is false before the hop as well as after it, so the loop may only end once a jump
        // has been seen.
        if (jumped && !m->isJump) break;
    }
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(m->isJump) << "it landed";
    EXPECT_GT(top, start.y + 0.3f);
    float hop = MonsterLevel::bodyOf(m).transform().position().x - start.x;
    EXPECT_LT(hop, -1) << "forward, the way it faces";
    // Holds exactly because the loop stopped on the frame of the landing, before the reloaded
    // countdown lost any time.
    EXPECT_FLOAT_EQ(m->idleLeft, m->idleDuration);
}

TEST(JumpyPath, WithNoIdleTimeItNeverHops) {
    Jumpy* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        m = static_cast<Jumpy*>(place(s, "Jumpy", -2, 0.02f));
        // Zero switches the hopping off instead of making it hop without a pause. placeStill
        // depends on this to keep a Jumpy in place.
        m->idleDuration = 0;
    });
    l.startPlay();
    l.h.stepSeconds(3);
    EXPECT_FALSE(m->isJump);
}

TEST(JumpyPath, HopsOnWhenPlayStopsWithoutAFreeze) {
    Jumpy* m = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { m = static_cast<Jumpy*>(place(s, "Jumpy", -2, 0.02f)); });
    l.startPlay();
    l.h.step(5);
    // Written directly, so that the state changes without the freeze that could come with it. The
    // hop must depend on the freeze alone.
    l.lm->gameState = GS::Dying;  // the run stopped, nothing frozen (yet)
    float x = MonsterLevel::bodyOf(m).transform().position().x;
    bool jumped = false;
    for (int i = 0; i < 60 * 2; ++i) {
        l.h.step(1);
        jumped = jumped || m->isJump;
    }
    EXPECT_TRUE(jumped);
    EXPECT_LT(MonsterLevel::bodyOf(m).transform().position().x, x - 1);
    m->Freeze();
    // Taken again after Freeze, since the monster has moved on and may even be caught in the
    // middle of a hop.
    x = MonsterLevel::bodyOf(m).transform().position().x;
    l.h.stepSeconds(2);
    EXPECT_FLOAT_EQ(MonsterLevel::bodyOf(m).transform().position().x, x) << "but not while frozen";
}

// ---------------------------------------------------------------------------------------
// A stomp, a fireball, a knock area and a side touch, kind by kind

enum class Stomp { Flattened, KnockedOut, Shelled, Hurts };

// One kind and what it is worth. The two scores are separate because a stomp can pay less than a
// kill: 100 against 200 for a snail, nothing against 200 for a Spiky.
struct VariantCase {
    const char* kind;
    float y;  // where it is placed
    Stomp stomp;
    int stompScore;
    int killScore;  // by a fireball or a knock area
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.kind; }

class EveryKind : public ::testing::TestWithParam<VariantCase> {};

// Keeps it where it is placed (no walking, no gravity), so the touches land where aimed.
Monster* placeStill(Scene& s, const VariantCase& c) {
    // Each kind below has its own way of moving, so zero MoveSpeed is not enough. A new kind that
    // moves by other means needs its own line here, or the touches will miss it.
    Monster* m = place(s, c.kind, -4, c.y);
    if (!m) return nullptr;
    m->MoveSpeed = 0;
    if (auto* jumpy = dynamic_cast<Jumpy*>(m)) jumpy->idleDuration = 0;
    // Both markers become the monster itself, so it is at its target wherever it stands and has no
    // way to go.
    if (auto* looping = dynamic_cast<LoopingMonster*>(m)) looping->Position2 = looping->Position1 = &m->object();
    if (auto* spider = dynamic_cast<Spider*>(m)) spider->Position2 = spider->Position1 = &m->object();
    if (auto* octopus = dynamic_cast<Octopus*>(m)) octopus->lowestPosition = {};
    return m;
}

// Each of the four parts builds its own level, because a death, a hurt player or a score left by
// one would spoil the next.
TEST_P(EveryKind, AStompAFireballAKnockAreaAndASideTouch) {
    const VariantCase& c = GetParam();
    {
        SCOPED_TRACE("stomp");
        Monster* m = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = placeStill(s, c); });
        ASSERT_TRUE(m);
        l.startPlay();
        l.h.step(10);
        // Read from the monster itself after it has settled, because the height of the stomp line
        // differs from kind to kind.
        float line = m->stompLevel->transform().position().y;
        l.placePlayer({at(m).x + 0.1f, line + 0.05f}, {0, -1});
        l.h.step(1);
        // Null for the kinds that are not snails, which is why the shelled case asserts it before
        // use.
        auto* snail = dynamic_cast<Snail*>(m);
        switch (c.stomp) {
            case Stomp::Flattened: EXPECT_TRUE(m->isStomped && m->isDying); break;
            case Stomp::KnockedOut:
                EXPECT_TRUE(m->isDying);
                EXPECT_FALSE(m->isStomped);
                // A flyer is kinematic while it lives, as the path test checks. It has to become
                // an ordinary body when killed, or it would hang in the air.
                EXPECT_FALSE(MonsterLevel::rbOf(m)->isKinematic()) << "thrown up, falling";
                EXPECT_TRUE(m->anim->getBool("isKilled"));
                break;
            case Stomp::Shelled: ASSERT_TRUE(snail); EXPECT_EQ(snail->snailState, Snail::SnailStates::shelled); break;
            case Stomp::Hurts: EXPECT_FALSE(m->isDying); break;
        }
        EXPECT_EQ(l.player->isDying, c.stomp == Stomp::Hurts);
        EXPECT_EQ(l.lm->scoreObtainedInLevel, c.stompScore);
        if (c.stomp != Stomp::Hurts) {
            EXPECT_GT(l.player->playerVelocity.y, 10) << "the bounce";
        }
    }
    {
        SCOPED_TRACE("fireball");
        Monster* m = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = placeStill(s, c); });
        l.startPlay();
        l.h.step(10);
        // Aimed 0.35 above the monster's position, into its body, so that the ball hits within the
        // two frames that follow.
        Vec3 middle = at(m) + Vec3{0, 0.35f, 0};
        Object* ball = l.h.scene().instantiate("PlayerFireball", middle);
        ball->getComponent<Player_Projectile>()->SetSpeed(true);
        l.h.step(2);
        EXPECT_TRUE(m->isDying);
        EXPECT_EQ(l.lm->scoreObtainedInLevel, c.killScore);
        EXPECT_TRUE(ball->getComponent<Player_Projectile>()->exploding);
    }
    {
        SCOPED_TRACE("knock area");
        Monster* m = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = placeStill(s, c); });
        l.startPlay();
        l.h.step(10);
        l.h.scene().instantiate("KillMonsterBox", at(m) + Vec3{0, 0.2f, 0});
        l.h.step(2);
        EXPECT_TRUE(m->isDying);
        // The same score as for the fireball: both pay killScore, also for the kinds that a stomp
        // cannot hurt.
        EXPECT_EQ(l.lm->scoreObtainedInLevel, c.killScore);
    }
    {
        SCOPED_TRACE("side touch");
        Monster* m = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = placeStill(s, c); });
        l.startPlay();
        l.h.step(10);
        // Level with the monster's own position and without any fall, so the touch cannot pass for
        // a landing even on a kind that can be stomped.
        l.placePlayer({at(m).x + 0.3f, at(m).y}, {0, 0});
        l.h.step(1);
        EXPECT_TRUE(l.player->isDying) << "every kind hurts from the side";
        EXPECT_FALSE(m->isDying);
    }
}

// Walkers are placed just above the floor and the others in the air. Hurts goes with a stomp score
// of zero, since the player dies and the monster lives.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    ::testing::Values(VariantCase{"Penguin", 0.02f, Stomp::Flattened, 100, 100},
                      VariantCase{"Rabbit", 0.02f, Stomp::Flattened, 200, 200},
                      VariantCase{"Shroom", 0.02f, Stomp::Flattened, 100, 100},
                      VariantCase{"Spiky", 0.02f, Stomp::Hurts, 0, 200},
                      VariantCase{"Snail", 0.02f, Stomp::Shelled, 100, 200},
                      VariantCase{"SnailPurple", 0.02f, Stomp::Shelled, 100, 200},
                      VariantCase{"Jumpy", 0.02f, Stomp::Flattened, 200, 200},
                      VariantCase{"Birdy", 1, Stomp::KnockedOut, 200, 200},
                      VariantCase{"BombBird", 1, Stomp::KnockedOut, 300, 300},
                      VariantCase{"LoopingMonster", 1, Stomp::KnockedOut, 200, 200},
                      VariantCase{"Wasp", 1, Stomp::Hurts, 0, 200},
                      VariantCase{"Seahorse", 1, Stomp::KnockedOut, 200, 200},
                      VariantCase{"Spider", 3, Stomp::KnockedOut, 200, 200},
                      VariantCase{"Fishy", 1, Stomp::Flattened, 200, 200},
                      VariantCase{"Octopus", 1, Stomp::Flattened, 200, 200}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST(FlattenedSwimmers, StayWhereTheyAreUntilAShredderTakesThem) {
    for (const char* kind : {"Fishy", "Octopus"}) {
        SCOPED_TRACE(kind);
        Monster* m = nullptr;
        // Uses place and not placeStill, so the swimmers are really moving. It must be the stomp
        // that brings them to a stop.
        MonsterLevel l([&](MonsterLevel&, Scene& s) { m = place(s, kind, -4, 1); });
        l.startPlay();
        l.h.step(5);
        m->StompedByPlayer(nullptr);
        Vec3 p = at(m);
        // Three seconds longer than the wait after which a stomped monster would fade, so a fade
        // would have begun and ended or at least shown itself in the checks.
        l.h.stepSeconds(m->WaitSecBeforeFade + 3);
        EXPECT_TRUE(m->object().activeInHierarchy()) << "it does not fade";
        EXPECT_TRUE(m->isStomped);
        EXPECT_EQ(at(m), p);
    }
}

}  // namespace
}  // namespace gemhop::testing
