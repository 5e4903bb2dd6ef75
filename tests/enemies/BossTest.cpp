// The boss fight: the five kinds and what a hit does to each, the activator that stops
// the camera and the clock, the harmless time, the star, death and revive during the
// fight, and the last hit that wins the level.
#include "enemies/Boss.h"
#include "enemies/BossActivator.h"
#include "enemies/SoundSpy.h"
#include "level/FakeDialogs.h"
#include "level/RigLevel.h"
#include "level/TiledLevelFormat.h"
#include "platform/anim/Animator.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerController.h"
#include "player/Player_Projectile.h"
#include "progress/GameManager.h"
#include "ui/GameUIIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;
using GS = LevelManager::GameStates;
using json = nlohmann::json;

constexpr float kGround = 2;  // the arena's floor
constexpr float kActivatorX = 20;

// Puts `kind` in the place of every "BossBug" of a scene document.
void replaceKind(json& d, const std::string& kind) {
    if (d.is_object()) {
        if (d.contains("template") && d["template"] == "BossBug") d["template"] = kind;
        for (auto& [key, value] : d.items()) replaceKind(value, kind);
    } else if (d.is_array()) {
        for (auto& value : d) replaceKind(value, kind);
    }
}

// The arena fixture as level 20, with the boss of the given template.
struct BossArena : RigLevel {
    Boss* boss = nullptr;
    BossActivator* activator = nullptr;

    explicit BossArena(const std::string& kind = "BossBug", std::function<void(KeyValueStore&)> store = {})
        : RigLevel("20", [&](Harness& h) {
              std::string path = std::string(GEMHOP_TEST_DIR) + "/enemies/fixtures/boss_arena.tmj";
              h.engine().scenes().registerBuilder("20", [path, kind](Scene& s) {
                  auto common = std::filesystem::path(s.engine().config().dataPath) / "scenes" / "common_level.json";
                  json document = TiledLevelFormat::toSceneDocument(path, DataLoader::readJsonFile(common.string()));
                  replaceKind(document, kind);
                  s.adopt(DataLoader(s.engine()).buildScene(document, path));
              });
              if (store) store(KeyValueStore::instance());
          }) {
        boss = h.scene().findObjectOfType<Boss>(true);
        activator = h.scene().findObjectOfType<BossActivator>(true);
    }

    PlayerController* player() const { return lm->player.get(); }
    Object& body() const { return *boss->object().parent(); }
    float bossX() const { return body().transform().position().x; }
    float barWidth() const { return boss->rt ? boss->rt->size().x : -1; }
    float stompLine() const { return boss->stompLevel->transform().position().y; }

    void startPlay() {
        runUntil(GS::InGame, 300);
        ASSERT_EQ(lm->gameState, GS::InGame);
    }
    // Past the activator, and on until the camera's activator has woken the boss.
    void enterArena() {
        place({kActivatorX + 1, kGround + 0.02f}, {0, 0});
        h.step();
        ASSERT_FALSE(activator->object().activeSelf()) << "the activator switched itself off";
        for (int i = 0; i < 10 && !boss->appeared; ++i) h.step();
        ASSERT_TRUE(boss->appeared);
    }
    void place(Vec2 feet, Vec2 velocity, float grace = 0, bool star = false) {
        PlayerController* p = player();
        p->transform().setPosition(Vec3(feet));
        p->playerVelocity = velocity;
        p->HurtInvincibleTimeLeft = grace;
        p->isInvincible = star;
        p->InvincibleTimeLeft = star ? 100.0f : 0.0f;
    }
    // The character falls onto the middle of the boss from just above its stomp line.
    void dropOnBoss() {
        Bounds b = boss->boxCol->bounds();
        place({bossX(), b.max.y + 0.1f}, {0, -8});
        h.step(4);  // a contact begins a step after the overlap, and a hopper may be rising
    }
    // Out of the boss's way: it walks to the very edges of the view, so up in the air
    // (for the frame; call it again each frame to keep the character there).
    void standAside() { place({viewEdge(0).x + 1, kGround + 8}, {0, 0}); }
    void waitAside(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            standAside();
            h.step();
        }
    }
    Vec3 viewEdge(float vx) const { return Camera::main()->viewportToWorld({vx, 0, 0}); }
};

