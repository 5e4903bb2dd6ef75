#pragma once
// A small world builder for the physics tests: boxes and circles with or without a
// body, and a component that records every report it gets.
#include "platform/core/Component.h"
#include "platform/core/Contact.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::testing {

using namespace gemhop::platform;

struct Report {
    std::string kind;   // TriggerEnter, TriggerExit, CollisionEnter, CollisionExit
    std::string self;   // the receiving object
    std::string other;  // the other collider's object
    std::string tag;
    int layer = 0;
    Collider* own = nullptr;
    Collider* collider = nullptr;
    Vec2 normal{};
    int frame = 0;
};

class Recorder : public Component {
public:
    std::vector<Report>* log = nullptr;
    // Called after recording, to act from inside a report.
    std::function<void(const Report&, const Contact&)> react;

    void onTriggerEnter(const Contact& c) override { add("TriggerEnter", c); }
    void onTriggerExit(const Contact& c) override { add("TriggerExit", c); }
    void onCollisionEnter(const Contact& c) override { add("CollisionEnter", c); }
    void onCollisionExit(const Contact& c) override { add("CollisionExit", c); }

private:
    void add(const char* kind, const Contact& c) {
        Report r{kind, object().name(), c.object ? c.object->name() : "?", c.otherTag(), c.layer,
                 c.ownCollider, c.collider, c.normal, object().scene().engine().frameCount()};
        if (log) log->push_back(r);
        if (react) react(r, c);
    }
};

// No body, or a Rigidbody2D of a type.
enum class Body { None, Static, Kinematic, Dynamic };

inline const char* bodyName(Body b) {
    switch (b) {
        case Body::None: return "no body";
        case Body::Static: return "static";
        case Body::Kinematic: return "kinematic";
        case Body::Dynamic: return "dynamic";
    }
    return "?";
}

struct BodyDesc {
    Vec2 position{};
    Vec2 size{1, 1};
    Body body = Body::None;
    bool trigger = false;
    int layer = 0;
    Object* parent = nullptr;
    bool record = true;
    float radius = 0;  // > 0: a circle instead of a box
};

class PhysicsTest : public ::testing::Test {
public:
    std::vector<Report> log;  // outlives the harness: objects still report while it shuts down
    Harness h;

    void SetUp() override {
        h.buildScene("physics-test", [](Scene&) {});
        ASSERT_NE(Physics::system(), nullptr);
    }

    Object* make(const std::string& name, const BodyDesc& s) {
        // Built inactive so that every field is set before the collider enters the world.
        auto detached = h.scene().makeDetached(name);
        Object* o = detached.get();
        o->setActive(false);
        std::vector<std::unique_ptr<Object>> one;
        one.push_back(std::move(detached));
        h.scene().adopt(std::move(one), s.parent);
        o->transform().setPosition(Vec3(s.position));
        o->setLayer(s.layer);
        if (s.record) o->addComponent<Recorder>()->log = &log;
        if (s.body != Body::None) {
            auto* rb = o->addComponent<Rigidbody2D>();
            rb->setBodyType(s.body == Body::Static ? BodyType::Static
                            : s.body == Body::Kinematic ? BodyType::Kinematic : BodyType::Dynamic);
        }
        Collider* c;
        if (s.radius > 0) {
            auto* circle = o->addComponent<CircleCollider>();
            circle->setRadius(s.radius);
            c = circle;
        } else {
            auto* box = o->addComponent<BoxCollider>();
            box->setSize(s.size);
            c = box;
        }
        c->setIsTrigger(s.trigger);
        o->setActive(true);
        return o;
    }

    static Collider* colliderOf(Object* o) { return o->getComponent<Collider>(); }
    static Rigidbody2D* bodyOf(Object* o) { return o->getComponent<Rigidbody2D>(); }

    int count(const std::string& kind, const std::string& self, const std::string& other) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Report& r) {
            return r.kind == kind && r.self == self && r.other == other;
        }));
    }
    // The kinds received by `self` from `other`, in order.
    std::vector<std::string> kinds(const std::string& self, const std::string& other) const {
        std::vector<std::string> out;
        for (auto& r : log)
            if (r.self == self && r.other == other) out.push_back(r.kind);
        return out;
    }
    void noGravity() { Physics::setGravity({0, 0}); }
    // Layer `layer` meets nothing at all.
    static void isolate(int layer) {
        for (int i = 0; i < 32; ++i) Physics::setLayersMeet(layer, i, false);
    }
};

}  // namespace gemhop::testing
