// Bricks and reward boxes in a small level: bumping and smashing, the one-knock-per-bump
// rule, coin boxes with their expiry and flying coins, power-up boxes, hidden and
// fake-hidden boxes and the reveal event, and freezing.
#include "world/WorldObjects.h"

#include "framework/IntEventObserver.h"
#include "framework/EventKey.h"
#include "platform/physics/BoxCollider.h"
#include "progress/DataManager.h"
#include "world/BreakableBlock.h"
#include "world/FlyingCoin.h"
#include "world/InvincibleFood.h"
#include "world/RewardBox.h"
#include "world/TransformFood.h"

namespace gemhop::testing {
namespace {

using PS = PlayerController::PlayerStates;

// Bricks and boxes stand with their middle here: their bottom is 2.5 above the floor.
constexpr float kBlockY = 3.0f;

// The same jump is made under the same brick in both forms. Normal, the brick survives and returns
// to its still state; super, it loses its collider, its trigger and its sprite and pays its score.
TEST(Brick, ASmallCharacterBumpsItAndASuperOneSmashesIt) {
    struct Case {
        bool super;
        bool smashed;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.super ? "super" : "normal");
        Object* brick = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) { brick = place(s, "Brick", {0, kBlockY}); },
                       LevelOptions{{0, 0.02f}});
        l.startPlay();
        if (c.super) {
            l.player->UpgradeToSuper();
            // The change of form takes time, so the test waits and confirms the super state before
            // it jumps.
            l.h.stepSeconds(1.2);
            ASSERT_EQ(l.player->playerState, PS::Super);
        }
        auto* block = partOf<BreakableBlock>(brick, "Block/Trigger");
        auto* solid = partOf<BoxCollider>(brick, "Block");
        auto* anim = partOf<Animator>(brick, "Block");
        ASSERT_TRUE(block && solid && anim);
        // Noted before the jump, so that the difference further down holds only what the brick
        // paid.
        int score = l.lm->scoreObtainedInLevel;

        jump(l, 12);
        EXPECT_LT(l.player->playerVelocity.y, 0);  // the rise ended at the brick
        // The character's height is added to its position: 1.8 when super, 0.9 when normal. The
        // head may pass the brick's bottom at 2.5 by no more than 0.01, even when the brick
        // breaks.
        float head = l.player->transform().position().y + (c.super ? 1.8f : 0.9f);
        EXPECT_LT(head, kBlockY - 0.5f + 0.01f);  // it did not go through
        EXPECT_EQ(solid->enabled(), !c.smashed);
        EXPECT_EQ(block->object().activeSelf(), !c.smashed);
        EXPECT_EQ(partOf<SpriteRenderer>(brick, "Block")->enabled(), !c.smashed);
        EXPECT_EQ(l.lm->scoreObtainedInLevel - score, c.smashed ? block->ScoreValue : 0);
        EXPECT_EQ(stateOf(anim), c.smashed ? "breakable_green_break" : "breakable_green_bump");
        EXPECT_TRUE(l.soundPlaying());
        if (c.smashed) {
            EXPECT_TRUE(brick->findChild("Block/Debris0")->activeSelf());
            l.h.stepSeconds(1);
            EXPECT_FALSE(brick->findChild("Block/Debris0")->activeSelf());  // the pieces have flown off
        } else {
            // The bump is short: after 0.3 s the animator must be back in the still state with its
            // jump flag cleared, ready for another knock.
            l.h.stepSeconds(0.3);
            EXPECT_EQ(stateOf(anim), "breakable_green_still");  // bumped and back
            EXPECT_FALSE(anim->getBool("isJump"));
        }
    }
}

// The expected name comes from stillStateFor itself, so this checks that the brick's animator
// reaches that state for worlds 0 to 4, not what the names are.
TEST(Brick, EachWorldLookPlaysItsStillState) {
    for (int world = 0; world < 5; ++world) {
        Object* brick = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) {
            brick = placeWith(s, "Brick", {0, kBlockY}, {{"Block/Trigger/BreakableBlock.world", world}});
        });
        l.h.step(2);  // the ready banner: the world is frozen, its looks show
        EXPECT_EQ(stateOf(partOf<Animator>(brick, "Block")), BreakableBlock::stillStateFor(world));
    }
}

