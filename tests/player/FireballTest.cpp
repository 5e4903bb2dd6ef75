// The character's fireballs in the monster test level: the throw and its gap, the pool of
// ten, what a throw costs, the flight and its bounces, what a fireball kills, where it
// bursts or goes back to the pool, and freezing.
#include "enemies/MonsterLevel.h"
#include "enemies/SoundSpy.h"

#include "enemies/Snail.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/store/KeyValueStore.h"
#include "player/Player_Projectile.h"

#include <algorithm>

namespace gemhop::testing {
namespace {

// Counts by active flag because the pool keeps its objects: a ball that has finished is switched
// off, not removed, so the list's size says nothing about how many are in flight.
int activeCount(const PlayerController* p) {
    return static_cast<int>(std::count_if(p->projectiles.begin(), p->projectiles.end(),
                                          [](const Ref<Object>& o) { return o && o->activeInHierarchy(); }));
}

// Returns the active ball with the lowest pool index, so it means "the ball just thrown" when one
// is in flight. With none active it gives null, which is why callers assert the throw first.
Player_Projectile* firstActive(const PlayerController* p) {
    for (const Ref<Object>& o : p->projectiles)
        if (o && o->activeInHierarchy()) return o->getComponent<Player_Projectile>();
    return nullptr;
}

// Play has started with the character standing at x, facing right.
void standAt(MonsterLevel& l, float x) {
    l.startPlay();
    l.placePlayer({x, 0.02f}, {0, 0});
    l.h.step(2);
}

TEST(FireballThrow, DropsFromTheHandThenBouncesAlongTheGround) {
    MonsterLevel l;
    standAt(l, -10);
    ASSERT_EQ(l.player->projectiles.size(), 10u);
    EXPECT_EQ(activeCount(l.player), 0);
    SoundSpy groundSound(l.sound, "bulletExplodes");

    ASSERT_TRUE(l.player->ShootButtonDown());
    Player_Projectile* ball = firstActive(l.player);
    ASSERT_TRUE(ball);
    Vec3 hand = l.player->projectileSpawnPos->transform().position();
    // Exact equality works because no frame has run since the throw.
    EXPECT_EQ(ball->transform().position(), hand);
    EXPECT_FLOAT_EQ(ball->vx, 10);
    EXPECT_TRUE(ball->first);
    EXPECT_TRUE(ball->canCollide);
    float radius = ball->circleCol->radius();

    int bounces = 0, sounds = 0;
    float lowest = 10, highestAfterBounce = 0;
    bool wasFirst = true;
    for (int i = 0; i < 90; ++i) {
        // Clearing the spy before each step makes `sounds` a count of frames with a sound, which
        // can then be set against the count of touches.
        groundSound.reset();
        float before = ball->eslape_time;
        l.h.step(1);
        if (groundSound.heard()) ++sounds;
        Vec3 at = ball->transform().position();
        lowest = std::min(lowest, at.y);
        if (!ball->first) highestAfterBounce = std::max(highestAfterBounce, at.y);
        // A touch restarts eslape_time, so a smaller value than before the step marks a bounce.
        // The first touch is also recognised by `first` turning false, since the timer need not
        // have dropped then.
        if (ball->eslape_time < before || (wasFirst && !ball->first)) ++bounces;
        wasFirst = ball->first;
    }
    EXPECT_FALSE(ball->first);
    // The 90 frames last 1.5 s. With the first touch soon after the throw, the next follow about
    // 0.6 s and 1.2 s later, and a fourth would come after the loop has ended.
    EXPECT_EQ(bounces, 3) << "the first touch comes at once, then one every 0.6 s";
    EXPECT_EQ(sounds, 3) << "every touch of the ground sounds";
    EXPECT_GT(lowest, radius - 0.2f) << "it sank into the floor";
    EXPECT_LT(highestAfterBounce, radius + 0.9f + 0.2f);  // a bounce rises 0.9
    // 10 units a second for 1.5 s gives 15: the bounces must not cost any horizontal speed.
    EXPECT_NEAR(ball->transform().position().x, hand.x + 15, 0.05f);
    EXPECT_FALSE(ball->exploding);
}

TEST(FireballThrow, OnlyInPlayWithTheFormStillAndTheGapOver) {
    MonsterLevel l;
    standAt(l, -10);
    EXPECT_TRUE(l.player->ShootButtonDown());
    EXPECT_FLOAT_EQ(l.player->ShootGapTimeLeft, l.player->ShootGapDuration);
    EXPECT_FALSE(l.player->ShootButtonDown()) << "within the gap";
    // The extra 0.05 s is about three frames, so the result doesn't hang on how the gap rounds to
    // whole frames.
    l.h.stepSeconds(l.player->ShootGapDuration + 0.05);
    EXPECT_TRUE(l.player->ShootButtonDown()) << "the gap has passed";
    EXPECT_EQ(activeCount(l.player), 2);

    // With the gap cleared by hand, the freeze is the one thing left that can refuse the throw.
    // The flag is reset below for the same reason before pausing.
    l.player->ShootGapTimeLeft = 0;
    l.player->isTransitionFrozen = true;
    EXPECT_FALSE(l.player->ShootButtonDown()) << "while growing or shrinking";
    l.player->isTransitionFrozen = false;
    l.lm->PauseGame();
    EXPECT_FALSE(l.player->ShootButtonDown()) << "while paused";
    EXPECT_EQ(activeCount(l.player), 2);
}

TEST(FireballThrow, WithAllTenInFlightAThrowSoundsStartsTheGapAndCostsAGemButThrowsNothing) {
    MonsterLevel l;
    standAt(l, -10);
    GameManager* gm = GameManager::instance;
    ASSERT_TRUE(gm);
    // Ten gems pay for the ten balls and the eleventh for the throw that finds the pool empty.
    gm->AddGem(11);
    SoundSpy shoots(l.sound, "playerShoots");
    for (int i = 0; i < 10; ++i) {
        l.player->ShootGapTimeLeft = 0;
        // Gems are checked and spent on this path. ShootButtonDown called directly throws without
        // any, as other tests here rely on.
        l.lm->SetPlayerShootButtonDown();
    }
    EXPECT_EQ(activeCount(l.player), 10);
    EXPECT_EQ(gm->gemsOwned, 1);
    // No frame is stepped from here to the final comparison, so a changed position can only mean
    // that a ball in flight was taken and thrown again.
    std::vector<Vec3> where;
    for (auto& o : l.player->projectiles) where.push_back(o->transform().position());
    l.player->transform().translate({1, 0, 0});  // a new throw would start elsewhere

    shoots.reset();
    l.player->ShootGapTimeLeft = 0;
    l.lm->SetPlayerShootButtonDown();
    EXPECT_TRUE(shoots.heard());
    EXPECT_FLOAT_EQ(l.player->ShootGapTimeLeft, l.player->ShootGapDuration);
    EXPECT_EQ(gm->gemsOwned, 0);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(KeyValueStore::instance().getInt("gemsOwned", -1), 0);
    EXPECT_EQ(activeCount(l.player), 10);
    for (size_t i = 0; i < where.size(); ++i) EXPECT_EQ(l.player->projectiles[i]->transform().position(), where[i]);
}

TEST(FireballThrow, WithoutGemsOnlyTheSuperCharacterThrows) {
    MonsterLevel l;
    standAt(l, -10);
    GameManager* gm = GameManager::instance;
    ASSERT_EQ(gm->gemsOwned, 0);
    SoundSpy shoots(l.sound, "playerShoots");
    shoots.reset();
    l.lm->SetPlayerShootButtonDown();
    EXPECT_EQ(activeCount(l.player), 0);
    EXPECT_FALSE(shoots.heard());
    // The untouched gap also matters below: the super character's press comes with no step between
    // and must not be held back by this one.
    EXPECT_FLOAT_EQ(l.player->ShootGapTimeLeft, 0) << "nothing was attempted";

    gm->PlayerToSuper();
    l.lm->SetPlayerShootButtonDown();
    EXPECT_EQ(activeCount(l.player), 1);
    EXPECT_TRUE(shoots.heard());
    EXPECT_EQ(gm->gemsOwned, 0);
}

TEST(FireballThrow, FacingLeftItFliesLeft) {
    MonsterLevel l;
    standAt(l, -5);
    // Walking for two frames turns the character round. Facing is the sign of the x scale, and it
    // stays after the key flag is cleared.
    l.player->isMoveLeft = true;
    l.h.step(2);
    l.player->isMoveLeft = false;
    ASSERT_EQ(l.player->transform().localScale().x, -1);
    ASSERT_TRUE(l.player->ShootButtonDown());
    Player_Projectile* ball = firstActive(l.player);
    EXPECT_FLOAT_EQ(ball->vx, -10);
    EXPECT_LT(ball->transform().position().x, l.player->transform().position().x);
}

// ---------------------------------------------------------------------------------------
// What it meets

enum class Target { Penguin, Snail, Birdy, KnockOnlyPenguin, Wall };

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct HitCase {
    const char* name;
    Target target;
    bool kills;
};

// GoogleTest finds this by argument lookup, so it has to stay in HitCase's namespace; otherwise a
// failure prints the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class FireballHit : public ::testing::TestWithParam<HitCase> {};

// Throws from x = -10 at a target standing at -4, about 0.6 s of flight, and waits up to 90 frames
// for the burst. It then checks the place, the return to the pool, the kill and the score.
TEST_P(FireballHit, KillsWhatTheTagSaysAndBurstsThere) {
    const HitCase& c = GetParam();
    Monster* m = nullptr;
    Object* wall = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        switch (c.target) {
            case Target::Penguin: m = MonsterLevel::spawn(s, "Penguin", -4); break;
            case Target::Snail: m = MonsterLevel::spawn(s, "Snail", -4); break;
            case Target::Birdy: {
                // The Monster component sits on a child object here, not on the instantiated root.
                Object* body = s.instantiate("Birdy", {-4, 0.1f});
                m = body->findChild("Monster")->getComponent<Monster>();
                break;
            }
            case Target::KnockOnlyPenguin:
                m = MonsterLevel::spawn(s, "Penguin", -4);
                // Same monster as the Penguin case except for the tag, so a different outcome can
                // come from the tag alone.
                m->object().setTag("MonsterKnockOnly");
                break;
            case Target::Wall: wall = MonsterLevel::addBox(s, "Wall", {-4, 2}, {1, 4}, kGroundLayer); break;
        }
        // The target must stay at x = -4, or the limits on burstX would mean nothing.
        if (m) m->MoveSpeed = 0;
    });
    standAt(l, -10);
    SoundSpy killed(l.sound, "enemyKilled");
    ASSERT_TRUE(l.player->ShootButtonDown());
    Player_Projectile* ball = firstActive(l.player);
    bool burst = false;
    float burstX = 0;
    for (int i = 0; i < 90 && !burst; ++i) {
        l.h.step(1);
        if (ball->exploding) {
            burst = true;
            burstX = ball->transform().position().x;
        }
    }
    ASSERT_TRUE(burst) << "it flew through";
    EXPECT_LT(burstX, -3.2f) << "it went past it first";
    EXPECT_FALSE(ball->circleCol->enabled());
    Vec3 still = ball->transform().position();
    l.h.step(3);
    // The burst may already have ended within these three frames, and then there is no position
    // left to compare.
    if (ball->object().activeInHierarchy()) {
        EXPECT_EQ(ball->transform().position(), still) << "a burst holds still";
    }
    l.h.stepSeconds(0.5);
    EXPECT_FALSE(ball->object().activeInHierarchy()) << "the burst's end puts it back in the pool";
    if (m) {
        EXPECT_EQ(m->isDying, c.kills);
        // A snail has its own score for being shot. The cast is valid because this case spawned a
        // Snail.
        int score = c.target == Target::Snail ? static_cast<Snail*>(m)->ScoreValueShot : m->KillScoreValue;
        EXPECT_EQ(l.lm->scoreObtainedInLevel, c.kills ? score : 0);
    }
    if (wall) {
        // The wall is 1 wide around x = -4, so its near face is at -4.5 and the ball's centre may
        // be at most 0.3 beyond it, at -4.2.
        EXPECT_LT(burstX, wall->transform().position().x - 0.5f + 0.3f) << "it burst at the wall's face";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FireballHit,
                         ::testing::Values(HitCase{"Penguin", Target::Penguin, true},
                                           HitCase{"Snail", Target::Snail, true},
                                           HitCase{"FlyingBirdy", Target::Birdy, true},
                                           HitCase{"KnockOnlyMonster", Target::KnockOnlyPenguin, false},
                                           HitCase{"Wall", Target::Wall, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FireballLeavingTheView, TheActivatorAndTheLeftShredderPutItBackInThePoolAtOnce) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "to the activator" : "to the left shredder");
        MonsterLevel l;
        standAt(l, -11);
        // Setting the scale is enough to turn the throw, with no walking needed.
        if (!right) l.player->transform().setLocalScale({-1, 1, 1});
        ASSERT_TRUE(l.player->ShootButtonDown());
        Player_Projectile* ball = firstActive(l.player);
        float edge = right ? l.activator->transform().position().x : l.leftShredder->transform().position().x;
        int frames = 0;
        // The limit of 240 frames, 4 s or 40 units of flight, keeps a ball that is never caught
        // from hanging the test.
        while (ball->object().activeInHierarchy() && frames < 240) {
            l.h.step(1);
            ++frames;
        }
        EXPECT_FALSE(ball->object().activeInHierarchy());
        EXPECT_FALSE(ball->canCollide);
        EXPECT_NEAR(ball->transform().position().x, edge, 1.0f);
    }
}

