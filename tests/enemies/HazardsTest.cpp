// The hazards in the monster test level: the cannon's rhythm, its pool and its stop, the
// bullets and what a touch does to them, who is hurt by which hazard (the star and the
// grace time after a hit), the pipe plant's death, the leaping fireball, the fire bar and
// the bubbles.
#include "MonsterLevel.h"
#include "SoundSpy.h"

#include "enemies/Bubble.h"
#include "enemies/Cannon.h"
#include "enemies/Obstacle.h"
#include "enemies/RotatingFireStick.h"
#include "enemies/Shell.h"
#include "enemies/Spike.h"
#include "enemies/TubeTrap.h"
#include "enemies/UpDownFireball.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MovableWorldObject.h"

#include <algorithm>
#include <cmath>

namespace gemhop::testing {
namespace {

// An empty slot is skipped and a switched-off bullet counts as waiting, so the result runs from 0
// to the size of the pool.
int inFlight(const Cannon* c) {
    return static_cast<int>(std::count_if(c->shells.begin(), c->shells.end(),
                                          [](const Ref<Object>& s) { return s && s->activeInHierarchy(); }));
}

// The character stands out of the bullets' way, on a ledge high above the floor.
LevelOptions highAndDry() {
    // The ledge that placeCannon adds is 1 high around y 7.5, so its top is at 8 and the character
    // starts 0.02 above it. Use these options together with that ledge, or the character has
    // nothing under it there.
    LevelOptions o;
    o.playerAt = {-11, 8.02f};
    return o;
}

// The gap and the first countdown are set while the level is being built, so the first shot is
// timed from the start of play.
Cannon* placeCannon(MonsterLevel&, Scene& s, float x, float gap, float first) {
    MonsterLevel::addBox(s, "Ledge", {-11, 7.5f}, {2, 1}, kGroundLayer);
    Cannon* c = s.instantiate("Cannon", {x, 0})->getComponent<Cannon>();
    c->ShootGapDuration = gap;
    c->ShootGapTimeLeft = first;
    return c;
}

// ---------------------------------------------------------------------------------------
// The cannon

TEST(CannonRhythm, FiresAtItsRateFromItsMuzzleAndTheLeftShredderRefillsThePool) {
    Cannon* c = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) { c = placeCannon(l, s, 6, 1.0f, 0.5f); }, highAndDry());
    ASSERT_EQ(c->shells.size(), 5u);
    EXPECT_EQ(inFlight(c), 0) << "the pool waits switched off";
    l.startPlay();
    std::vector<int> shotFrames;
    int returned = 0;
    // The state of each slot one frame earlier. Comparing it with the current one turns a lasting
    // state into single events: off to on is a shot, on to off a return.
    std::vector<bool> wasActive(5, false);
    const Vec3 muzzle = c->shellSpawnPos->transform().position();
    // Nine seconds hold shots at 0.5, 1.5 and so on up to 8.5 s, nine in all, which leaves one to
    // spare for the check on at least eight.
    for (int frame = 1; frame <= 60 * 9; ++frame) {
        l.h.step(1);
        for (size_t i = 0; i < c->shells.size(); ++i) {
            bool now = c->shells[i]->activeInHierarchy();
            if (now && !wasActive[i]) {
                shotFrames.push_back(frame);
                // Fired this frame from the muzzle, then one frame of flight to the left.
                Vec3 p = c->shells[i]->transform().position();
                EXPECT_NEAR(p.y, muzzle.y, 1e-4);
                EXPECT_LE(p.x, muzzle.x);
                EXPECT_GT(p.x, muzzle.x - 0.2f);
            }
            if (!now && wasActive[i]) ++returned;
            wasActive[i] = now;
        }
    }
    // The first after 0.5 s of play, then one a second, with the pool never running out:
    // a bullet needs under 5 s to reach the left shredder.
    ASSERT_GE(shotFrames.size(), 8u);
    // Half a second is 30 frames of 60 a second, and the one-second gap is 60; one frame either
    // way allows for rounding in the countdown.
    EXPECT_NEAR(shotFrames[0], 30, 1);
    for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], 60, 1) << i;
    EXPECT_GE(returned, 3) << "the left shredder sends bullets back to the pool";
    EXPECT_FALSE(l.player->isDying);
}

