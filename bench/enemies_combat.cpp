// The cost of a frame of busy combat (logic and physics, no drawing): 40 awake enemies of
// every moving kind (walkers and snails pacing in pens, hoppers, flyers shuttling, spiders
// climbing and dropping), 6 cannons firing across them and 10 of the character's fireballs
// bouncing along a corridor below; and the heap allocations of such a steady frame
// (goal: none). Fireballs that leave the view are thrown again at once, so ten are always
// in flight.
#include "support/AllocationCounter.h"

#include "enemies/Cannon.h"
#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "player/Player_Projectile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace gemhop;
using namespace gemhop::platform;

namespace {

constexpr int kEnemies = 40;
constexpr int kCannons = 6;
constexpr float kCorridorY = -2;  // the fireballs' floor is just below

struct Combat {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gemhop-bench-combat";
    std::unique_ptr<Engine> engine;
    LevelManager* lm = nullptr;
    PlayerController* player = nullptr;
    std::vector<Cannon*> cannons;

    Combat() {
        Log::setConsoleOutput(false);
        std::filesystem::create_directories(dir);
        EngineConfig config;
        config.headless = true;
        config.userDataDir = dir.string();
        engine = std::make_unique<Engine>(config);
        engine->scenes().registerBuilder("5", [&](Scene& s) { build(s); });
        engine->scenes().loadNow("5");
        for (int i = 0; i < 60; ++i) engine->frame(false);  // the ready banner
        lm->GameResumes();
        // Every enemy in the view is awake, as the activator leaves them once it has passed.
        for (Monster* m : engine->scene().findObjectsOfType<Monster>())
            if (!m->appeared) {
                m->appeared = true;
                m->Unfreeze();
            }
        // The fireballs leave the hand a few frames apart, then everything settles: every
        // bullet has flown out of the view and back in the pool at least once.
        for (int i = 0; i < 60 * 15; ++i) {
            if (i % 14 == 0) throwOne();
            engine->frame(false);
        }
    }
    ~Combat() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void build(Scene& s) {
        Object* cam = s.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 4, -10});
        cam->addComponent<Camera>();
        s.instantiate("CameraActivator", {0, 4}, 0, cam);
        s.instantiate("CameraLeftShredder", {0, 4}, 0, cam);
        s.instantiate("CameraSweepingShredder", {0, 4}, 0, cam);
        lm = s.createObject("LevelManager")->addComponent<LevelManager>();
        lm->cameraMovable = false;

        // The ground and the pens' walls on one standing body, as a level's tile layer has them.
        Object* groundLayer = s.createObject("GroundLayer");
        groundLayer->addComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
        auto box = [&](Vec2 at, Vec2 size) {
            Object* o = s.createObject("Ground", groundLayer);
            o->setLayer(14);
            o->transform().setPosition(Vec3(at));
            o->addComponent<BoxCollider>()->setSize(size);
        };
        box({0, kCorridorY - 0.5f}, {30, 1});  // the fireballs' corridor
        box({-10, 11.5f}, {3, 1});             // the character's ledge, out of the way
        Object* body = s.instantiate("Player", {-10, 12.02f});
        player = body->getComponent<PlayerController>();

        // Walkers: two floors of four pens, three in each.
        const char* walkers[] = {"Penguin", "Rabbit", "Shroom", "Spiky", "Snail", "Jumpy"};
        int n = 0;
        for (int pen = 0; pen < 8; ++pen) {
            float left = -11.5f + static_cast<float>(pen % 4) * 5.2f;
            float floor = static_cast<float>(pen / 4) * 3.0f;
            box({left + 2.3f, floor - 0.25f}, {4.6f, 0.5f});
            box({left, floor + 1}, {0.5f, 2});
            box({left + 4.6f, floor + 1}, {0.5f, 2});
            for (int k = 0; k < 3; ++k, ++n)
                s.instantiate(walkers[n % 6], {left + 1.0f + static_cast<float>(k) * 1.3f, floor + 0.02f});
        }
        // Flyers above them.
        const char* flyers[] = {"Birdy", "BombBird", "LoopingMonster", "Wasp", "Seahorse", "Spider"};
        for (int k = 0; n < kEnemies; ++k, ++n)
            s.instantiate(flyers[k % 6], {-9.0f + static_cast<float>(k % 8) * 2.6f, 7.5f + static_cast<float>(k / 8) * 2.0f});

        // Cannons at the right, firing left across the pens and the flyers.
        for (int i = 0; i < kCannons; ++i) {
            float y = static_cast<float>(i) * 1.7f;
            box({11, y - 0.25f}, {1.2f, 0.5f});
            auto* c = s.instantiate("Cannon", {11, y})->getComponent<Cannon>();
            c->ShootGapDuration = 1.5f;
            c->ShootGapTimeLeft = 0.2f * static_cast<float>(i);
            cannons.push_back(c);
        }
    }

    // Throws the first fireball of the pool not in flight along the corridor.
    bool throwOne() {
        for (const Ref<Object>& o : player->projectiles)
            if (o && !o->activeInHierarchy()) {
                o->transform().setPosition({-11, kCorridorY + 0.5f, 0});
                o->setActive(true);
                o->getComponent<Player_Projectile>()->SetSpeed(true);
                return true;
            }
        return false;
    }

    void frame() {
        throwOne();  // one that has left the view goes again
        engine->frame(false);
    }

    int awake() const {
        int k = 0;
        for (Monster* m : engine->scene().findObjectsOfType<Monster>())
            if (m->appeared && !m->isDying && !m->frozen) ++k;
        return k;
    }
    int fireballs() const {
        int k = 0;
        for (const Ref<Object>& o : player->projectiles)
            if (o && o->activeInHierarchy()) ++k;
        return k;
    }
    int bullets() const {
        int k = 0;
        for (Cannon* c : cannons)
            for (const Ref<Object>& o : c->shells)
                if (o && o->activeInHierarchy()) ++k;
        return k;
    }
    void report(benchmark::State& state) const {
        state.counters["enemies_awake"] = awake();
        state.counters["fireballs_in_flight"] = fireballs();
        state.counters["bullets_in_flight"] = bullets();
    }
};

void BM_CombatFrame(benchmark::State& state) {
    Combat c;
    for (auto _ : state) c.frame();
    c.report(state);
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CombatFrameAllocations(benchmark::State& state) {
    Combat c;
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { c.frame(); });
    c.report(state);
}
BENCHMARK(BM_CombatFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
