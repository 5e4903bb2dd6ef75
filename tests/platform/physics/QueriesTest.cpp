// Ray casts, line casts and circle overlaps: exact distances, what they skip, and the
// ray-cast controller pattern.
#include "PhysicsFixture.h"

#include <cmath>

namespace gemhop::testing {
namespace {

constexpr LayerMask kAllLayers{0xffffffffu};

// A box resting on a floor sits a contact skin above it; a ray cast down from just
// inside its bottom edge measures the real gap to the floor's surface.
TEST_F(PhysicsTest, RayFromInsideARestingBoxFindsTheFloorAtTheExactDistance) {
    Object* floor = make("Floor", {.position = {0, -0.5f}, .size = {10, 1}, .layer = 14});  // top at y = 0
    Object* box = make("Box", {.position = {0, 0.6f}, .body = Body::Dynamic, .layer = 8});
    h.step(120);
    Bounds b = colliderOf(box)->bounds();
    EXPECT_NEAR(b.size().x, 1, 1e-6);
    EXPECT_GT(b.min.y, 0.0f);  // resting on the skin, not touching the floor's surface
    EXPECT_LT(b.min.y, 0.02f);

    Vec2 origin{b.center().x - 0.3f, b.min.y + 0.01f};
    RaycastHit hit = Physics::raycast(origin, {0, -1}, 1.0f, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, colliderOf(floor));
    EXPECT_EQ(hit.object(), floor);
    EXPECT_NEAR(hit.distance, origin.y, 1e-5);
    EXPECT_NEAR(hit.point.y, 0, 1e-5);
    EXPECT_NEAR(hit.point.x, origin.x, 1e-5);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5);
    EXPECT_NEAR(hit.fraction, origin.y / 1.0f, 1e-5);

    // Shorter than the gap: no hit; the same cast as a line.
    EXPECT_FALSE(Physics::raycast(origin, {0, -1}, origin.y * 0.9f, kAllLayers));
    RaycastHit line = Physics::linecast(origin, {origin.x, -2}, kAllLayers);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line.distance, origin.y, 1e-5);
    // The direction need not be of unit length.
    EXPECT_NEAR(Physics::raycast(origin, {0, -7}, 1.0f, kAllLayers).distance, origin.y, 1e-5);
}

TEST_F(PhysicsTest, RaysSkipTriggersWrongLayersAndDisabledColliders) {
    make("Floor", {.position = {0, -0.5f}, .size = {10, 1}, .layer = 14});
    make("Trigger", {.position = {0, 3}, .trigger = true, .layer = 14});
    Object* other = make("OtherLayer", {.position = {0, 5}, .layer = 12});
    Object* off = make("Off", {.position = {0, 7}, .layer = 14});
    colliderOf(off)->setEnabled(false);
    LayerMask ground = LayerMask::of(14);

    RaycastHit hit = Physics::raycast({0, 10}, {0, -1}, 20, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), "Floor");
    EXPECT_NEAR(hit.distance, 10, 1e-4);

    // The closest hit wins, whichever order Box2D reports them in.
    RaycastHit closest = Physics::raycast({0, 10}, {0, -1}, 20, LayerMask{ground.bits | LayerMask::of(12).bits});
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest.object(), other);
    EXPECT_NEAR(closest.distance, 4.5f, 1e-4);

    // Switched back on, it is hit at once, with no physics step.
    colliderOf(off)->setEnabled(true);
    EXPECT_EQ(Physics::raycast({0, 10}, {0, -1}, 20, ground).object(), off);
    EXPECT_FALSE(Physics::raycast({0, 10}, {0, -1}, 20, LayerMask{}));

    // A collider a query is told to ignore is looked through, and only that one.
    EXPECT_EQ(Physics::linecast({0, 10}, {0, -10}, ground, colliderOf(off)).object()->name(), "Floor");
    EXPECT_EQ(Physics::raycast({0, 10}, {0, -1}, 20, ground, colliderOf(other)).object(), off);
    EXPECT_EQ(Physics::overlapCircle({0, 7}, 0.2f, ground, colliderOf(off)), nullptr);
    EXPECT_EQ(Physics::overlapCircle({0, 7}, 0.2f, ground), colliderOf(off));
}

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotHitIt) {
    make("Outer", {.position = {0, 0}, .size = {4, 4}});
    Object* beyond = make("Beyond", {.position = {5, 0}});
    Object* circle = make("Circle", {.position = {0, 10}, .radius = 1});
    RaycastHit hit = Physics::raycast({0, 0}, {1, 0}, 10, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object(), beyond);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    EXPECT_FALSE(Physics::raycast({0, 10}, {1, 0}, 5, kAllLayers));
    // From outside the circle, its exact surface.
    RaycastHit c = Physics::raycast({-3, 10}, {1, 0}, 5, kAllLayers);
    ASSERT_TRUE(c);
    EXPECT_EQ(c.object(), circle);
    EXPECT_NEAR(c.distance, 2, 1e-4);
    EXPECT_NEAR(c.normal.x, -1, 1e-4);
}