struct KindCase {
    const char* kind;
    int number;
    float hp;
    float speed;
    bool hops;
    const char* walking;
};

const KindCase kKinds[] = {
    {"BossBug", 1, 15, -2.0f, false, "boss_bug_walking"},
    {"BossBear", 2, 25, -2.5f, true, "boss_bear_walking"},
    {"BossStone", 3, 30, -2.0f, true, "boss_stone_walking"},
    {"BossKong", 4, 30, -2.0f, true, "boss_kong_walking"},
    {"BossStrongStone", 5, 35, -2.4f, true, "boss_stone_walking"},
};

TEST(BossKinds, ArrivalHitsHarmlessTimeAndHopsOfEveryKind) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        BossArena a(c.kind);
        ASSERT_NE(a.boss, nullptr);
        ASSERT_NE(a.activator, nullptr);
        EXPECT_EQ(a.boss->BossNumber, c.number);
        EXPECT_FALSE(a.body().activeSelf()) << "it waits hidden";
        a.startPlay();
        float clockBefore = a.lm->GameSecLeft;
        ASSERT_NO_FATAL_FAILURE(a.enterArena());

        // the arrival: camera and clock stopped, the bar full, the boss placed off the right edge
        EXPECT_FALSE(a.lm->cameraMovable);
        EXPECT_TRUE(a.lm->isTimeFrozen);
        EXPECT_TRUE(a.lm->bossAppeared);
        EXPECT_TRUE(a.boss->HPPanel->activeSelf());
        EXPECT_TRUE(a.boss->HPPanelAnim->getBool("isFadeIn"));
        EXPECT_FLOAT_EQ(a.boss->maxHP, c.hp);
        EXPECT_FLOAT_EQ(a.boss->currentHP, c.hp);
        EXPECT_FLOAT_EQ(a.barWidth(), 120);
        EXPECT_FLOAT_EQ(a.boss->MoveSpeed, c.speed);
        EXPECT_EQ(a.boss->isJumper, c.hops);
        EXPECT_STREQ(Boss::walkingStateFor(c.number), c.walking);
        if (!c.hops) {
            EXPECT_EQ(a.boss->anim->currentStateName(), c.walking);
        }
        float h = a.boss->bossHalfSize;
        EXPECT_NEAR(a.boss->leftmost->transform().position().x, a.viewEdge(0).x + h, 1e-3);
        EXPECT_NEAR(a.boss->rightmost->transform().position().x, a.viewEdge(1).x - h, 1e-3);
        EXPECT_GT(a.bossX(), a.viewEdge(1).x) << "it starts just off the view";
        EXPECT_LT(a.bossX(), a.viewEdge(1).x + h + 0.3f);
        float camX = Camera::main()->transform().position().x;
        a.waitAside(1);
        EXPECT_LT(a.lm->GameSecLeft, clockBefore);
        float clockStopped = a.lm->GameSecLeft;

        // a hopper leaves the ground again and again; the bug walks on it
        float highest = 0;
        int takeOffs = 0;
        bool wasUp = false;
        for (int i = 0; i < 240; ++i) {
            a.standAside();
            a.h.step();
            float y = a.body().transform().position().y - kGround;
            highest = std::max(highest, y);
            if (a.boss->isJump && !wasUp) ++takeOffs;
            wasUp = a.boss->isJump;
        }
        if (c.hops) {
            EXPECT_GT(highest, 0.5f);
            EXPECT_GE(takeOffs, 2) << "it hops without pause";
        } else {
            EXPECT_LT(highest, 0.05f);
            EXPECT_EQ(takeOffs, 0);
        }
        EXPECT_FLOAT_EQ(a.lm->GameSecLeft, clockStopped) << "the clock stays stopped";
        EXPECT_FLOAT_EQ(Camera::main()->transform().position().x, camX) << "the camera stays";

        // one stomp: a hit point, the bar, the bounce, the flash and the harmless time
        if (c.hops) {
            for (int i = 0; i < 200 && a.boss->isJump; ++i) {  // stomp it on the ground
                a.standAside();
                a.h.step();
            }
        }
        a.dropOnBoss();
        EXPECT_FLOAT_EQ(a.boss->currentHP, c.hp - 1);
        EXPECT_NEAR(a.barWidth(), 120 * (c.hp - 1) / c.hp, 1e-3);
        EXPECT_GT(a.player()->playerVelocity.y, 5) << "the bounce";
        EXPECT_GT(a.boss->HarmlessTimeLeft, 0);
        EXPECT_TRUE(a.boss->anim->getBool("isHurt"));

        // a second stomp inside the harmless time does nothing, not even bounce
        a.dropOnBoss();
        EXPECT_FLOAT_EQ(a.boss->currentHP, c.hp - 1);
        EXPECT_LT(a.player()->playerVelocity.y, 0);

        // a fireball then still takes one, and starts the harmless time again
        a.standAside();
        Bounds b = a.boss->boxCol->bounds();
        Object* ball = a.h.scene().instantiate("PlayerFireball", {b.min.x + 0.2f, b.center().y, 0});
        ball->getComponent<Player_Projectile>()->SetSpeed(false);
        a.h.step(2);
        EXPECT_FLOAT_EQ(a.boss->currentHP, c.hp - 2);
        EXPECT_NEAR(a.barWidth(), 120 * (c.hp - 2) / c.hp, 1e-3);
        EXPECT_NEAR(a.boss->HarmlessTimeLeft, a.boss->HarmlessDuration, 0.05f);

        // the flash ends on its own (the hurt animation calls NotRed)
        a.waitAside(a.boss->HarmlessDuration + 0.2);
        EXPECT_FALSE(a.boss->anim->getBool("isHurt"));
        EXPECT_LE(a.boss->HarmlessTimeLeft, 0);
    }
}

