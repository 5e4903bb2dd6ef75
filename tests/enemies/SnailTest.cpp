// The snail's five states in the monster test level: stomped into its shell, the
// protection, coming out, the killing touch, its scores, the snail that cannot be
// stomped, and the spinning shell started by TurnSwap directly.
#include "MonsterLevel.h"

#include "enemies/Snail.h"
#include "platform/anim/Animator.h"

namespace gemhop::testing {
namespace {

using State = Snail::SnailStates;

// Adds one snail to the monster level. The base constructor runs first and spawns the snail
// through the lambda, so `snail` can only be looked up afterwards, once the scene exists.
struct SnailLevel : MonsterLevel {
    Snail* snail;

    // `more` adds the test's other objects (and may set up the snail) while the level is made.
    explicit SnailLevel(std::function<void(Snail*, Scene&)> more = {}, float x = -5)
        : MonsterLevel([&](MonsterLevel&, Scene& s) {
              // A local pointer is used because the member `snail` is not initialised yet while
              // the base constructor runs this lambda.
              auto* made = static_cast<Snail*>(MonsterLevel::spawn(s, "Snail", x));
              if (more) more(made, s);
          }),
          snail(h.scene().findObjectOfType<Snail>(true)) {}

    // Away from the snail for a few frames, then a touch: feet `dy` above its stomp line.
    void touch(float dy, float vy = -1, float grace = 0, bool invincible = false) {
        // These three frames count as game time: a shell's countdowns run on through them, and a
        // walking or spinning snail moves on.
        placePlayer({-11, 0.02f}, {0, 0});
        h.step(3);
        // Read after the three frames, since the snail may have moved meanwhile and the touch has
        // to land where it is now.
        float x = bodyOf(snail).transform().position().x;
        // The sign of `dy` chooses the kind of touch: 0.05 puts the feet just above the stomp line
        // for a landing, -0.3 puts them below it for a side touch.
        placePlayer({x + 0.1f, stompLine(snail) + dy}, {0, vy}, grace, invincible);
        h.step(1);
    }
    // Parts the player from the snail without a new touch, so that a test can let the countdowns
    // run. The two frames spent here are part of the time that the tests measure afterwards.
    void awayFromIt() {
        placePlayer({-11, 0.02f}, {0, 0});
        h.step(2);
    }
    Vec2 velocity() { return rbOf(snail)->velocity(); }
};

TEST(SnailStomp, ShellsItStillForItsProtectionThenATouchKillsIt) {
    SnailLevel l;
    ASSERT_TRUE(l.snail);
    l.startPlay();
    l.h.step(20);
    EXPECT_EQ(l.snail->snailState, State::walking);
    EXPECT_FLOAT_EQ(l.velocity().x, -l.snail->MoveSpeed) << "it starts going left";

    // Copied before the touch because the stomp sets the field to zero, and the total is compared
    // with the old value twice below.
    int stompScore = l.snail->ScoreValueStomp;
    l.touch(0.05f);
    EXPECT_EQ(l.snail->snailState, State::shelled);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, stompScore);
    EXPECT_EQ(l.snail->ScoreValueStomp, 0);
    EXPECT_FLOAT_EQ(l.rbOf(l.snail)->mass(), 9999);
    // The player came down at -1, so a speed above 10 can only come from the stomp.
    EXPECT_GT(l.player->playerVelocity.y, 10) << "the bounce";
    EXPECT_TRUE(l.snail->anim->getBool("isShelled"));
    EXPECT_FALSE(l.player->isDying);

    // Within the protection a touch from the side does nothing at all.
    l.touch(-0.3f, 0);
    EXPECT_EQ(l.snail->snailState, State::shelled);
    EXPECT_FALSE(l.player->isDying);
    l.h.step(2);
    EXPECT_FLOAT_EQ(l.velocity().x, 0) << "a shell stands still";