// The blocks stand at 0 and 1 and the character at 0.5, so its head meets both in one jump. Which
// of them takes the knock is left open.
TEST(KnockProtection, OneHeadBumpUnderTwoBlocksKnocksOnlyTheFirst) {
    Object *left = nullptr, *right = nullptr;
    MonsterLevel l(
        [&](MonsterLevel&, Scene& s) {
            left = place(s, "Brick", {0, kBlockY});
            right = place(s, "CoinBox", {1, kBlockY});
        },
        LevelOptions{{0.5f, 0.02f}});  // under the seam
    l.startPlay();
    jump(l, 12);
    bool brickBumped = stateOf(partOf<Animator>(left, "Block")) == "breakable_green_bump";
    auto* box = partOf<RewardBox>(right, "Box/Trigger");
    // This box starts with 8 coins, so any lower number means it was knocked.
    bool boxKnocked = box->knocksLeft < 8;
    // For two bools, being unequal means exactly one is true: both blocks knocked fails just as
    // neither does. The coin count must then agree with which one it was.
    EXPECT_NE(brickBumped, boxKnocked) << "exactly one of the two is knocked";
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, boxKnocked ? 1 : 0);
}

struct CoinBoxLevel {
    // These two pointers must stay declared above the level. Members are initialised in
    // declaration order, and building the level runs the lambda that fills them; placed below it,
    // their nullptr initialisers would run afterwards and wipe what the lambda stored.
    Object* box = nullptr;
    RewardBox* reward = nullptr;
    MonsterLevel l;
    CoinBoxLevel(int coins, float expiry)
        : l([this, coins, expiry](MonsterLevel&, Scene& s) {
              box = placeWith(s, "CoinBox", {0, kBlockY},
                              {{"Box/Trigger/RewardBox.knocksLeft", coins}, {"Box/Trigger/RewardBox.ExpiryDuration", expiry}});
              reward = partOf<RewardBox>(box, "Box/Trigger");
          }) {
        l.startPlay();
    }
    void knock() { headInto(l, *reward); }
};

// The expiry of 100 seconds is far out of reach, so only the coin count can exhaust the box. The
// fourth knock finds it empty and must add neither a coin nor score.
TEST(CoinBox, PaysOneCoinAKnockUntilItsCoinsRunOut) {
    CoinBoxLevel b(3, 100);
    // The box registers what it can pay, not one coin for the box.
    EXPECT_EQ(b.l.lm->coinsThisLevel, 3);
    for (int i = 1; i <= 4; ++i) {
        b.knock();
        b.l.h.step(20);
    }
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 3);
    EXPECT_EQ(b.l.lm->scoreObtainedInLevel, 3 * b.reward->CoinScoreValue);
    EXPECT_TRUE(b.reward->expired);
    EXPECT_EQ(stateOf(partOf<Animator>(b.box, "Box")), "rewardbox_empty_A");
}

// The expiry does not close the box by itself. It is looked at when a knock comes, so the first
// knock after the time has run out still pays and only then marks the box expired.
TEST(CoinBox, TheKnockThatFindsTheTimeRunOutStillPaysThenExhaustsIt) {
    CoinBoxLevel b(10, 1.0f);
    b.knock();  // starts the expiry
    b.l.h.stepSeconds(0.5);
    b.knock();
    EXPECT_FALSE(b.reward->expired);

    // A pause does not count against it.
    b.l.lm->PauseGame();
    b.l.h.stepSeconds(2);
    b.l.lm->GameResumes();
    // Half of the one second was used before the pause and the knocks take a little more, so just
    // over 0.4 must remain. Had the two paused seconds counted, nothing would be left.
    EXPECT_GT(b.reward->secondsFromExpiry, 0.4f);
    EXPECT_FALSE(b.reward->expired);

    b.l.h.stepSeconds(0.6);  // the second of play is over
    EXPECT_LE(b.reward->secondsFromExpiry, 0);
    b.knock();
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 3);
    EXPECT_TRUE(b.reward->expired);
    // A knock on the expired box changes nothing. Three of ten knocks were used, so 7 remain: it
    // was the time, not the count, that closed the box.
    b.knock();
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 3);
    EXPECT_EQ(b.reward->knocksLeft, 7);
}

// With one coin and an expiry of 0, the first knock must still pay before the box closes.
TEST(CoinBox, AOneCoinBoxIsExhaustedByItsFirstKnock) {
    CoinBoxLevel b(1, 0);
    b.knock();
    EXPECT_TRUE(b.reward->expired);
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 1);
}