TEST(BossFight, PatrolsBetweenTheViewEdges) {
    BossArena a("BossBear");
    a.startPlay();
    ASSERT_NO_FATAL_FAILURE(a.enterArena());
    a.place({a.viewEdge(0).x + 0.5f, kGround + 0.02f}, {0, 0}, 0, true);  // the star: it walks through
    float left = a.boss->leftmost->transform().position().x, right = a.boss->rightmost->transform().position().x;
    float lowest = 1e9f, highestX = -1e9f;
    int turns = 0;
    float speed = a.boss->MoveSpeed;
    for (int i = 0; i < 60 * 30; ++i) {
        a.h.step();
        if (i > 120) highestX = std::max(highestX, a.bossX());
        lowest = std::min(lowest, a.bossX());
        if (a.boss->MoveSpeed != speed) ++turns, speed = a.boss->MoveSpeed;
        a.player()->InvincibleTimeLeft = 100;
    }
    EXPECT_GE(turns, 3);
    EXPECT_GT(lowest, left - 0.3f);
    EXPECT_LT(lowest, left + 0.3f);
    EXPECT_LT(highestX, right + 0.3f);
    EXPECT_GT(highestX, right - 0.3f);
    EXPECT_FLOAT_EQ(a.boss->currentHP, a.boss->maxHP) << "the star walks through without a hit";
    EXPECT_FALSE(a.player()->isDying);
}

TEST(BossFight, TheStarPassesThroughYetStompsAndTheFlashEndReportsAnOverlap) {
    BossArena a;
    a.startPlay();
    ASSERT_NO_FATAL_FAILURE(a.enterArena());
    a.waitAside(1.5);  // into the view
    // side to side with the star: nobody is hurt
    a.place({a.bossX(), kGround + 0.02f}, {0, 0}, 0, true);
    a.h.step(3);
    EXPECT_FLOAT_EQ(a.boss->currentHP, 15);
    EXPECT_FALSE(a.player()->isDying);
    // but a star-powered stomp counts
    a.dropOnBoss();
    EXPECT_FLOAT_EQ(a.boss->currentHP, 14);

    // without the star, standing inside the boss during the harmless time is safe; when
    // the flash ends the boss meets the character again and hurts it
    a.place({a.bossX(), kGround + 0.02f}, {0, 0}, 0, false);
    a.h.step(3);
    EXPECT_FALSE(a.player()->isDying);
    for (int i = 0; i < 120 && !a.player()->isDying; ++i) {
        a.player()->transform().setPosition({a.bossX(), kGround + 0.02f, 0});
        a.h.step();
    }
    EXPECT_TRUE(a.player()->isDying);
    EXPECT_LE(a.boss->HarmlessTimeLeft, 0.05f);
}