    // The whole protection time is stepped on top of the six frames already spent since the stomp,
    // so it has surely run out when the next touch begins.
    l.h.stepSeconds(l.snail->invincibleDuration);
    l.touch(-0.3f, 0);
    EXPECT_EQ(l.snail->snailState, State::dying);
    EXPECT_TRUE(l.snail->isDying);
    // The kill is paid on top of the stomp. With the scores listed for the Snail in
    // VariantsTest.cpp, 100 and 200, the total is 300.
    EXPECT_EQ(l.lm->scoreObtainedInLevel, stompScore + l.snail->ScoreValueShot);
    EXPECT_EQ(l.snail->object().layer(), Monster::kDeadLayer);
    EXPECT_FALSE(l.player->isDying);
}

// One touch on a snail that was stomped before. The state it has reached and the side of the touch
// vary, and death is expected in each case, so only the bounce differs.
struct KillCase {
    const char* name;
    bool backing;  // else shelled, protection over
    float dy;
    bool bounces;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of KillCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SnailKillingTouch : public ::testing::TestWithParam<KillCase> {};

TEST_P(SnailKillingTouch, KillsFromAnySideAndBouncesFromAbove) {
    const KillCase& c = GetParam();
    SnailLevel l;
    l.startPlay();
    l.h.step(10);
    l.touch(0.05f);
    ASSERT_EQ(l.snail->snailState, State::shelled);
    l.awayFromIt();
    if (c.backing) {
        // The player is already two frames away, so a full ShellDuration carries the snail just
        // past the end of the shell time and into backing, not yet into walking.
        l.h.stepSeconds(l.snail->ShellDuration);
        ASSERT_EQ(l.snail->snailState, State::backing);
        // Five seconds outlast the four frames of the touch. The snail dies all the same, which
        // shows that the protection counts only in the shell and not while it is coming out.
        l.snail->invincibleTimeLeft = 5;  // protection or not
    } else {
        // The extra 0.05 seconds are three frames of margin, so rounding cannot leave a rest of
        // the protection.
        l.h.stepSeconds(l.snail->invincibleDuration + 0.05);
    }
    l.touch(c.dy, c.dy > 0 ? -1 : 0);
    EXPECT_EQ(l.snail->snailState, State::dying);
    EXPECT_FALSE(l.snail->anim->getBool("isBacking"));
    EXPECT_FALSE(l.player->isDying);
    if (c.bounces) {
        EXPECT_GT(l.player->playerVelocity.y, 10);
    } else {
        // A side touch starts with no vertical speed, so anything near the bounce's 10 would mean
        // it was taken for a landing.
        EXPECT_LT(l.player->playerVelocity.y, 1);
    }
}

// The rows are the two states crossed with the two sides. A new state that can be killed by touch
// needs both of its rows.
INSTANTIATE_TEST_SUITE_P(Touches, SnailKillingTouch,
                         ::testing::Values(KillCase{"ShellFromAbove", false, 0.05f, true},
                                           KillCase{"ShellFromTheSide", false, -0.3f, false},
                                           KillCase{"BackingFromAbove", true, 0.05f, true},
                                           KillCase{"BackingFromTheSide", true, -0.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnailShell, ComesOutAfterItsTimesAndWalksOnTheWayItWent) {
    for (bool leftward : {true, false}) {
        SCOPED_TRACE(leftward ? "going left" : "going right");
        SnailLevel l;
        l.startPlay();
        l.h.step(10);
        if (!leftward) {
            // The flag and the x scale have to agree: a scale of -1 is the look of going right,
            // the same pair that TurnSwap leaves behind in the spinning test.
            l.snail->Leftward = false;
            l.bodyOf(l.snail).transform().setLocalScale({-1, 1, 1});
            l.h.step(5);
        }
        l.touch(0.05f);
        l.awayFromIt();
        ASSERT_EQ(l.snail->snailState, State::shelled);
        float shellTime = l.snail->ShellDuration, backTime = l.snail->BackingDuration;
        // With the two frames of awayFromIt this is about 0.07 seconds short of the end of the
        // shell time. The next 0.15 seconds go about 0.08 past it.
        l.h.stepSeconds(shellTime - 0.1);
        EXPECT_EQ(l.snail->snailState, State::shelled);
        l.h.stepSeconds(0.15);
        EXPECT_EQ(l.snail->snailState, State::backing);
        EXPECT_TRUE(l.snail->anim->getBool("isBacking"));
        // About 0.08 seconds of backing are already used, so this stops roughly one frame before
        // the end. The margin is thin: more frames added above would make the snail walk too
        // early.
        l.h.stepSeconds(backTime - 0.1);
        EXPECT_EQ(l.snail->snailState, State::backing);
        EXPECT_FLOAT_EQ(l.velocity().x, 0);
        l.h.stepSeconds(0.15);
        EXPECT_EQ(l.snail->snailState, State::walking);
        EXPECT_FALSE(l.snail->anim->getBool("isShelled"));
        EXPECT_FALSE(l.snail->anim->getBool("isBacking"));
        EXPECT_EQ(l.snail->Leftward, leftward);
        l.h.step(2);
        EXPECT_FLOAT_EQ(l.velocity().x, leftward ? -l.snail->MoveSpeed : l.snail->MoveSpeed);
    }
}

TEST(SnailShell, CountdownsStandWhileFrozen) {
    SnailLevel l;
    l.startPlay();
    l.h.step(10);
    l.touch(0.05f);
    l.awayFromIt();
    // Already less than ShellDuration, because the countdown ran while the player moved away. It
    // is the rest that must survive the pause unchanged.
    float left = l.snail->ShellTimeLeft;
    l.lm->PauseGame();
    // Longer than the whole shell time, so a countdown that ran on during the pause would have
    // brought the snail out.
    l.h.stepSeconds(l.snail->ShellDuration + 1);
    EXPECT_EQ(l.snail->snailState, State::shelled);
    EXPECT_FLOAT_EQ(l.snail->ShellTimeLeft, left);
    l.lm->GameResumes();
    l.h.stepSeconds(left + 0.05);
    EXPECT_EQ(l.snail->snailState, State::backing);
}

TEST(SnailScore, TheStompScoresOnceTheKillAlwaysAndNeverTwice) {
    SnailLevel l;
    l.startPlay();
    l.h.step(10);
    int stomp = l.snail->ScoreValueStomp, shot = l.snail->ScoreValueShot;
    l.touch(0.05f);
    l.awayFromIt();
    // Passes the shell and the backing in one go, with 0.1 seconds to spare, so the snail is back
    // on its feet and can be stomped a second time.
    l.h.stepSeconds(l.snail->ShellDuration + l.snail->BackingDuration + 0.1);
    ASSERT_EQ(l.snail->snailState, State::walking);
    l.touch(0.05f);
    ASSERT_EQ(l.snail->snailState, State::shelled);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, stomp) << "the second stomp scores nothing";
    // Called directly and straight after the stomp, without waiting for any protection to end.
    // With 100 for the stomp and 200 for the kill the totals run 100, 100, 300, 300.
    l.snail->GotHit();
    EXPECT_EQ(l.lm->scoreObtainedInLevel, stomp + shot);
    l.snail->GotHit();
    EXPECT_EQ(l.lm->scoreObtainedInLevel, stomp + shot) << "a dying snail is not hit again";
}

struct KillPlayerCase {
    const char* name;
    float grace;
    bool invincible;
    bool playerHurt;
    bool snailDies;
};

void PrintTo(const KillPlayerCase& c, std::ostream* os) { *os << c.name; }

class SnailThatCannotBeStomped : public ::testing::TestWithParam<KillPlayerCase> {};

TEST_P(SnailThatCannotBeStomped, ALandingCountsAsASideTouch) {
    const KillPlayerCase& c = GetParam();
    // Set while the level is made, so the flag holds from the snail's first frame. The landing
    // below is the same one that shells an ordinary snail.
    SnailLevel l([](Snail* snail, Scene&) { snail->killPlayer = true; });
    l.startPlay();
    l.h.step(10);
    l.touch(0.05f, -1, c.grace, c.invincible);
    EXPECT_EQ(l.player->isDying, c.playerHurt);
    // Even where nobody is hurt the snail must go on walking: being landed on does not put this
    // one into its shell.
    EXPECT_EQ(l.snail->snailState, c.snailDies ? State::dying : State::walking);
}

// The middle row is the one in which nothing happens to either side. In no row do both the player
// and the snail die.
INSTANTIATE_TEST_SUITE_P(Landings, SnailThatCannotBeStomped,
                         ::testing::Values(KillPlayerCase{"Hurts", 0, false, true, false},
                                           KillPlayerCase{"NotWhileBlinking", 1, false, false, false},
                                           KillPlayerCase{"TheStarKillsIt", 0, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnailSpinning, TurnSwapSendsTheShellAwayFromTheKickerFastTurningAtWalls) {
    Monster* victim = nullptr;
    SnailLevel l([&](Snail*, Scene& s) {
        MonsterLevel::addBox(s, "Wall", {4, 1}, {1, 2}, kGroundLayer);
        victim = MonsterLevel::spawn(s, "Penguin", 1);
        // Standing still at x = 1, the penguin stays between the snail and the wall, so the shell
        // has to meet it first.
        victim->MoveSpeed = 0;
    }, -5);
    l.startPlay();
    l.h.step(10);
    l.touch(0.05f);
    l.awayFromIt();
    int scoreBefore = l.lm->scoreObtainedInLevel;
    int swapScore = l.snail->ScoreValueSwap;

    // The kicker stands to the left: the shell goes right.
    Object* kicker = l.h.scene().createObject("Kicker");
    float x = MonsterLevel::bodyOf(l.snail).transform().position().x;
    // One unit to the left of the shell. TurnSwap takes the direction from the side on which this
    // collider lies.
    kicker->transform().setPosition({x - 1, 0.3f, 0});
    auto* kick = kicker->addComponent<BoxCollider>();
    l.snail->TurnSwap(kick);
    EXPECT_EQ(l.snail->snailState, State::swapping);
    EXPECT_FALSE(l.snail->Leftward);
    EXPECT_FLOAT_EQ(MonsterLevel::bodyOf(l.snail).transform().localScale().x, -1);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, scoreBefore + swapScore);
    EXPECT_EQ(l.snail->ScoreValueSwap, 0);
    EXPECT_FLOAT_EQ(l.snail->invincibleTimeLeft, l.snail->invincibleDuration);

    l.h.step(10);
    float speed = l.snail->MoveSpeed * l.snail->swapModifier;
    EXPECT_FLOAT_EQ(l.velocity().x, speed);
    // It knocks out the penguin on its way, keeps going, meets the wall and comes back.
    bool turned = false;
    // Gives the shell 90 frames, one and a half seconds, to reach the wall, and stops on the first
    // frame on which it has turned.
    for (int i = 0; i < 90 && !turned; ++i) {
        l.h.step(1);
        turned = l.snail->Leftward;
    }
    EXPECT_TRUE(victim->isDying);
    EXPECT_EQ(l.snail->monster.get(), victim);
    EXPECT_TRUE(turned);
    // The wall is one unit wide around x = 4, so its near face is at 3.5 and the shell must have
    // turned before that.
    EXPECT_LT(MonsterLevel::bodyOf(l.snail).transform().position().x, 4 - 0.5f);
    l.h.step(3);
    EXPECT_FLOAT_EQ(l.velocity().x, -speed);
}

TEST(SnailSpinning, KnocksOutMonstersTaggedKnockOnlyToo) {
    Monster* knockOnly = nullptr;
    SnailLevel l([&](Snail*, Scene& s) {
        knockOnly = MonsterLevel::spawn(s, "Shroom", -2);
        knockOnly->MoveSpeed = 0;
        knockOnly->object().setTag("MonsterKnockOnly");
    }, -5);
    l.startPlay();
    l.h.step(5);
    // Also shows that a walking snail can be sent spinning without a stomp first.
    l.snail->TurnSwap(nullptr);  // no kicker: it goes right, from where it stands
    l.h.stepSeconds(1);
    EXPECT_TRUE(knockOnly->isDying);
}

TEST(SnailSpinning, TheSweepingShredderTakesOnlyASpinningShell) {
    for (bool spinning : {false, true}) {
        SCOPED_TRACE(spinning ? "spinning" : "walking");
        SnailLevel l;
        l.startPlay();
        l.h.step(5);
        if (spinning) l.snail->TurnSwap(nullptr);
        Object* sweeper = l.h.scene().find("Main Camera/SweepingShredder");
        ASSERT_TRUE(sweeper);
        Vec3 at = MonsterLevel::bodyOf(l.snail).transform().position();
        // Put onto the snail's body, 0.4 above its position, in both rounds. Only the snail's
        // state differs, so only the state can decide whether it is taken.
        sweeper->transform().setPosition({at.x, at.y + 0.4f, 0});
        l.h.step(2);
        EXPECT_EQ(MonsterLevel::bodyOf(l.snail).activeSelf(), !spinning);
    }
}

TEST(SnailLook, APurpleSnailIsPurpleWhileItWaitsFrozenAndAfterASwitchOff) {
    Snail* snail = nullptr;
    // Built on MonsterLevel directly because SnailLevel spawns the ordinary kind. The look is
    // checked three times: frozen, walking, and after the object was switched off and on.
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        snail = static_cast<Snail*>(MonsterLevel::spawn(s, "SnailPurple", -5));
    });
    l.h.step(5);  // the ready banner: everything frozen
    ASSERT_TRUE(snail->frozen);
    EXPECT_TRUE(snail->anim->isInState(Snail::kPurpleWalkState));
    l.startPlay();
    l.h.step(5);
    EXPECT_TRUE(snail->anim->isInState(Snail::kPurpleWalkState));
    snail->object().setActive(false);
    snail->object().setActive(true);
    l.h.step(1);
    EXPECT_TRUE(snail->anim->isInState(Snail::kPurpleWalkState));
}

}  // namespace
}  // namespace gemhop::testing
