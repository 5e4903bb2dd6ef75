// Coins, the growth food and the star in a small level: taking them, what they report,
// walking and turning, rising out of a box, and standing still while play stops.
#include "world/WorldObjects.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/CollectableCoin.h"
#include "world/FlyingCoin.h"
#include "world/InvincibleFood.h"
#include "world/RewardBox.h"
#include "world/TransformFood.h"

namespace gemhop::testing {
namespace {

using PS = PlayerController::PlayerStates;
constexpr float kBoxY = 3.0f;

TEST(PlacedCoin, TakenItCountsScoresAndSparklesAndTheLeftShredderTakesItUncounted) {
    Object *near = nullptr, *behind = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        near = place(s, "Coin", {1.5f, 0.5f});
        behind = place(s, "Coin", {-8, 0.5f});
    });
    auto* coin = near->getComponent<CollectableCoin>();
    ASSERT_TRUE(coin && coin->glitter);
    EXPECT_FALSE(coin->glitter->activeSelf());
    EXPECT_EQ(l.lm->coinsThisLevel, 2);
    l.startPlay();
    l.placePlayer({0, 0.02f});
    l.player->isMoveRight = true;
    l.h.step(20);
    EXPECT_FALSE(near->activeSelf());
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, 1);
    EXPECT_EQ(l.lm->scoreObtainedInLevel, coin->CoinScoreValue);
    EXPECT_TRUE(coin->glitter->activeSelf());
    EXPECT_TRUE(l.soundPlaying());
    l.h.stepSeconds(0.5);
    EXPECT_FALSE(coin->glitter->activeSelf());  // the sparkle is over

    // The view moves on: the left shredder passes the coin left behind.
    l.player->isMoveRight = false;
    Transform& cam = l.cam->object().transform();
    cam.setPosition(cam.position() + Vec3{7, 0, 0});
    l.h.step(2);
    EXPECT_FALSE(behind->activeSelf());
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, 1);
}

struct FoodLevel {
    Object* box = nullptr;
    MonsterLevel l;
    explicit FoodLevel(std::function<void(Scene&)> more = {}, float playerX = -6)
        : l(
              [this, more](MonsterLevel&, Scene& s) {
                  box = place(s, "FoodBox", {0, kBoxY});
                  if (more) more(s);
              },
              LevelOptions{{playerX, 0.02f}}) {
        l.startPlay();
    }
    // Knocks the box and returns the food it released.
    TransformFood* release() {
        headInto(l, *partOf<RewardBox>(box, "Box/Trigger"));
        Object* o = l.h.find("TransformFood");
        return o ? o->getComponentInChildren<TransformFood>() : nullptr;
    }
    static Rigidbody2D* bodyOf(TransformFood* f) { return f->rb2D.get(); }
};

TEST(GrowthFood, RisesOutOfTheBoxThenWalksFallsOffTheEdgeAndTurnsAtAWall) {
    FoodLevel f([](Scene& s) { MonsterLevel::addBox(s, "Wall", {4, 1}, {1, 2}, kGroundLayer); });
    TransformFood* food = f.release();
    ASSERT_NE(food, nullptr);
    auto* collider = food->getComponent<BoxCollider>();
    Object& group = *food->object().parent();
    EXPECT_TRUE(food->Appearing);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(FoodLevel::bodyOf(food)->isKinematic());

    // The rise: 1.01 at 1.5 a second, ending exactly on its end point.
    int frames = 0;
    while (food->Appearing && frames < 120) {
        f.l.h.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 41, 1);
    EXPECT_EQ(food->transform().position().y, food->endPos->transform().position().y);
    EXPECT_TRUE(food->Appeared);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(FoodLevel::bodyOf(food)->isKinematic());

    // It walks right off the box's edge and falls, its walking speed kept.
    float speed = food->moveSpeed;
    ASSERT_GT(speed, 0);
    f.l.h.stepSeconds(0.55);  // its far edge leaves the box after 0.36 s
    EXPECT_LT(FoodLevel::bodyOf(food)->velocity().y, -3);
    EXPECT_NEAR(FoodLevel::bodyOf(food)->velocity().x, speed, 1e-3f);

    // On the floor it walks into the wall and turns back, mirrored.
    for (int i = 0; i < 180 && food->moveSpeed > 0; ++i) f.l.h.step();
    EXPECT_EQ(food->moveSpeed, -speed);
    EXPECT_LT(group.transform().localScale().x, 0);
    EXPECT_NEAR(food->transform().position().y, 0, 0.05f);
    EXPECT_LT(food->transform().position().x, 3.5f - 0.4f + 0.05f);  // short of the wall's face
    f.l.h.step(30);
    EXPECT_LT(FoodLevel::bodyOf(food)->velocity().x, 0);
    EXPECT_EQ(food->moveSpeed, -speed);  // walking away, not turning again
}