TEST(BossFight, DyingAndRevivedFindsTheBossAsItWasWithItsHealthBar) {
    BossArena a("BossBug", [](KeyValueStore& s) { s.setInt("gemsOwned", 50); });
    a.startPlay();
    ASSERT_NO_FATAL_FAILURE(a.enterArena());
    a.waitAside(1.5);
    a.dropOnBoss();
    a.dropOnBoss();
    a.waitAside(1.2);
    a.dropOnBoss();
    ASSERT_FLOAT_EQ(a.boss->currentHP, 13);

    // a pause hides the bar and play brings it back
    a.lm->PauseGame();
    EXPECT_TRUE(a.boss->HPPanelAnim->getBool("isHidden"));
    a.lm->GameResumes();
    EXPECT_FALSE(a.boss->HPPanelAnim->getBool("isHidden"));

    a.place({a.viewEdge(0).x + 1, kGround + 0.02f}, {0, 0});
    a.h.step(2);
    a.player()->Starts_Dying();
    a.runUntil(GS::Dying, 10);
    a.h.step(2);
    Vec3 where = a.body().transform().position();
    EXPECT_FALSE(a.boss->HPPanelAnim->getBool("isFadeIn")) << "the bar fades for the revive offer";
    a.h.stepSeconds(3);
    EXPECT_EQ(a.body().transform().position().x, where.x) << "frozen while the character is dead";
    ASSERT_TRUE(a.shown("Revive"));
    a.tap("Revive/Panel/GemButton");
    ASSERT_EQ(a.lm->gameState, GS::InGame);

    EXPECT_FLOAT_EQ(a.boss->currentHP, 13);
    EXPECT_NEAR(a.barWidth(), 120.0f * 13 / 15, 1e-3);
    EXPECT_TRUE(a.boss->HPPanelAnim->getBool("isFadeIn")) << "the bar comes back with the revive";
    EXPECT_FALSE(a.boss->frozen);
    a.h.stepSeconds(0.5);
    EXPECT_NE(a.body().transform().position().x, where.x) << "and the boss walks on from where it stood";
    EXPECT_TRUE(a.lm->bossAppeared);
    EXPECT_FALSE(a.lm->cameraMovable);
}

TEST(BossFight, TheLastHitWinsAtOnceAndTheWinningSoundFollows) {
    BossArena a("BossBug", [](KeyValueStore& s) { s.setInt("levelsUnlocked", 20); });
    a.startPlay();
    ASSERT_NO_FATAL_FAILURE(a.enterArena());
    a.waitAside(1.5);
    SoundSpy spy(GameSoundManager::instance, "flagPulled");
    a.boss->currentHP = 1;
    a.dropOnBoss();
    EXPECT_EQ(a.lm->gameState, GS::WonScreen) << "BossDead at once";
    EXPECT_FALSE(a.lm->bossAppeared);
    EXPECT_TRUE(a.boss->isDying);
    EXPECT_FLOAT_EQ(a.barWidth(), 0);
    EXPECT_FALSE(a.boss->HPPanelAnim->getBool("isFadeIn"));
    EXPECT_FALSE(a.boss->parentBoxCol->enabled());
    EXPECT_FALSE(spy.heard()) << "the winning sound waits";
    a.h.stepSeconds(0.2);
    EXPECT_FALSE(spy.heard());
    a.h.stepSeconds(0.15);
    EXPECT_TRUE(spy.heard());

    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.levelsUnlocked, 21);
    EXPECT_GE(KeyValueStore::instance().getInt("starsLevel_20", 0), 1);
    int played = gm.gamesPlayedSession;

    // a fireball still in the air finds it dead: the level is not won twice
    a.boss->GotHit();
    EXPECT_EQ(gm.gamesPlayedSession, played);
    EXPECT_FLOAT_EQ(a.boss->currentHP, 0);
    a.h.stepSeconds(2.5);
    EXPECT_EQ(a.lm->gameState, GS::WonScreen);
}

}  // namespace
}  // namespace gemhop::testing