// Covers the empty pool: the countdown stays below zero until a bullet returns, and that bullet
// leaves again within the same frame.
TEST(CannonRhythm, WithEveryBulletInFlightItSoundsEachFrameAndFiresTheFrameOneComesBack) {
    Cannon* c = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) { c = placeCannon(l, s, 6, 0.3f, 0.1f); }, highAndDry());
    l.startPlay();
    SoundSpy cannon(l.sound, "cannon");
    // Shots fall at 0.1, 0.4, 0.7, 1.0 and 1.3 s, so after 1.4 s all five bullets are out and the
    // sixth shot is not yet due.
    l.h.stepSeconds(0.1 + 0.3 * 4 + 0.1);
    ASSERT_EQ(inFlight(c), 5);
    // The countdown runs out and stays out: a shot is tried, and heard, every frame.
    int heardFrames = 0, frames = 0;
    // The count alone cannot end this loop at the right moment, since a bullet that returns and is
    // refired in one frame leaves it at five. The frame limit of 8 s keeps the loop finite.
    while (inFlight(c) == 5 && frames < 60 * 8) {
        // Cleared before each step, so that a sound heard belongs to this frame and not to an
        // earlier one.
        cannon.reset();
        Object* first = c->shells[0].get();
        Vec3 before = first->transform().position();
        l.h.step(1);
        ++frames;
        // Below zero means a shot is due but found no bullet. Frames before the countdown runs
        // out, and the frame of the refire, are not counted.
        if (c->ShootGapTimeLeft < 0) {
            ASSERT_TRUE(cannon.heard()) << "frame " << frames;
            ++heardFrames;
        }
        // Bullets fly left, so a step to the right can only be the jump back to the muzzle.
        if (first->transform().position().x > before.x) break;  // it came back and left again
    }
    EXPECT_GT(heardFrames, 30);
    // The frame the first bullet came back it was fired again: still five in flight.
    EXPECT_EQ(inFlight(c), 5);
    // The countdown starts again from the full gap; the time spent waiting for a bullet is not
    // made up with quicker shots.
    EXPECT_NEAR(c->ShootGapTimeLeft, c->ShootGapDuration, 1e-4);
    EXPECT_NEAR(c->shells[0]->transform().position().x, c->shellSpawnPos->transform().position().x, 0.2f);
}

TEST(CannonStop, LeftOfATenthOfTheViewItStopsForGoodEvenBackInView) {
    Cannon* c = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) { c = placeCannon(l, s, -8, 0.5f, 0.2f); }, highAndDry());
    l.startPlay();
    // With the first shot at 0.2 s and the next at 0.7 s, exactly one bullet is out here, which
    // shows that the cannon was working before the view moved.
    l.h.stepSeconds(0.3);
    EXPECT_FALSE(c->stopped);
    ASSERT_EQ(inFlight(c), 1);
    // The view moves on until the cannon is just left of the line a tenth of the view in.
    Camera* cam = l.cam;
    float line = cam->viewportToWorld({0.1f, 0, 0}).x;
    Transform& t = cam->object().transform();
    // Moving the view by this much puts the line at -7.95, just right of the cannon at -8. If the
    // line were at -9, the shift would be 1.05.
    t.setPosition(t.position() + Vec3{-8 - line + 0.05f, 0, 0});
    l.h.step(1);
    EXPECT_TRUE(c->stopped);
    t.setPosition(t.position() - Vec3{6, 0, 0});  // back, well into view
    float left = c->ShootGapTimeLeft;
    // Three seconds would hold six gaps of 0.5 s, so a countdown that started again could not go
    // unnoticed.
    l.h.stepSeconds(3);
    EXPECT_TRUE(c->stopped);
    EXPECT_EQ(c->ShootGapTimeLeft, left) << "no countdown, no shots";
}