TEST(FireballOverAPit, KeepsDroppingFasterUntilItTouchesSomething) {
    Object* shredder = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        shredder = s.instantiate("BottomShredder", {0, -60});
        // Made 200 wide so that it still lies under the ball, which travels some 35 units sideways
        // in the 3.5 s of this test.
        shredder->getComponent<BoxCollider>()->setSize({200, 2});
    }, LevelOptions{{-11, 0.02f}, {{-100.0f, -9.5f}}});
    standAt(l, -10);
    ASSERT_TRUE(l.player->ShootButtonDown());
    Player_Projectile* ball = firstActive(l.player);
    l.h.stepSeconds(1);
    float y1 = ball->transform().position().y;
    l.h.stepSeconds(0.5);
    float y2 = ball->transform().position().y;
    l.h.stepSeconds(0.5);
    float y3 = ball->transform().position().y;
    EXPECT_TRUE(ball->object().activeInHierarchy());
    EXPECT_TRUE(ball->first) << "nothing to bounce on";
    // Both differences are negative and cover half a second each, so the smaller one is the longer
    // drop. A steady fall would make them equal and fail.
    EXPECT_LT(y3 - y2, y2 - y1) << "it falls ever faster";
    EXPECT_FALSE(ball->exploding);
    l.h.stepSeconds(1.5);
    EXPECT_TRUE(ball->exploding) << "the bottom shredder is something it touches";
}

