#pragma once
// A small level built in code for the monster and activation tests: the camera with its
// three trigger children (from the templates the levels use), the level run, the
// character (the Player template, feet at its position), the sound player, and a floor
// along y = 0. Monsters and the rest are added by each test.
#include "audio/GameSoundManager.h"
#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::testing {

using namespace gemhop::platform;
using GS = LevelManager::GameStates;

constexpr int kGroundLayer = 14;

// Counts the monsters that the character's body has touched.
class TouchCounter : public Component {
public:
    int count = 0;
    void onTriggerEnter(const Contact& c) override {
        if (c.object && c.object->getComponent<Monster>()) ++count;
    }
};

struct LevelOptions {
    Vec2 playerAt{-11, 0.02f};
    // Pieces of floor (top at y = 0) from x0 to x1.
    std::vector<std::pair<float, float>> floor{{-100.0f, 100.0f}};
};

struct MonsterLevel {
    Harness h;
    LevelManager* lm = nullptr;
    PlayerController* player = nullptr;
    TouchCounter* touches = nullptr;
    Camera* cam = nullptr;
    Object* activator = nullptr;
    Object* leftShredder = nullptr;
    GameSoundManager* sound = nullptr;

    // `build` adds the test's own objects to the scene while it is made (before play).
    explicit MonsterLevel(std::function<void(MonsterLevel&, Scene&)> build = {}, LevelOptions options = {}) {
        h.buildScene("3", [&](Scene& s) {
            s.createObject("GameManager")->addComponent<GameManager>();
            sound = s.instantiate("GameSoundManager", {})->getComponent<GameSoundManager>();

            Object* camObj = s.createObject("Main Camera");
            camObj->setTag("MainCamera");
            camObj->transform().setPosition({0, 4, -10});
            cam = camObj->addComponent<Camera>();
            activator = s.instantiate("CameraActivator", {0, 4}, 0, camObj);
            leftShredder = s.instantiate("CameraLeftShredder", {0, 4}, 0, camObj);
            s.instantiate("CameraSweepingShredder", {0, 4}, 0, camObj);

            for (auto [x0, x1] : options.floor) addBox(s, "Floor", {(x0 + x1) / 2, -0.5f}, {x1 - x0, 1}, kGroundLayer);

            std::vector<std::unique_ptr<Object>> roots;
            auto level = s.makeDetached("LevelManager");
            lm = level->addComponent<LevelManager>();
            lm->readyStayDuration = 0.1f;
            lm->readyFadeDuration = 0.1f;
            lm->cameraMovable = false;  // the tests move the camera themselves
            roots.push_back(std::move(level));

            s.adopt(std::move(roots));

            Object* body = s.instantiate("Player", Vec3(options.playerAt));
            player = body->getComponent<PlayerController>();
            lm->player = player;  // made after the level run, which looked for it in vain
            touches = body->addComponent<TouchCounter>();

            if (build) build(*this, s);
        });
    }

    static Object* addBox(Scene& s, const std::string& name, Vec2 center, Vec2 size, int layer, bool trigger = false) {
        auto o = s.makeDetached(name);
        Object* raw = o.get();
        raw->setLayer(layer);
        raw->transform().setPosition(Vec3(center));
        auto* box = raw->addComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        std::vector<std::unique_ptr<Object>> one;
        one.push_back(std::move(o));
        s.adopt(std::move(one));
        return raw;
    }

    // A monster of a kind from its template, standing on the floor at x.
    static Monster* spawn(Scene& s, const std::string& kind, float x, float y = 0.02f) {
        Object* body = s.instantiate(kind, {x, y});
        if (!body) return nullptr;
        Object* m = body->findChild("Monster");
        return m ? m->getComponent<Monster>() : nullptr;
    }

    // Through the ready banner to play, as the in-level interface's fade-in does.
    void startPlay() {
        h.step(2);
        h.stepSeconds(0.3);
        lm->GameResumes();
        ASSERT_EQ(lm->gameState, GS::InGame);
    }

    // Moves the camera (and its triggers) so that the activator's centre is at x.
    void putActivatorAt(float x) {
        Transform& t = cam->object().transform();
        Vec3 p = t.position();
        t.setPosition({p.x + (x - activator->transform().position().x), p.y, p.z});
    }

    // The character: feet at `feet`, moving at `velocity`, with the given grace time and star.
    void placePlayer(Vec2 feet, Vec2 velocity = {0, -1}, float grace = 0, bool invincible = false) {
        player->transform().setPosition(Vec3(feet));
        player->playerVelocity = velocity;
        player->HurtInvincibleTimeLeft = grace;
        player->isInvincible = invincible;
        player->InvincibleTimeLeft = invincible ? 10.0f : 0.0f;
    }

    static Object& bodyOf(Monster* m) { return *m->object().parent(); }
    static Rigidbody2D* rbOf(Monster* m) { return m->rb2D.get(); }
    float stompLine(Monster* m) const { return m->stompLevel->transform().position().y; }
    bool soundPlaying() const { return sound && sound->audioSource && sound->audioSource->isPlaying(); }
};

}  // namespace gemhop::testing