TEST(CannonLook, TheNumberPicksThePicture) {
    // cannonNo, the picture it was placed with, the picture it shows.
    struct Look {
        int no;
        const char* placed;
        const char* shown;
    };
    // Numbers 1 and 2 are placed with each other's picture, so the expected one shows only if it
    // was really changed. Number 7 has no picture of its own and keeps the one it was placed with.
    for (const Look& c : {Look{1, "cannon_ice", "cannon_normal"}, Look{2, "cannon_normal", "cannon_ice"},
                          Look{7, "cannon_ice", "cannon_ice"}}) {
        SCOPED_TRACE(c.no);
        Cannon* cannon = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) {
            Object* o = s.instantiate("Cannon", {0, 0});
            o->setActive(false);
            cannon = o->getComponent<Cannon>();
            cannon->cannonNo = c.no;
            cannon->spriteRend->setSprite(std::string_view(c.placed));
            o->setActive(true);  // the look is set as it becomes active
        });
        EXPECT_EQ(cannon->spriteRend->sprite.get()->name, c.shown);
    }
}

// ---------------------------------------------------------------------------------------
// A touch of the character, hazard by hazard

// Counts the hazards that touched the character's body.
class HazardContacts : public Component {
public:
    // Without this count, a case that expects nothing to happen would also pass if the two bodies
    // had simply missed each other.
    int count = 0;
    void onTriggerEnter(const Contact& c) override {
        if (c.object && c.object->getComponent<MovableWorldObject>()) ++count;
    }
};

// The last two outcomes apply to one kind each, the plant and the bullet; for both of them the
// character stays unhurt.
enum class Result { Hurt, Nothing, PlantKilled, BulletDropped };

// The grace is in seconds and is handed to placePlayer with the star. The hazard field is the
// template to copy, while name only labels the test.
struct TouchCase {
    const char* name;
    const char* hazard;
    float grace;
    bool star;
    Result expected;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class HazardTouchRule : public ::testing::TestWithParam<TouchCase> {};

// A copy of the hazard's template at x on the floor, and its component.
MovableWorldObject* placeHazard(Scene& s, const std::string& kind, float x) {
    // The bullet is handled apart because it needs its own height and has to be stopped; with its
    // speed at 0 it is still there when the character arrives.
    if (kind == "CannonShell") {
        Object* bullet = s.instantiate(kind, {x, 0.53f});
        bullet->getComponent<Shell>()->moveSpeed = 0;  // it waits for the character
        return bullet->getComponent<Shell>();
    }
    Object* o = s.instantiate(kind, {x, kind == "RotatingFireStick" ? 1.0f : 0.0f});
    // The component can sit below the root of the template, as the plant's does inside its pipe,
    // so the children are searched too.
    return o->getComponentInChildren<MovableWorldObject>();
}

TEST_P(HazardTouchRule, TheStarAndTheGraceTimeDecide) {
    const TouchCase& c = GetParam();
    MovableWorldObject* hazard = nullptr;
    HazardContacts* contacts = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) {
        hazard = placeHazard(s, c.hazard, -4);
        // The counter goes on the character's own object, since that is where the character's
        // trigger events arrive.
        contacts = l.player->object().addComponent<HazardContacts>();
    });
    ASSERT_TRUE(hazard);
    l.startPlay();
    // The plant is up out of its pipe a second into play; the rest are where they are.
    l.h.stepSeconds(1.2);
    Collider* col = hazard->getComponent<Collider>();
    ASSERT_TRUE(col);
    // Read only after the wait, because the plant, the fireball and the bar have moved by then.
    Bounds b = col->bounds();
    // The character's body (0.9 tall from the feet) across the middle of the hazard's
    // collider, from the side: feet below it.
    l.placePlayer({b.center().x + 0.3f, b.center().y - 0.6f}, {0, 0}, c.grace, c.star);
    int score = l.lm->scoreObtainedInLevel;
    // A single step is enough for the contact, and a grace of 1 s cannot run out during it.
    l.h.step(1);
    EXPECT_GE(contacts->count, 1) << "they never touched";
    EXPECT_EQ(l.player->isDying, c.expected == Result::Hurt);
    // The cast gives null for the other hazards, so these checks run for the plant only; the
    // bullet is picked out the same way below.
    auto* plant = dynamic_cast<TubeTrap*>(hazard);
    if (plant) {
        EXPECT_EQ(plant->isFading, c.expected == Result::PlantKilled);
        EXPECT_EQ(l.lm->scoreObtainedInLevel - score, c.expected == Result::PlantKilled ? plant->ScoreValue : 0);
    }
    if (auto* bullet = dynamic_cast<Shell*>(hazard)) {
        EXPECT_EQ(bullet->isFalling, c.expected == Result::BulletDropped);
        EXPECT_EQ(l.lm->scoreObtainedInLevel, score) << "a bullet never scores";
        if (c.expected == Result::BulletDropped) {
            EXPECT_EQ(bullet->object().layer(), Shell::kFallingLayer);
            // By the end of the step the bounce has already had one frame of gravity. With a
            // bounce of 6 and a gravity of -30, for example, the speed would be 6 - 30 / 60 = 5.5.
            EXPECT_NEAR(l.player->playerVelocity.y, bullet->PlayerBounceForce + l.player->gravity * Time::kFrameSeconds,
                        1e-3);
        }
    }
}