TEST_F(PhysicsTest, DegenerateQueriesReturnNothingWithoutAborting) {
    make("Box", {.position = {0, 0}});
    const float nan = std::nanf("");
    const float inf = INFINITY;
    EXPECT_FALSE(Physics::raycast({-3, 0}, {1, 0}, 0, kAllLayers));
    EXPECT_FALSE(Physics::raycast({-3, 0}, {1, 0}, -1, kAllLayers));
    EXPECT_FALSE(Physics::raycast({-3, 0}, {0, 0}, 5, kAllLayers));
    EXPECT_FALSE(Physics::raycast({-3, 0}, {1e-30f, 0}, 1e-30f, kAllLayers));
    EXPECT_FALSE(Physics::raycast({nan, 0}, {1, 0}, 5, kAllLayers));
    EXPECT_FALSE(Physics::raycast({-3, 0}, {1, nan}, 5, kAllLayers));
    EXPECT_FALSE(Physics::linecast({-3, 0}, {-3, 0}, kAllLayers));
    EXPECT_FALSE(Physics::linecast({-3, 0}, {inf, 0}, kAllLayers));
    EXPECT_EQ(Physics::overlapCircle({0, 0}, nan, kAllLayers), nullptr);
    EXPECT_EQ(Physics::overlapCircle({0, 0}, -1, kAllLayers), nullptr);
    // An unlimited ray still works.
    RaycastHit far = Physics::raycast({-3, 0}, {1, 0}, inf, kAllLayers);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far.distance, 2.5f, 1e-3);
}

// Queries see where code put things this frame, with no physics step in between, for
// everything code has moved before; a first move is seen from the next step on.
TEST_F(PhysicsTest, QueriesSeeTransformsMovedByCodeThisFrame) {
    noGravity();
    Object* platform = make("Platform", {.position = {0, 0}, .body = Body::Kinematic});
    Object* crate = make("Crate", {.position = {10, 0}, .body = Body::Dynamic});
    Object* marker = make("Marker", {.position = {20, 0}});  // no body
    auto hitFromBelow = [](float x) { return Physics::raycast({x, -3}, {0, 1}, 20, kAllLayers); };

    // First moves are seen at once too, the standing collider's included.
    for (Object* o : {platform, crate, marker}) o->transform().translate({0, 1, 0});
    EXPECT_NEAR(hitFromBelow(10).distance, 3.5f, 1e-4);
    EXPECT_NEAR(hitFromBelow(20).distance, 3.5f, 1e-4);
    h.step(1);
    EXPECT_NEAR(hitFromBelow(10).distance, 3.5f, 1e-4);

    platform->transform().setPosition({0, 5, 0});
    crate->transform().setPosition({10, 5, 0});
    marker->transform().setPosition({20, 5, 0});
    for (Object* o : {platform, crate, marker}) {
        SCOPED_TRACE(o->name());
        RaycastHit hit = hitFromBelow(o->transform().position().x);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object(), o);
        EXPECT_NEAR(hit.distance, 7.5f, 1e-4);
    }
    // A child collider of a body moves with the body.
    Object* child = make("Sensorless", {.position = {0, 8}, .parent = platform});
    platform->transform().setPosition({0, 2, 0});
    RaycastHit hit = Physics::raycast({0, 20}, {0, -1}, 20, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object(), child);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4);

    // A standing collider put under a plain object follows that object's moves.
    Object* holder = h.scene().createObject("Holder");
    Object* loose = make("Loose", {.position = {30, 0}});
    loose->setParent(holder);
    holder->transform().setPosition({0, 4, 0});
    hit = hitFromBelow(30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object(), loose);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4);
}

