// Level 1's world objects in the level itself: what it offers, and the first stretch
// played: the ground coins, the first box, the first row of blocks.
#include "level/LevelManager.h"
#include "platform/core/Scene.h"
#include "player/PlayerController.h"
#include "support/Harness.h"
#include "world/CollectableCoin.h"
#include "world/Falling_Platform.h"
#include "world/MovingPlatform.h"
#include "world/RewardBox.h"
#include "world/SpringJumper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;
using GS = LevelManager::GameStates;

// Loads scene "1" and looks up the level manager and the character. The load check does not stop
// the test, so the first test asserts both pointers before it uses them.
struct LevelOne {
    Harness h;
    LevelManager* lm = nullptr;
    PlayerController* player = nullptr;
    LevelOne() {
        EXPECT_TRUE(h.loadScene("1"));
        lm = h.get<LevelManager>("LevelRig/LevelManager");
        player = h.scene().findObjectOfType<PlayerController>();
    }
    void runUntilInGame() {
        // Gives the level at most 600 frames to reach InGame, so a start that never comes ends in
        // a failure, not in a hang.
        for (int i = 0; i < 600 && lm->gameState != GS::InGame; ++i) h.step();
        ASSERT_EQ(lm->gameState, GS::InGame);
    }
};

TEST(LevelOne, OffersItsCoinsAndEveryKindOfWorldObject) {
    LevelOne l;
    ASSERT_TRUE(l.lm && l.player);
    Scene& s = l.h.scene();
    int placed = static_cast<int>(s.findObjectsOfType<CollectableCoin>().size());
    int inBoxes = 0, hidden = 0;
    std::vector<RewardBox::RewardType> kinds;
    for (RewardBox* box : s.findObjectsOfType<RewardBox>()) {
        // A coin box counts one coin for each knock left, so a box with knocksLeft 3 adds 3; boxes
        // with other rewards add none.
        if (box->rewardtype == RewardBox::RewardType::Coin) inBoxes += box->knocksLeft;
        if (box->isHidden) ++hidden;
        kinds.push_back(box->rewardtype);
    }
    EXPECT_EQ(l.lm->coinsThisLevel, placed + inBoxes);
    EXPECT_LE(l.lm->coinsThisLevel, 349);
    EXPECT_GE(hidden, 1);
    for (auto kind : {RewardBox::RewardType::Coin, RewardBox::RewardType::TransformFood, RewardBox::RewardType::Invincible})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end());
    EXPECT_NE(s.findObjectOfType<SpringJumper>(), nullptr);
    EXPECT_NE(s.findObjectOfType<MovingPlatform>(), nullptr);
    EXPECT_NE(s.findObjectOfType<Falling_Platform>(), nullptr);
}

TEST(LevelOne, RunningRightTakesTheGroundCoinsAndAJumpKnocksTheFirstBox) {
    LevelOne l;
    l.runUntilInGame();
    l.player->isMoveRight = true;
    // Ends at x = 11.5 or after 240 frames. The coins are counted while the character is still
    // running, before the slide to a stop.
    for (int i = 0; i < 240 && l.player->transform().position().x < 11.5f; ++i) l.h.step();
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, 4);  // the four on the ground
    l.player->isMoveRight = false;
    // Releasing the button need not stop the character at once, so wait for its sideways speed to
    // reach zero.
    for (int i = 0; i < 120 && std::fabs(l.player->playerVelocity.x) > 0; ++i) l.h.step();
    // Walk back under the first box and jump into it.
    Object* box = l.h.find("FirstBox");
    ASSERT_NE(box, nullptr);
    float boxX = box->transform().position().x;
    // The direction is chosen again every frame, so running past the box turns the character
    // round. The cap of 2000 counts the engine's frames, not just this loop's.
    while (std::fabs(l.player->transform().position().x - boxX) > 0.15f) {
        bool right = l.player->transform().position().x < boxX;
        l.player->isMoveRight = right;
        l.player->isMoveLeft = !right;
        l.h.step();
        if (l.h.engine().frameCount() > 2000) FAIL() << "never got under the box";
    }
    l.player->isMoveRight = l.player->isMoveLeft = false;
    l.h.step(20);
    l.player->JumpButtonDown();
    l.h.step(30);
    // One more than the four from the ground: a single knock pays one coin and uses the box up.
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, 5);
    EXPECT_TRUE(box->findChild("Box/Trigger")->getComponent<RewardBox>()->expired);
}

}  // namespace
}  // namespace gemhop::testing