// The flying coins are a fixed set of three that the box reuses. When all are in the air the
// fourth knock still pays, but has no coin left to show.
TEST(CoinBox, WithAllThreeFlyingCoinsUpTheCoinStillCountsButNoneShows) {
    CoinBoxLevel b(10, 100);
    ASSERT_EQ(b.reward->flyingCoins.size(), 3u);
    auto flying = [&] {
        int n = 0;
        for (auto& c : b.reward->flyingCoins) n += c->activeSelf() ? 1 : 0;
        return n;
    };
    // No waiting between the knocks, so the first coin is still up when the fourth knock comes.
    for (int i = 0; i < 4; ++i) b.knock();
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 4);
    EXPECT_EQ(flying(), 3);

    // The coins go back into the pool after their time; paused, that time stands.
    b.l.lm->PauseGame();
    b.l.h.stepSeconds(2);
    EXPECT_EQ(flying(), 3);
    b.l.lm->GameResumes();
    b.l.h.stepSeconds(0.7);
    EXPECT_EQ(flying(), 0);
    // One of the returned coins flies again, which shows the set can be used more than once.
    b.knock();
    EXPECT_EQ(flying(), 1);
    EXPECT_EQ(b.l.lm->coinsObtainedThisLevel, 5);
}

// One knock does everything here: it reveals the box, exhausts it and releases the power-up, which
// is still rising when it is checked.
TEST(PowerUpBox, KnockingAHiddenOneRevealsItAndReleasesThePowerUpAtOnce) {
    struct Case {
        const char* box;
        const char* powerUp;
    };
    for (Case c : {Case{"FoodBox", "TransformFood"}, Case{"StarBox", "InvincibleFood"}}) {
        SCOPED_TRACE(c.box);
        Object* box = nullptr;
        RewardBox* reward = nullptr;
        MonsterLevel l([&](MonsterLevel&, Scene& s) {
            box = placeWith(s, c.box, {0, kBlockY}, {{"Box/Trigger/RewardBox.appearance", 10}});  // hidden, green
            reward = partOf<RewardBox>(box, "Box/Trigger");
        });
        l.startPlay();
        EXPECT_TRUE(reward->isHidden);
        EXPECT_EQ(stateOf(partOf<Animator>(box, "Box")), "rewardbox_hidden_green");
        // Boxes that hold a power-up add nothing to the coins the level offers.
        EXPECT_EQ(l.lm->coinsThisLevel, 0);

        headInto(l, *reward);
        EXPECT_FALSE(reward->isHidden);
        EXPECT_TRUE(reward->expired);
        Object* spawned = l.h.find(c.powerUp);
        ASSERT_NE(spawned, nullptr);
        auto* rising = spawned->getComponentInChildren<PowerUp>();
        ASSERT_NE(rising, nullptr);
        EXPECT_TRUE(rising->Appearing);
        // Time for the knock's animation to end; the empty look keeps the green of the hidden one.
        l.h.stepSeconds(0.4);
        EXPECT_EQ(stateOf(partOf<Animator>(box, "Box")), "rewardbox_empty_green");

        headInto(l, *reward);  // exhausted: nothing more
        // Still the single power-up from the first knock, counted over the whole scene.
        EXPECT_EQ(l.h.scene().findObjectsOfType<PowerUp>().size(), 1u);
    }
}

size_t revealListeners() { return IntEventObserver::instance().ListenerCount(EventKey::OnRewardboxFakeHiddenShow); }