TEST_F(PhysicsTest, CircleOverlapIsExactAndSkipsTriggersAndOtherLayers) {
    Object* ground = make("Ground", {.position = {0, -0.5f}, .size = {10, 1}, .layer = 14});
    make("Trigger", {.position = {20, 0}, .trigger = true, .layer = 14});
    make("Monster", {.position = {40, 0}, .layer = 12});
    Object* ball = make("Ball", {.position = {60, 0}, .layer = 14, .radius = 0.5f});
    LayerMask mask = LayerMask::of(14);
    const float r = 0.28f;
    // Over the ground's top face (y = 0): the contact skin does not count.
    EXPECT_EQ(Physics::overlapCircle({0, r + 0.005f}, r, mask), nullptr);
    EXPECT_EQ(Physics::overlapCircle({0, r - 0.005f}, r, mask), colliderOf(ground));
    EXPECT_EQ(Physics::overlapCircle({0, -0.2f}, r, mask), colliderOf(ground));  // centre inside
    EXPECT_EQ(Physics::overlapCircle({20, 0}, r, mask), nullptr);
    EXPECT_EQ(Physics::overlapCircle({40, 0}, r, mask), nullptr);
    EXPECT_NE(Physics::overlapCircle({40, 0}, r, LayerMask::of(12)), nullptr);
    EXPECT_EQ(Physics::overlapCircle({60.5f + r + 0.005f, 0}, r, mask), nullptr);
    EXPECT_EQ(Physics::overlapCircle({60.5f + r - 0.005f, 0}, r, mask), colliderOf(ball));

    // All of them, into a caller's buffer.
    make("Ground2", {.position = {0.4f, -0.5f}, .size = {10, 1}, .layer = 14});
    Collider* found[4] = {};
    EXPECT_EQ(Physics::overlapCircleAll({0, 0}, r, mask, found), 2);
    Collider* one[1] = {};
    EXPECT_EQ(Physics::overlapCircleAll({0, 0}, r, mask, one), 1);
}

// The character controller's pattern: rays from the bottom edge as long as the frame's
// step plus the skin; the step is cut to the hit distance less the skin.
TEST_F(PhysicsTest, RayCastControllerNeverPassesThroughAThinFloor) {
    constexpr float kSkin = 0.01f;
    make("ThinFloor", {.position = {0, -0.025f}, .size = {4, 0.05f}, .layer = 14});  // top at y = 0
    for (float speed : {2.0f, 30.0f, 60.0f, 119.0f, 600.0f}) {
        SCOPED_TRACE(speed);
        Object* player = make("Player", {.position = {0.3f, 3.1f}, .body = Body::Kinematic, .layer = 8});
        auto* box = static_cast<BoxCollider*>(colliderOf(player));
        bool landed = false;
        for (int frame = 0; frame < 400 && !landed; ++frame) {
            float dy = -speed / 60.0f;
            Bounds b = box->bounds().shrunk(kSkin);
            float rayLength = std::fabs(dy) + kSkin;
            for (int i = 0; i < 3; ++i) {
                Vec2 origin{b.min.x + i * b.size().x / 2, b.min.y};
                RaycastHit hit = Physics::raycast(origin, {0, -1}, rayLength, LayerMask::of(14));
                if (hit) {
                    dy = -(hit.distance - kSkin);
                    rayLength = hit.distance;
                    landed = true;
                }
            }
            player->transform().translate({0, dy, 0});
            h.step(1);
            ASSERT_GE(box->bounds().min.y, -1e-5f) << "fell into the floor at frame " << frame;
        }
        EXPECT_TRUE(landed);
        EXPECT_NEAR(box->bounds().min.y, 0, 1e-4);
        h.scene().destroy(player);
        h.step(1);
    }
}

}  // namespace
}  // namespace gemhop::testing
