#pragma once
// A small level for the character's tests: the progress holder, a camera showing
// x 0..24, the level run and the character from its template, plus whatever blocks,
// pits and test enemies a test adds. Everything is loaded together, so creation-time
// lookups find each other; after the first frame play is started the way the in-level
// interface starts it (GameResumes).
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "player/Player_Killer.h"
#include "platform/store/KeyValueStore.h"
#include "progress/GameManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::testing {

using namespace gemhop::platform;

constexpr int kGround = 14;

// Something that hurts the character when it touches it, unless the star is on (as hazards do).
class TouchHurts : public Component {
public:
    int touches = 0;
    void onTriggerEnter(const Contact& c) override {
        if (!c.compareTag("Player")) return;
        ++touches;
        if (auto* p = c.object->getComponent<PlayerController>(); p && !p->isInvincible) p->GotHit();
    }
};

// Runs a test's code in late update before the character's own (the screen clamp):
// what the frame's movement did, before the clamp corrects it.
class LateProbe : public Component {
public:
    std::function<void()> run;
    void lateUpdate() override {
        if (run) run();
    }
};

struct WorldOptions {
    Vec3 playerAt{4, 1, 0};  // the middle of the character's feet
    bool water = false;
    bool groundFloor = true;  // a floor whose top is y = 1, from x = -10 to 200
    int skin = 0;
};

class PlayerWorld {
public:
    Harness h;
    GameManager* gm = nullptr;
    LevelManager* lm = nullptr;
    PlayerController* player = nullptr;
    Camera* cam = nullptr;
    LateProbe* probe = nullptr;

    // `extra` adds objects (block, pit, enemy…) to the batch loaded with the character.
    void build(WorldOptions options = {}, std::function<void(PlayerWorld&)> extra = {}) {
        options_ = options;
        extra_ = std::move(extra);
        h.buildScene("player-test", [this](Scene& s) { populate(s); });
        h.step();  // the first frame: the level run prepares (ready banner, everything frozen)
        lm->GameResumes();
    }

    // A solid block given by its lower left corner and size, on the ground layer.
    Object* block(Vec2 lowerLeft, Vec2 size, const std::string& name = "Block") {
        Object* o = detached(name);
        o->setLayer(kGround);
        o->transform().setPosition(Vec3(lowerLeft + size * 0.5f));
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // A trigger area that kills the character.
    Object* pit(Vec2 lowerLeft, Vec2 size) {
        Object* o = detached("Pit");
        o->transform().setPosition(Vec3(lowerLeft + size * 0.5f));
        auto* box = o->addComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(true);
        o->addComponent<Player_Killer>();
        return o;
    }
    // A test enemy: a trigger on a kinematic body that hurts on touch.
    TouchHurts* enemy(Vec2 center, Vec2 size) {
        Object* o = detached("Enemy");
        o->setLayer(12);
        o->transform().setPosition(Vec3(center));
        o->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
        auto* box = o->addComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(true);
        return o->addComponent<TouchHurts>();
    }

    // Stepping -------------------------------------------------------------------------
    void step(int frames = 1) { h.step(frames); }
    void seconds(double s) { h.step(static_cast<int>(s * 60 + 0.5)); }

    // Reading the character back --------------------------------------------------------
    Vec3 pos() const { return player->transform().position(); }
    Animator& anim() const { return *player->getComponent<Animator>(); }
    bool param(const char* name) const { return anim().getBool(name); }
    BoxCollider& body() const { return *player->getComponent<BoxCollider>(); }
    Object& child(const char* name) const { return *player->object().findChild(name); }
    float bottom() const { return body().bounds().min.y; }

    // Putting the character into a state -------------------------------------------------
    void makeSuper() {
        player->UpgradeToSuper();
        seconds(player->TransitDuration + 0.1);
        ASSERT_EQ(player->playerState, PlayerController::PlayerStates::Super);
    }

private:
    Object* detached(const std::string& name) {
        auto o = scene_->makeDetached(name);
        Object* raw = o.get();
        batch_.push_back(std::move(o));
        return raw;
    }

    void populate(Scene& s) {
        scene_ = &s;
        batch_.clear();
        // The progress holder reads the selected skin from the store when it is created.
        KeyValueStore::instance().setInt("skinSelected", options_.skin);
        gm = detached("GameManager")->addComponent<GameManager>();

        Object* camo = detached("Main Camera");
        camo->setTag("MainCamera");
        cam = camo->addComponent<Camera>();
        camo->transform().setPosition({12, 5.75f, 0});
        auto activator = s.makeDetached("Activator");
        activator->setLayer(11);
        auto* trigger = activator->addComponent<BoxCollider>();
        trigger->setIsTrigger(true);
        trigger->setSize({1, 20});
        s.attachChild(*camo, std::move(activator));

        probe = detached("Probe")->addComponent<LateProbe>();
        lm = detached("LevelManager")->addComponent<LevelManager>();
        lm->isWater = options_.water;

        if (options_.groundFloor) block({-10, -1}, {210, 2}, "Floor");

        const Template* t = s.engine().assets().find<Template>("Player");
        ASSERT_NE(t, nullptr) << "no template 'Player'";
        auto built = DataLoader(s.engine()).buildObject(t->description, t->file);
        built->transform().setPosition(options_.playerAt);
        player = built->getComponent<PlayerController>();
        batch_.push_back(std::move(built));

        if (extra_) extra_(*this);
        s.adopt(std::move(batch_));
    }

    WorldOptions options_;
    std::function<void(PlayerWorld&)> extra_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> batch_;
};

}  // namespace gemhop::testing