TEST(HiddenBoxEvent, SwitchesEveryEnabledFakeHiddenBoxAndNoHiddenOne) {
    Object *fake1 = nullptr, *fake2 = nullptr, *hidden = nullptr, *away = nullptr;
    // The observer is shared by the whole program, so listeners are counted relative to what was
    // there before the level was built.
    size_t before = revealListeners();
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        auto make = [&](float x, int appearance, bool fake) {
            return placeWith(s, "RewardBox", {x, kBlockY},
                             {{"Box/Trigger/RewardBox.appearance", appearance},
                              {"Box/Trigger/RewardBox.fakeHiddenRewardBox", fake}});
        };
        fake1 = make(0, -1, true);
        fake2 = make(2, -1, true);
        hidden = make(4, 12, false);
        away = make(6, -1, true);
    });
    l.startPlay();
    // The three fake-hidden boxes listen for the event. The truly hidden one does not, which is
    // why the reveal leaves it alone.
    EXPECT_EQ(revealListeners(), before + 3);
    for (Object* b : {fake1, fake2, away}) EXPECT_EQ(stateOf(partOf<Animator>(b, "Box")), "rewardbox_FakeHiden");

    away->setActive(false);  // a box switched off (shredded) takes its listener with it
    EXPECT_EQ(revealListeners(), before + 2);

    DataManager::SetRewardBoxHiddenShow(1);
    // The steps give the animators time to reach their new states.
    l.h.step(2);
    EXPECT_EQ(stateOf(partOf<Animator>(fake1, "Box")), "rewardbox_A_active");
    EXPECT_EQ(stateOf(partOf<Animator>(fake2, "Box")), "rewardbox_A_active");
    EXPECT_EQ(stateOf(partOf<Animator>(hidden, "Box")), "rewardbox_hidden_castle");
    EXPECT_TRUE(partOf<RewardBox>(hidden, "Box/Trigger")->isHidden);

    // Switched on again while the add-on is active: it shows itself and listens again.
    away->setActive(true);
    // The listener is back as soon as the box is switched on, before any step; its look is checked
    // only after two.
    EXPECT_EQ(revealListeners(), before + 3);
    l.h.step(2);
    EXPECT_EQ(stateOf(partOf<Animator>(away, "Box")), "rewardbox_A_active");

    // Building another scene replaces the level, and its boxes have to remove their listeners as
    // they go.
    l.h.buildScene("empty", [](Scene&) {});
    EXPECT_EQ(revealListeners(), before);  // the level's end leaves no callback behind
    DataManager::SetRewardBoxHiddenShow(0);
}

// Being empty outranks the reveal: the event must not make a used-up box look full again.
TEST(HiddenBoxEvent, AnEmptiedFakeHiddenBoxKeepsItsEmptyLook) {
    Object* box = nullptr;
    RewardBox* reward = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        box = placeWith(s, "RewardBox", {0, kBlockY},
                        {{"Box/Trigger/RewardBox.appearance", -1}, {"Box/Trigger/RewardBox.fakeHiddenRewardBox", true}});
        reward = partOf<RewardBox>(box, "Box/Trigger");
    });
    l.startPlay();
    headInto(l, *reward);  // found without the add-on
    l.h.stepSeconds(0.5);
    EXPECT_EQ(stateOf(partOf<Animator>(box, "Box")), "rewardbox_empty_A");
    DataManager::SetRewardBoxHiddenShow(1);
    l.h.step(2);
    EXPECT_EQ(stateOf(partOf<Animator>(box, "Box")), "rewardbox_empty_A");
    DataManager::SetRewardBoxHiddenShow(0);
}

// Frozen means collider off and animator speed 0, so the animation halts where it is. No step runs
// between the calls and the checks, so both must happen at once. The brick is checked through its
// solid part, the box through its trigger.
TEST(BlockFreeze, PlayStoppingFreezesBricksAndBoxesAndResumingReleasesThem) {
    Object *brick = nullptr, *box = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        brick = place(s, "Brick", {0, kBlockY});
        box = place(s, "RewardBox", {2, kBlockY});
    });
    l.startPlay();
    l.lm->PauseGame();
    EXPECT_FALSE(partOf<BoxCollider>(brick, "Block")->enabled());
    EXPECT_EQ(partOf<Animator>(brick, "Block")->speed, 0);
    EXPECT_FALSE(partOf<BoxCollider>(box, "Box/Trigger")->enabled());
    EXPECT_EQ(partOf<Animator>(box, "Box")->speed, 0);
    l.lm->GameResumes();
    EXPECT_TRUE(partOf<BoxCollider>(brick, "Block")->enabled());
    EXPECT_TRUE(partOf<BoxCollider>(box, "Box/Trigger")->enabled());
    EXPECT_EQ(partOf<Animator>(box, "Box")->speed, 1);
}

TEST(LevelCoins, PlacedCoinsAndCoinBoxesRegisterTheCoinsTheLevelOffers) {
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        place(s, "Coin", {2, 1});
        place(s, "Coin", {3, 1});
        place(s, "CoinBox", {5, kBlockY});  // 8
        place(s, "RewardBox", {6, kBlockY});  // 1
        place(s, "FoodBox", {7, kBlockY});
        place(s, "StarBox", {8, kBlockY});
    });
    // Two placed coins, 8 from the coin box and 1 from the plain box make 11; the food and star
    // boxes add none. Play has not started, so the coins are registered while the level is being
    // set up.
    EXPECT_EQ(l.lm->coinsThisLevel, 11);
}

}  // namespace
}  // namespace gemhop::testing
