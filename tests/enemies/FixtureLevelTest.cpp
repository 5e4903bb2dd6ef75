// The monster templates in a level map, as the levels use them (fixtures/monsters.tmj):
// the character waits on a pillar; a penguin and a rabbit walk between the pillar and a
// wall, a mushroom turns at the wall and falls into a pit with a bottom shredder, a
// spiked one waits beyond the activator, and a last penguin waits behind an activation
// trigger.
#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;

Monster* monsterOf(Harness& h, const char* name) {
    Object* body = h.find(name);
    Object* m = body ? body->findChild("Monster") : nullptr;
    return m ? m->getComponent<Monster>() : nullptr;
}

TEST(MonsterLevelMap, MonstersWalkTurnFallIntoThePitAndWaitForTheCamera) {
    Harness h;
    ASSERT_TRUE(h.loadScene("../../tests/enemies/fixtures/monsters"));
    Monster* penguin = monsterOf(h, "Penguin");
    Monster* rabbit = monsterOf(h, "Rabbit");
    Monster* shroom = monsterOf(h, "Shroom");
    Monster* spiky = monsterOf(h, "Spiky");
    ASSERT_TRUE(penguin && rabbit && shroom && spiky);
    Ref<Object> late = h.scene().find("LatePenguin");
    EXPECT_FALSE(late);  // switched off by its activation trigger
    auto* level = h.scene().findObjectOfType<LevelManager>();
    auto* player = h.scene().findObjectOfType<PlayerController>();
    ASSERT_TRUE(level && player);

    int penguinTurns = 0, rabbitTurns = 0;
    float penguinSpeed = penguin->MoveSpeed, rabbitSpeed = rabbit->MoveSpeed;
    for (int i = 0; i < 900; ++i) {
        h.step(1);
        if (penguin->MoveSpeed != penguinSpeed) ++penguinTurns;
        if (rabbit->MoveSpeed != rabbitSpeed) ++rabbitTurns;
        penguinSpeed = penguin->MoveSpeed;
        rabbitSpeed = rabbit->MoveSpeed;
        for (Monster* m : {penguin, rabbit}) {
            float x = m->object().parent()->transform().position().x;
            ASSERT_GT(x, 5) << m->object().parent()->name() << " went through the pillar";
            ASSERT_LT(x, 20) << m->object().parent()->name() << " went through the wall";
        }
    }
    EXPECT_EQ(level->gameState, LevelManager::GameStates::InGame);
    EXPECT_FALSE(player->isDying);
    EXPECT_GE(penguinTurns, 2);
    EXPECT_GE(rabbitTurns, 2);
    EXPECT_FALSE(shroom->object().parent()->activeSelf());  // the bottom shredder took it
    EXPECT_FALSE(shroom->isDying);
    EXPECT_LT(shroom->object().parent()->transform().position().y, 0);
    EXPECT_FALSE(spiky->appeared);
    EXPECT_EQ(spiky->object().parent()->transform().position(), (Vec3{40, 2, 0}));

    // The view scrolls on by twenty units (the character is put away, so that nothing
    // scrolled into it matters): the spiked one wakes, the trigger releases the last penguin.
    player->object().setActive(false);
    Transform& cam = Camera::main()->transform();
    for (int i = 0; i < 200; ++i) {
        cam.setPosition(cam.position() + Vec3{0.1f, 0, 0});
        h.step(1);
    }
    EXPECT_TRUE(spiky->appeared);
    late = h.scene().find("LatePenguin");
    ASSERT_TRUE(late);
    Monster* latePenguin = late->findChild("Monster")->getComponent<Monster>();
    EXPECT_FALSE(latePenguin->appeared);  // released, and dormant until the activator reaches it
    EXPECT_LT(spiky->object().parent()->transform().position().x, 40);
}

}  // namespace
}  // namespace gemhop::testing