// The table holds the rule: the grace time protects against the spike, the plant and the bullet,
// but not against the leaping fireball or the fire bar. The star protects against all five, and it
// also kills the plant and drops the bullet.
INSTANTIATE_TEST_SUITE_P(
    Hazards, HazardTouchRule,
    ::testing::Values(TouchCase{"Spike", "Spike", 0, false, Result::Hurt},
                      TouchCase{"SpikeWhileBlinking", "Spike", 1, false, Result::Nothing},
                      TouchCase{"SpikeWithTheStar", "Spike", 0, true, Result::Nothing},
                      TouchCase{"Plant", "TubeTrap", 0, false, Result::Hurt},
                      TouchCase{"PlantWhileBlinking", "TubeTrap", 1, false, Result::Nothing},
                      TouchCase{"PlantWithTheStar", "TubeTrap", 0, true, Result::PlantKilled},
                      TouchCase{"Bullet", "CannonShell", 0, false, Result::Hurt},
                      TouchCase{"BulletWhileBlinking", "CannonShell", 1, false, Result::Nothing},
                      TouchCase{"BulletWithTheStar", "CannonShell", 0, true, Result::BulletDropped},
                      TouchCase{"LeapingFireball", "UpDownFireball", 0, false, Result::Hurt},
                      TouchCase{"LeapingFireballWhileBlinking", "UpDownFireball", 1, false, Result::Hurt},
                      TouchCase{"LeapingFireballWithTheStar", "UpDownFireball", 0, true, Result::Nothing},
                      TouchCase{"FireBar", "RotatingFireStick", 0, false, Result::Hurt},
                      TouchCase{"FireBarWhileBlinking", "RotatingFireStick", 1, false, Result::Hurt},
                      TouchCase{"FireBarWithTheStar", "RotatingFireStick", 0, true, Result::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The bullet

TEST(CannonBullet, AStompDropsItThroughTheFloorToTheBottomShredderAndTheCannonGetsItBack) {
    Cannon* c = nullptr;
    MonsterLevel l([&](MonsterLevel& l, Scene& s) {
        // The gap of 10 s keeps a second bullet out of the way, and the first leaves after 0.05 s,
        // within the five frames stepped below.
        c = placeCannon(l, s, 0, 10, 0.05f);
        Object* shredder = s.instantiate("BottomShredder", {-1, -4});
        // The shredder is made wide because the bullet has already flown some way left when it is
        // stomped, and then falls straight down from there.
        shredder->getComponent<BoxCollider>()->setSize({6, 1});
    });
    l.startPlay();
    l.h.step(5);
    ASSERT_EQ(inFlight(c), 1);
    Shell* bullet = c->shells[0]->getComponent<Shell>();
    SoundSpy killed(l.sound, "enemyKilled");
    for (float grace : {1.0f, 0.0f}) {  // a landing counts while blinking too
        // Once the bullet is falling the loop ends, so the second placement, without grace,
        // happens only if the first did not drop it.
        if (bullet->isFalling) break;
        Vec3 p = bullet->transform().position();
        // Here the character is above the stomp point and moving down, unlike in the touch cases,
        // which start at rest beside the hazard.
        l.placePlayer({p.x, bullet->stompPos->transform().position().y + 0.2f}, {0, -3}, grace);
        l.h.step(1);
    }
    ASSERT_TRUE(bullet->isFalling);
    EXPECT_TRUE(killed.heard());
    EXPECT_FALSE(l.player->isDying);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, 0);
    Vec3 from = bullet->transform().position();
    l.h.step(6);
    Vec3 to = bullet->transform().position();
    EXPECT_FLOAT_EQ(to.x, from.x) << "it drops straight down";
    // Six frames are 0.1 s at constant speed, with no gravity added. The speed carries its sign,
    // so a falling bullet has a negative fallSpeed.
    EXPECT_NEAR(to.y - from.y, bullet->fallSpeed * 6 * Time::kFrameSeconds, 1e-3);
    l.h.stepSeconds(1.5);
    EXPECT_FALSE(bullet->object().activeInHierarchy()) << "the bottom shredder took it";
    // Less than one frame is left on the countdown, which saves waiting out the 10 s gap.
    c->ShootGapTimeLeft = 0.01f;
    l.h.step(2);
    EXPECT_TRUE(bullet->object().activeInHierarchy()) << "fired again";
    // The bullet must come out of the pool as new: with the falling state or layer left over, the
    // next shot would not fly.
    EXPECT_FALSE(bullet->isFalling);
    EXPECT_EQ(bullet->object().layer(), Shell::kFlyingLayer);
}

TEST(CannonBullet, ATurnedCannonFiresAlongItsTurn) {
    Cannon* c = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        // The ledge is added by hand because placeCannon cannot turn the cannon it makes.
        MonsterLevel::addBox(s, "Ledge", {-11, 7.5f}, {2, 1}, kGroundLayer);
        // Turned a quarter to the left, its barrel points down.
        Object* o = s.instantiate("Cannon", {0, 6}, 90);
        c = o->getComponent<Cannon>();
        c->ShootGapTimeLeft = 0.05f;
    }, highAndDry());
    l.startPlay();
    l.h.step(5);
    ASSERT_EQ(inFlight(c), 1);
    Transform& bullet = c->shells[0]->transform();
    Vec3 from = bullet.position();
    l.h.step(30);
    Vec3 to = bullet.position();
    EXPECT_NEAR(to.x, from.x, 1e-3);
    // Thirty frames are half a second. An unturned bullet moves along x by a negative moveSpeed;
    // after a quarter turn the same signed speed acts along y, which is downwards.
    EXPECT_NEAR(to.y - from.y, c->shells[0]->getComponent<Shell>()->moveSpeed * 0.5f, 1e-2);
}

