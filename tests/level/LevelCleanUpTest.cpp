// Every level map gets a bottom shredder below its whole width from the rig: a monster
// knocked out over solid ground falls through it and is switched off below the level.
#include "RigLevel.h"
#include "enemies/Monster.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

TEST(LevelCleanUp, AMonsterKnockedOutOverSolidGroundIsGoneBelowTheLevel) {
    RigLevel s;
    ASSERT_NE(s.lm, nullptr);
    platform::Object* shredder = s.rigChild("BottomShredder");
    ASSERT_NE(shredder, nullptr);
    EXPECT_EQ(shredder->tag(), "Bottom_Shredder");
    auto* box = shredder->getComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The fixture map is 40 tiles wide, its bottom at y = 0.
    EXPECT_LT(box->bounds().min.x, 0);
    EXPECT_GT(box->bounds().max.x, 40);
    EXPECT_LT(box->bounds().max.y, 0);

    s.runUntil(LevelManager::GameStates::InGame);
    platform::Object* body = s.h.find("Penguin");
    ASSERT_NE(body, nullptr);
    auto* penguin = body->findChild("Monster")->getComponent<Monster>();
    penguin->GotHit();
    float lowest = body->transform().position().y;
    for (int i = 0; i < 300 && body->activeSelf(); ++i) {
        s.h.step();
        lowest = std::min(lowest, body->transform().position().y);
    }
    EXPECT_FALSE(body->activeSelf()) << "still falling at y " << body->transform().position().y;
    EXPECT_LT(lowest, 0);
}

}  // namespace
}  // namespace gemhop::testing
