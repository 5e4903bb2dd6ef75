// Bodies: mass in pushes, kinematic motion, gravity scale, colliders under a body,
// shapes that follow their transforms, and bodies configured from data.
#include "PhysicsFixture.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"

#include <cmath>

namespace gemhop::testing {
namespace {

constexpr LayerMask kAll{0xffffffffu};

// A body of mass 1 sliding into a resting body of the given mass: how far the resting one moves.
float pushed(PhysicsTest& t, Harness& h, const std::string& name, float mass, float x) {
    Object* target = t.make(name, {.position = {x, 0}, .body = Body::Dynamic});
    Object* pusher = t.make(name + "Pusher", {.position = {x - 2, 0}, .body = Body::Dynamic});
    PhysicsTest::bodyOf(target)->setMass(mass);
    EXPECT_EQ(PhysicsTest::bodyOf(target)->mass(), mass);
    PhysicsTest::bodyOf(pusher)->setVelocity({4, 0});
    h.step(60);
    return target->transform().position().x - x;
}

TEST_F(PhysicsTest, HeavyBodyIsNotPushedByALightOneAndAFeatherIs) {
    noGravity();
    EXPECT_LT(pushed(*this, h, "Heavy", 9999, 0), 0.01f);
    EXPECT_GT(pushed(*this, h, "Feather", 0.001f, 20), 1.0f);
    EXPECT_EQ(count("CollisionEnter", "Feather", "FeatherPusher"), 1);
}

TEST_F(PhysicsTest, KinematicBodyKeepsItsPathAndPushesDynamicOnes) {
    noGravity();
    Object* mover = make("Mover", {.position = {0, 0}, .body = Body::Kinematic});
    Object* crate = make("Crate", {.position = {1.5f, 0}, .body = Body::Dynamic});
    bodyOf(crate)->setMass(1000);
    make("Wall", {.position = {-3, 0}});  // static: passed through, not reported
    bodyOf(mover)->setVelocity({-3, 0});
    h.step(30);  // through the wall
    EXPECT_NEAR(mover->transform().position().x, -1.5f, 1e-4);
    EXPECT_EQ(mover->transform().position().y, 0);
    bodyOf(mover)->setVelocity({3, 0});
    h.step(60);
    EXPECT_NEAR(mover->transform().position().x, 1.5f, 1e-4);
    EXPECT_GT(crate->transform().position().x, 2.4f);  // shoved ahead of it
    EXPECT_EQ(count("CollisionEnter", "Crate", "Mover"), 1);
    EXPECT_EQ(count("CollisionEnter", "Mover", "Wall"), 0);
}

TEST_F(PhysicsTest, GravityScaleScalesTheFall) {
    Physics::setGravity({0, -10});
    Object* normal = make("Normal", {.position = {0, 0}, .body = Body::Dynamic});
    Object* heavy = make("Heavy", {.position = {5, 0}, .body = Body::Dynamic});
    Object* floating = make("Floating", {.position = {10, 0}, .body = Body::Dynamic});
    bodyOf(heavy)->setGravityScale(2.5f);
    bodyOf(floating)->setGravityScale(0);
    h.step(30);
    float fall = -normal->transform().position().y;
    EXPECT_NEAR(fall, 0.5f * 10 * 0.25f, 0.1f);
    EXPECT_NEAR(-heavy->transform().position().y / fall, 2.5f, 0.01f);
    EXPECT_EQ(floating->transform().position().y, 0);
    // A thrown-up hop: the velocity is the body's own once dynamic.
    bodyOf(floating)->setGravityScale(2.5f);
    bodyOf(floating)->setVelocity({0, 9.5f});
    h.step(1);
    EXPECT_NEAR(bodyOf(floating)->velocity().y, 9.5f - 25.0f / 60.0f, 1e-3);
}

TEST_F(PhysicsTest, CollidersOnChildObjectsMoveWithTheirBody) {
    make("Ground", {.position = {0, -0.5f}, .size = {20, 1}});
    Object* body = make("Body", {.position = {0, 3}, .body = Body::Dynamic});
    colliderOf(body)->setEnabled(false);
    Object* feet = make("Feet", {.position = {0.5f, 2.5f}, .size = {1, 0.5f}, .parent = body});
    EXPECT_EQ(colliderOf(feet)->attachedRigidbody(), bodyOf(body));
    h.step(90);
    // The child's box carries the body: it rests on the ground, the body 0.75 above its bottom.
    Bounds b = colliderOf(feet)->bounds();
    EXPECT_NEAR(b.min.y, 0, 0.02f);
    EXPECT_NEAR(body->transform().position().y, b.min.y + 0.75f, 1e-4);
    EXPECT_EQ(count("CollisionEnter", "Feet", "Ground"), 1);
    EXPECT_EQ(count("CollisionEnter", "Body", "Ground"), 1);
}

TEST_F(PhysicsTest, ShapeFollowsOffsetScaleAndRotationWithoutReports) {
    noGravity();
    make("Zone", {.position = {0, 0}, .size = {20, 20}, .trigger = true});
    Object* monster = make("Monster", {.position = {2, 0}, .size = {1, 2}, .body = Body::Kinematic});
    auto* box = static_cast<BoxCollider*>(colliderOf(monster));
    box->setOffset({1, 0});
    EXPECT_EQ(box->bounds(), (Bounds{{2.5f, -1}, {3.5f, 1}}));
    h.step(1);
    ASSERT_EQ(count("TriggerEnter", "Monster", "Zone"), 1);
    monster->transform().setLocalScale({2, 1, 1});  // code has changed it once: queries follow it at once from now on
    h.step(1);

    // Turning round: the horizontal scale is negated and the box mirrors onto the other side.
    monster->transform().setLocalScale({-2, 1, 1});
    EXPECT_EQ(box->bounds(), (Bounds{{-1, -1}, {1, 1}}));
    RaycastHit hit = Physics::raycast({-5, 0}, {1, 0}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object(), monster);
    EXPECT_NEAR(hit.point.x, -1, 1e-4);

    // Rotated a quarter turn: 2 wide in x now.
    monster->transform().setLocalScale({1, 1, 1});
    box->setOffset({0, 0});
    monster->transform().setRotation(90);
    Bounds r = box->bounds();
    EXPECT_NEAR(r.min.x, 1, 1e-5);
    EXPECT_NEAR(r.max.x, 3, 1e-5);
    EXPECT_NEAR(r.size().y, 1, 1e-5);
    hit = Physics::raycast({-5, 0}, {1, 0}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1, 1e-4);

    box->setSize({0.5f, 0.5f});
    hit = Physics::raycast({-5, 0}, {1, 0}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.75f, 1e-4);
    h.step(5);
    EXPECT_EQ(log.size(), 2u);  // the first enter, to both sides; nothing since
}

// A collider that stands alone, moved by code, gets a body added and removed: it moves
// from one to the other without its overlap being reported again.
TEST_F(PhysicsTest, CollidersChangeBodiesWithoutReportingTheirOverlapsAgain) {
    noGravity();
    make("Coin", {.position = {0, 0}, .trigger = true});
    Object* player = make("Player", {.position = {3, 0}});
    for (int i = 0; i < 10; ++i) {
        player->transform().translate({-0.2f, 0, 0});
        h.step(1);
    }
    ASSERT_EQ(kinds("Coin", "Player"), std::vector<std::string>{"TriggerEnter"});
    auto* rb = player->addComponent<Rigidbody2D>();
    rb->setKinematic(true);
    EXPECT_EQ(colliderOf(player)->attachedRigidbody(), rb);
    h.step(3);
    h.scene().destroy(rb);
    h.step(3);
    EXPECT_EQ(colliderOf(player)->attachedRigidbody(), nullptr);
    EXPECT_EQ(kinds("Coin", "Player"), std::vector<std::string>{"TriggerEnter"});
    // And it still leaves properly.
    player->transform().translate({5, 0, 0});
    h.step(1);
    EXPECT_EQ(kinds("Coin", "Player"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
}

// A block that stands alone is moved by code for the first time while a kinematic
// body's trigger overlaps it: it moves onto a body of its own, and nothing is reported.
TEST_F(PhysicsTest, FirstMoveOfAStandingColliderKeepsItsContacts) {
    noGravity();
    Object* block = make("Block", {.position = {0, 0}});
    make("Sensor", {.position = {0.5f, 0}, .body = Body::Kinematic, .trigger = true});
    h.step(1);
    ASSERT_EQ(kinds("Sensor", "Block"), std::vector<std::string>{"TriggerEnter"});
    block->transform().translate({0, 0.1f, 0});
    h.step(2);
    block->transform().translate({0, 0.1f, 0});
    h.step(1);
    EXPECT_EQ(kinds("Sensor", "Block"), std::vector<std::string>{"TriggerEnter"});
    block->transform().translate({0, 3, 0});
    h.step(1);
    EXPECT_EQ(kinds("Sensor", "Block"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(kinds("Block", "Sensor"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
}

TEST_F(PhysicsTest, BodiesAndCollidersAreConfiguredFromData) {
    DataLoader loader(h.engine());
    auto built = loader.buildObject(nlohmann::json::parse(R"({
        "name": "Snail", "layer": 12, "position": [1, 2],
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1.5, 0], "gravityScale": 2.5,
             "mass": 9999, "fixedRotation": true},
            {"type": "BoxCollider", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true, "friction": 0},
            {"type": "CircleCollider", "radius": 0.25, "bounciness": 0.5}
        ]})"),
                                       "snail.json");
    Object* snail = built.get();
    std::vector<std::unique_ptr<Object>> roots;
    roots.push_back(std::move(built));
    h.scene().adopt(std::move(roots));
    auto* rb = snail->getComponent<Rigidbody2D>();
    auto* box = snail->getComponent<BoxCollider>();
    auto* circle = snail->getComponent<CircleCollider>();
    ASSERT_TRUE(rb && box && circle);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vec2(1.5f, 0));
    EXPECT_EQ(rb->gravityScale(), 2.5f);
    EXPECT_EQ(rb->mass(), 9999);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->bounds(), (Bounds{{0, 2}, {2, 3}}));
    EXPECT_EQ(circle->radius(), 0.25f);
    EXPECT_EQ(circle->bounciness(), 0.5f);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    h.step(60);
    EXPECT_NEAR(snail->transform().position().x, 2.5f, 1e-4);

    try {
        loader.buildObject(nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})"),
                           "bad.json");
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("bodyType"), std::string::npos) << e.what();
    }
}

}  // namespace
// A scene that unloads leaves the world in one go, bodies of many colliders and standing
// colliders alike; what is kept across the load stays in it and meets the new scene.
TEST_F(PhysicsTest, AnUnloadedSceneLeavesTheWorldAndKeptObjectsGoOn) {
    Object* ground = make("Ground", {.position = {0, -0.5f}, .size = {20, 1}, .body = Body::Static, .layer = 14});
    for (int i = 0; i < 30; ++i)
        make("Tile", {.position = {static_cast<float>(i) - 15, -1.5f}, .layer = 14, .parent = ground, .record = false});
    make("Coin", {.position = {3, 1}, .trigger = true});
    Object* keeper = make("Keeper", {.position = {0, 1}, .body = Body::Dynamic});
    make("Feet", {.position = {0, 0.5f}, .size = {0.5f, 0.2f}, .trigger = true, .parent = keeper, .record = false});
    h.scene().keepAcrossLoads(keeper);
    h.step(60);
    EXPECT_EQ(count("CollisionEnter", "Keeper", "Ground"), 1);
    auto physics = [&] { return h.engine().snapshot()["physics"]; };
    EXPECT_EQ(physics()["colliders"], 34);

    h.buildScene("next", [](Scene& s) {
        Object* floor = s.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->setLayer(14);
        floor->addComponent<BoxCollider>()->setSize({20, 1});
    });
    EXPECT_EQ(physics()["bodies"], 1);     // the keeper's
    EXPECT_EQ(physics()["colliders"], 3);  // its two and the new floor
    EXPECT_EQ(count("CollisionExit", "Keeper", "Ground"), 0);  // a scene going away reports nothing
    h.step(30);
    EXPECT_EQ(count("CollisionEnter", "Keeper", "Floor"), 1);
    EXPECT_GT(keeper->transform().position().y, 0.4f);  // standing on the new floor
    EXPECT_EQ(Physics::raycast({0, 5}, {0, -1}, 10, LayerMask::of(14)).object()->name(), "Floor");
}

}  // namespace gemhop::testing