TEST(FireballFreeze, StandsStillWhilePlayStopsAndGoesOnAsItWas) {
    MonsterLevel l;
    standAt(l, -10);
    ASSERT_TRUE(l.player->ShootButtonDown());
    Player_Projectile* ball = firstActive(l.player);
    // Twenty frames put the ball in mid-flight with time on its timer, so a reset on pausing or
    // resuming would show.
    l.h.step(20);
    Vec3 at = ball->transform().position();
    float elapsed = ball->eslape_time;
    l.lm->PauseGame();
    l.h.step(30);
    EXPECT_TRUE(ball->Frozen);
    EXPECT_FALSE(ball->canCollide);
    EXPECT_FALSE(ball->circleCol->enabled());
    EXPECT_EQ(ball->transform().position(), at);
    EXPECT_FLOAT_EQ(ball->eslape_time, elapsed);
    l.lm->GameResumes();
    l.h.step(5);
    EXPECT_FALSE(ball->Frozen);
    EXPECT_TRUE(ball->canCollide);
    // Five frames at 10 units a second cover 0.83, while four would give 0.67 and fail: the ball
    // has to move from the first frame after resuming.
    EXPECT_GT(ball->transform().position().x, at.x + 0.7f);
}

TEST(FireballLook, EachSkinThrowsItsOwnFlight) {
    // This component belongs to no object or scene, so flightStateFor has to work from the skin
    // number alone.
    Player_Projectile p;
    struct Case {
        int skin;
        const char* state;
    };
    // Skins 0 to 2 share the default flight, and 9 checks that a number without a flight of its
    // own falls back to it.
    for (Case c : {Case{0, "player_fireball_defaultskin"}, Case{1, "player_fireball_defaultskin"},
                   Case{2, "player_fireball_defaultskin"}, Case{3, "player_fireball_bear"},
                   Case{4, "player_fireball_gentleman"}, Case{5, "player_fireball_ninja"},
                   Case{9, "player_fireball_defaultskin"}})
        EXPECT_EQ(p.flightStateFor(c.skin), Animator::stringToHash(c.state)) << "skin " << c.skin;
}

}  // namespace
}  // namespace gemhop::testing