// ---------------------------------------------------------------------------------------
// The pipe plant

TEST(PipePlant, AFireballKillsItWithScoreThenItFadesOutWhereItStands) {
    TubeTrap* plant = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        // The character on a ledge as high as the pipe, so the fireball meets the plant.
        MonsterLevel::addBox(s, "Ledge", {-9, 1}, {6, 2}, kGroundLayer);
        plant = s.instantiate("TubeTrap", {-4, 0})->getComponentInChildren<TubeTrap>();
    }, [] {
        LevelOptions o;
        o.playerAt = {-10, 2.02f};
        return o;
    }());
    l.startPlay();
    // Thrown as the plant rises, the fireball gets there when it is up.
    while (plant->boxCol->bounds().min.y < 1.2f) l.h.step(1);
    SoundSpy burst(l.sound, "bulletExplodes");
    ASSERT_TRUE(l.player->ShootButtonDown());
    // The fireball gets up to a second to arrive, and the loop stops on the very frame of the hit,
    // which the frame count further down relies on.
    for (int i = 0; i < 60 && !plant->isFading; ++i) l.h.step(1);
    ASSERT_TRUE(plant->isFading);
    EXPECT_TRUE(burst.heard());
    EXPECT_EQ(l.lm->scoreObtainedInLevel, plant->ScoreValue);
    // With its collider off, the fading plant can no longer touch anything, although its object is
    // still active.
    EXPECT_FALSE(plant->boxCol->enabled());
    EXPECT_EQ(plant->anim->speed, 0);
    plant->GotHit();  // a second hit of the same step scores nothing more
    EXPECT_EQ(l.lm->scoreObtainedInLevel, plant->ScoreValue);

    Vec3 at = plant->transform().position();
    int frames = 0;
    float lastAlpha = plant->spriteRend->color.a;
    while (plant->object().activeInHierarchy() && frames < 60) {
        l.h.step(1);
        ++frames;
        EXPECT_EQ(plant->transform().position(), at) << "it stops where it is";
        // The last frame switches the object off, so its alpha is compared only while it is still
        // shown.
        if (plant->object().activeInHierarchy()) {
            EXPECT_LT(plant->spriteRend->color.a, lastAlpha);
            lastAlpha = plant->spriteRend->color.a;
        }
    }
    // From 0.8 by FadeRate a frame, gone once less than FadeRate is left; the frame of the
    // hit took the first step.
    int steps = 0;
    // With a FadeRate of 0.3, 0.8 goes to 0.5 and then 0.2, which is two steps; the first belongs
    // to the hit, so one frame is counted. Subtracting in a loop instead of dividing keeps the
    // float rounding in the count.
    for (float left = 0.8f; !(plant->FadeRate > left);) {
        left -= plant->FadeRate;
        ++steps;
    }
    EXPECT_EQ(frames, steps - 1);
    EXPECT_FALSE(plant->object().activeInHierarchy());
    // The plant sits two levels below the root of its template, and killing it must not switch off
    // that root.
    EXPECT_TRUE(plant->object().parent()->parent()->activeInHierarchy()) << "the pipe stays";
}

