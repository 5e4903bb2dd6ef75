// The sample map of each world look: its tiles all name pictures, its background is the
// look's (three depths or more), its bricks and hidden boxes wear the look's codes, and a
// map under water makes a swimming character that its surface keeps below the interface.
#include "level/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileChunk.h"
#include "player/PlayerController.h"
#include "support/Harness.h"
#include "world/BreakableBlock.h"
#include "world/RewardBox.h"
#include "world/ScrollingBackground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;
using GS = LevelManager::GameStates;

struct Look {
    const char* scene;
    const char* background;
    int brickWorld;
    int hiddenAppearance;
    bool water;
};

void PrintTo(const Look& look, std::ostream* os) { *os << look.scene; }

class WorldLook : public ::testing::TestWithParam<Look> {};

TEST_P(WorldLook, SampleMapWearsTheLooksTilesBackgroundAndBlocks) {
    const Look look = GetParam();
    Harness h;
    ASSERT_TRUE(h.loadScene(look.scene));
    Scene& s = h.scene();

    size_t drawn = 0;
    for (TileChunk* chunk : s.findObjectsOfType<TileChunk>()) {
        EXPECT_EQ(chunk->tileCount() * 3, chunk->tiles.size()) << chunk->object().path() << " left tiles out";
        drawn += chunk->tileCount();
    }
    EXPECT_GT(drawn, 100u);

    Object* background = h.find("Background");
    ASSERT_NE(background, nullptr);
    std::vector<ScrollingBackground*> depths = s.findObjectsOfType<ScrollingBackground>();
    EXPECT_GE(depths.size(), 3u);
    // every depth is the look's own: its pictures are named after the look
    std::string key = look.background;
    key = "bg_" + key.substr(0, key.size() - std::string("Background").size());
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (ScrollingBackground* d : depths) {
        EXPECT_EQ(d->object().parent(), background) << d->object().path();
        const Object& firstTile = *d->object().children().front();
        const auto* picture = firstTile.children().front()->getComponent<SpriteRenderer>();
        ASSERT_NE(picture, nullptr) << d->object().path();
        EXPECT_EQ(picture->sprite.name.rfind(key, 0), 0u) << picture->sprite.name << " in " << d->object().path();
    }

    std::vector<BreakableBlock*> bricks = s.findObjectsOfType<BreakableBlock>();
    ASSERT_FALSE(bricks.empty());
    for (BreakableBlock* b : bricks) EXPECT_EQ(b->world, look.brickWorld) << b->object().path();
    int hidden = 0;
    for (RewardBox* box : s.findObjectsOfType<RewardBox>())
        if (box->appearance >= 10) {
            EXPECT_EQ(box->appearance, look.hiddenAppearance) << box->object().path();
            EXPECT_TRUE(box->isHidden);
            ++hidden;
        }
    EXPECT_GE(hidden, 1);

    auto* lm = h.get<LevelManager>("LevelRig/LevelManager");
    auto* player = s.findObjectOfType<PlayerController>();
    ASSERT_TRUE(lm && player);
    EXPECT_EQ(lm->isWater, look.water);
    EXPECT_EQ(player->isInWater, look.water);
}

INSTANTIATE_TEST_SUITE_P(Looks, WorldLook,
                         ::testing::Values(Look{"look_castle", "CastleBackground", 2, 12, false},
                                           Look{"look_ice", "IceBackground", 3, 14, false},
                                           Look{"look_desert", "WaterBackground", 1, 11, true},
                                           Look{"look_dunes", "DesertBackground", 1, 11, false},
                                           Look{"look_dusk", "DuskBackground", 1, 11, false},
                                           Look{"look_night", "NightBackground", 4, 13, false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(WaterLook, SwimmingUpStopsAtTheSurfaceBelowTheInterface) {
    Harness h;
    ASSERT_TRUE(h.loadScene("look_desert"));
    auto* lm = h.get<LevelManager>("LevelRig/LevelManager");
    auto* player = h.scene().findObjectOfType<PlayerController>();
    ASSERT_TRUE(lm && player);
    for (int i = 0; i < 600 && lm->gameState != GS::InGame; ++i) h.step();
    ASSERT_EQ(lm->gameState, GS::InGame);
    auto* body = player->object().getComponent<BoxCollider>();
    ASSERT_NE(body, nullptr);

    // Stroke after stroke for five seconds: the character rises until the surface holds it.
    float highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 12 == 0) player->JumpButtonDown();
        if (frame % 12 == 6) player->JumpButtonUp();
        h.step();
        highest = std::max(highest, body->bounds().max.y);
    }
    Rect view = Camera::main()->viewBounds();
    EXPECT_GT(highest, 11.0f);   // it did swim up to the surface...
    EXPECT_LE(highest, 11.8f);   // ...and no further: the surface is at 11.75
    EXPECT_LT(highest, view.y + view.h - 1.5f);  // the interface's top row of figures stays clear
}

}  // namespace
}  // namespace gemhop::testing