TEST(GrowthFood, TakenByANormalCharacterItGrowsItAndByASuperOneItOnlyScores) {
    for (bool super : {false, true}) {
        SCOPED_TRACE(super ? "super" : "normal");
        FoodLevel f;
        if (super) {
            f.l.player->UpgradeToSuper();
            f.l.h.stepSeconds(1.2);
            ASSERT_EQ(f.l.player->playerState, PS::Super);
        }
        TransformFood* food = f.release();
        ASSERT_NE(food, nullptr);
        f.l.h.stepSeconds(0.8);  // risen
        int score = f.l.lm->scoreObtainedInLevel;
        Object& group = *food->object().parent();
        f.l.placePlayer({food->transform().position().x + 0.3f, kBoxY + 0.52f});  // onto the box, into the food
        f.l.h.step(3);
        EXPECT_FALSE(group.activeSelf());
        EXPECT_EQ(f.l.lm->scoreObtainedInLevel - score, food->ScoreValue);
        EXPECT_EQ(f.l.player->playerState, super ? PS::Super : PS::Normal2Super);
    }
}

TEST(GrowthFood, FrozenWhileWalkingOrRisingItResumesExactlyAsItWas) {
    FoodLevel f;
    TransformFood* food = f.release();
    ASSERT_NE(food, nullptr);

    // Paused while rising: it waits, then goes on rising.
    f.l.h.stepSeconds(0.3);
    Vec3 at = food->transform().position();
    f.l.lm->PauseGame();
    f.l.h.stepSeconds(1);
    EXPECT_EQ(food->transform().position(), at);
    f.l.lm->GameResumes();
    EXPECT_TRUE(FoodLevel::bodyOf(food)->isKinematic());
    EXPECT_FALSE(food->getComponent<BoxCollider>()->enabled());
    f.l.h.step();
    EXPECT_GT(food->transform().position().y, at.y);

    // Paused while walking (and falling off the box): velocity and place are kept.
    f.l.h.stepSeconds(1.0);
    ASSERT_TRUE(food->Appeared);
    f.l.h.stepSeconds(0.2);
    Rigidbody2D* body = FoodLevel::bodyOf(food);
    Vec2 velocity = body->velocity();
    at = food->transform().position();
    f.l.lm->PauseGame();
    EXPECT_EQ(food->velocityBeforeFreeze, velocity);
    f.l.h.stepSeconds(1);
    EXPECT_EQ(food->transform().position(), at);
    f.l.lm->GameResumes();
    EXPECT_EQ(body->velocity(), velocity);
    EXPECT_FALSE(body->isKinematic());
}

TEST(Star, RisesAndStaysUntilTakenAndItsInvincibilityEndsAfterTenSeconds) {
    Object* box = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { box = place(s, "StarBox", {0, kBoxY}); }, LevelOptions{{-6, 0.02f}});
    l.startPlay();
    headInto(l, *partOf<RewardBox>(box, "Box/Trigger"));
    Object* group = l.h.find("InvincibleFood");
    ASSERT_NE(group, nullptr);
    auto* star = group->getComponentInChildren<InvincibleFood>();
    l.h.stepSeconds(1);
    EXPECT_FALSE(star->Appearing);
    EXPECT_TRUE(star->getComponent<BoxCollider>()->enabled());
    Vec3 at = star->transform().position();
    EXPECT_NEAR(at.y, kBoxY + 0.51f, 1e-4f);

    l.h.stepSeconds(15);
    EXPECT_TRUE(group->activeSelf());  // still there
    EXPECT_EQ(star->transform().position(), at);

    int score = l.lm->scoreObtainedInLevel;
    l.placePlayer({at.x, at.y + 0.02f});
    l.h.step(2);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_TRUE(l.player->isInvincible);
    EXPECT_EQ(l.lm->scoreObtainedInLevel - score, InvincibleFood::kScore);
    l.h.stepSeconds(9.5);
    EXPECT_TRUE(l.player->isInvincible);
    l.h.stepSeconds(0.6);
    EXPECT_FALSE(l.player->isInvincible);
}

TEST(FlyingCoin, ItsTimeStandsWhileTheWorldIsFrozenForAFormChange) {
    Object* box = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { box = place(s, "CoinBox", {0, kBoxY}); });
    l.startPlay();
    auto* reward = partOf<RewardBox>(box, "Box/Trigger");
    headInto(l, *reward);
    Object* coin = reward->flyingCoins.front().get();
    ASSERT_TRUE(coin->activeSelf());
    l.player->UpgradeToSuper();  // a second of frozen world
    l.h.stepSeconds(0.8);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_GT(coin->getComponent<FlyingCoin>()->destroyTimeLeft, 0.55f);
    l.h.stepSeconds(1.0);
    EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace gemhop::testing