TEST(PipePlant, TheLeftShredderTakesTheWholePipe) {
    Object* pipe = nullptr;
    // Placed far enough left to meet the left shredder at once. The check is on the root, so it is
    // the whole pipe that goes and not just the plant.
    MonsterLevel l([&](MonsterLevel&, Scene& s) { pipe = s.instantiate("TubeTrap", {-14.5f, 0}); });
    l.startPlay();
    l.h.step(2);
    EXPECT_FALSE(pipe->activeSelf());
}

// ---------------------------------------------------------------------------------------
// The leaping fireball

TEST(LeapingFireball, LeapsToItsTopDropsUpsideDownAndWaitsBelowTheBottom) {
    UpDownFireball* f = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        f = s.instantiate("UpDownFireball", {-4, -3})->getComponentInChildren<UpDownFireball>();
        // A wait of exactly one second makes 60 still frames after each leap, which the count at
        // the end builds on.
        f->waitDuration = 1;
    });
    l.startPlay();
    SoundSpy sound(l.sound, "fireball");
    const float top = f->highestPosition->transform().position().y;
    const float bottom = f->lowestPosition->transform().position().y;
    const float step = f->moveSpeed * Time::kFrameSeconds;
    float highest = -100, y = f->transform().position().y;
    int leaps = 0, heard = 0, stillFrames = 0;
    // Starting as rising keeps the first leap out of the leaps count, so the sounds heard come to
    // one more than leaps.
    bool rising = true;
    for (int i = 0; i < 60 * 6; ++i) {
        sound.reset();
        l.h.step(1);
        float now = f->transform().position().y;
        highest = std::max(highest, now);
        // The turn comes only after a mark has been passed, so the fireball may overshoot either
        // end by up to one step.
        EXPECT_LE(now, top + step + 1e-3f);
        EXPECT_GE(now, bottom - step - 1e-3f);
        // A frame shows either no movement or one full step, which rules out any slowing down near
        // the ends.
        EXPECT_NEAR(std::fabs(now - y), now == y ? 0 : step, 1e-3) << "one speed up and down";
        if (now > y) {
            EXPECT_EQ(f->transform().localScale().y, 1);
        }
        if (now < y) {
            EXPECT_EQ(f->transform().localScale().y, -1) << "upside down on the way down";
        }
        if (now == y) ++stillFrames;
        if (now > y && !rising) ++leaps;
        // A still frame keeps the last direction. Otherwise the wait at the bottom would lose the
        // fact that it had been falling, and the next rise could not be told as a new leap.
        rising = now > y ? true : now < y ? false : rising;
        if (sound.heard()) ++heard;
        y = now;
    }
    EXPECT_GT(highest, top);
    EXPECT_GE(leaps, 2);
    EXPECT_EQ(heard, leaps + 1) << "each leap starts with its sound";
    // With two leaps, for example, 6 + 60 * 2 = 126 still frames are expected, give or take 6.
    EXPECT_NEAR(stillFrames, 6 + 60 * leaps, 2 * (leaps + 1)) << "0.1 s before the first leap, waitDuration after each";
}

TEST(LeapingFireball, LeftOfTheViewItLeapsWithoutASound) {
    UpDownFireball* f = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        f = s.instantiate("UpDownFireball", {-12.8f, -3})->getComponentInChildren<UpDownFireball>();
    });
    l.startPlay();
    SoundSpy sound(l.sound, "fireball");
    float y = f->transform().position().y;
    l.h.stepSeconds(0.5);
    EXPECT_FALSE(sound.heard());
    // The rise shows that the silence comes from where the fireball is, not from a leap that never
    // started.
    EXPECT_GT(f->transform().position().y, y + 1);
}

// ---------------------------------------------------------------------------------------
// The fire bar

struct BarCase {
    // The look serves twice: as the name of the animation state and as the middle of the sprite
    // name, as in fire_stick_long_ground_0.
    bool isLong, isSea, clockwise;
    const char* look;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.look << (c.clockwise ? "_clockwise" : ""); }

class FireBarLook : public ::testing::TestWithParam<BarCase> {};

TEST_P(FireBarLook, ItsLookItsColliderAndItsTurn) {
    const BarCase& c = GetParam();
    RotatingFireStick* bar = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        Object* o = s.instantiate("RotatingFireStick", {0, 3});
        o->setActive(false);  // made with the level's fields, as a map sets them
        bar = o->getComponent<RotatingFireStick>();
        bar->isLong = c.isLong;
        bar->isSea = c.isSea;
        bar->isClockWise = c.clockwise;
        bar->rotateVelocity = 120;
        // Called by hand once the fields are in place, so that the look and the collider are
        // worked out from them and not from the template's values.
        bar->awake();
        o->setActive(true);
    });
    EXPECT_EQ(bar->spriteRend->sprite.get()->name, std::string("fire_stick_") + c.look + "_0");
    EXPECT_EQ(bar->boxCol->offset().x, c.isLong ? bar->longColOffset : bar->shortColOffset);
    EXPECT_EQ(bar->boxCol->size().x, c.isLong ? bar->longColSize : bar->shortColSize);
    l.startPlay();
    EXPECT_EQ(bar->anim->currentStateName(), c.look);
    float before = bar->transform().rotation();
    l.h.step(30);
    // Half a second at 120 degrees a second is 60 degrees, counted as negative when the bar turns
    // clockwise.
    EXPECT_NEAR(bar->transform().rotation() - before, (c.clockwise ? -1 : 1) * 120 * 0.5f, 1e-2);
    // The sprite turns with the collider: a point at the far end of the bar is inside it.
    float reach = (c.isLong ? bar->longColOffset + bar->longColSize / 2 : bar->shortColOffset + bar->shortColSize / 2) - 0.1f;
    // The point is 0.1 short of the far end, so that rounding cannot put it outside. It goes
    // through the sprite's transform, while the box below comes from the collider, so the two have
    // to agree.
    Vec3 tip = bar->transform().transformPoint({reach, 0, 0});
    Bounds b = bar->boxCol->bounds();
    EXPECT_TRUE(tip.x >= b.min.x && tip.x <= b.max.x && tip.y >= b.min.y && tip.y <= b.max.y);
}

INSTANTIATE_TEST_SUITE_P(Looks, FireBarLook,
                         ::testing::Values(BarCase{true, false, true, "long_ground"},
                                           BarCase{false, false, false, "short_ground"},
                                           BarCase{true, true, false, "long_sea"},
                                           BarCase{false, true, true, "short_sea"}),
                         [](const auto& info) {
                             return std::string(info.param.look) + (info.param.clockwise ? "_clockwise" : "");
                         });

// ---------------------------------------------------------------------------------------
// Bubbles and the totem

TEST(Bubbles, StartNearWhereTheyArePlacedRiseAndComeBackFromBelow) {
    std::vector<Bubble*> bubbles;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        // Forty copies, because each draws its own speed, size, alpha and offset, and one alone
        // would say little about the ranges. Placed at x 0, a bubble's x is simply its startingX.
        for (int i = 0; i < 40; ++i) bubbles.push_back(s.instantiate("Bubble", {0, 2})->getComponent<Bubble>());
    });
    for (Bubble* b : bubbles) {
        EXPECT_GE(b->moveSpeed, 1);
        EXPECT_LE(b->moveSpeed, 2.5f);
        EXPECT_GE(b->startingAlpha, 0.6f);
        EXPECT_LE(b->startingAlpha, 1);
        EXPECT_GE(b->bSize, 0.75f);
        EXPECT_LE(b->bSize, 1);
        Vec3 p = b->transform().position();
        EXPECT_FLOAT_EQ(p.x, b->startingX);
        EXPECT_FLOAT_EQ(p.y, 2 + b->startingY);
        EXPECT_TRUE(b->startingX >= -2 && b->startingX <= 2 && b->startingY >= -1 && b->startingY <= 0.5f);
        EXPECT_EQ(b->transform().localScale().x, b->bSize);
        EXPECT_EQ(b->spriteRend->color.a, b->startingAlpha);
        // The top is lowered so that the run covers it: the lowest start is 1 and the slowest
        // speed 1, so even that bubble gets there in 3 s of the 4.
        b->riseTop = 4;
    }
    l.startPlay();
    std::vector<Vec3> last;
    for (Bubble* b : bubbles) last.push_back(b->transform().position());
    int wrapped = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        l.h.step(1);
        for (size_t k = 0; k < bubbles.size(); ++k) {
            Vec3 p = bubbles[k]->transform().position();
            // Bubbles otherwise only rise, so a lower position than in the last frame means that
            // this one has been sent back below.
            if (p.y < last[k].y) {
                ++wrapped;
                EXPECT_GE(p.y, -9);
                EXPECT_LE(p.y, -6);
                EXPECT_LE(std::fabs(p.x - last[k].x), 3);
            } else {
                EXPECT_NEAR(p.y - last[k].y, bubbles[k]->moveSpeed * Time::kFrameSeconds, 1e-4);
            }
            last[k] = p;
        }
    }
    // No bubble can pass twice: even at 2.5 a second, the way from -6 back up to 4 takes 4 s, and
    // the first rise has already used some of the run. Forty passes therefore mean one for each
    // bubble.
    EXPECT_GE(wrapped, 40) << "every bubble passed the top once";
}

TEST(Totem, ItsScoreOperationScoresAndSwitchesItOff) {
    Obstacle* totem = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { totem = s.instantiate("Obstacle", {-4, 0})->getComponent<Obstacle>(); });
    l.startPlay();
    // Called directly, so this covers the operation itself and not what might trigger it in play.
    totem->GotHit();
    EXPECT_EQ(l.lm->scoreObtainedInLevel, totem->ScoreValue);
    EXPECT_FALSE(totem->object().activeSelf());
}

}  // namespace
}  // namespace gemhop::testing
