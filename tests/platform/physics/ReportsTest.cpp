// Trigger and contact reports: which pairs report, what a report carries, who gets it,
// and what leaving and re-entering the world reports.
#include "PhysicsFixture.h"

namespace gemhop::testing {
namespace {

struct PairCase {
    Body a;
    bool aTrigger;
    Body b;
    bool bTrigger;
    const char* expected;  // "none", "trigger" or "collision"
};

std::string describe(const PairCase& c) {
    return std::string(bodyName(c.a)) + (c.aTrigger ? " trigger" : " solid") + " + " + bodyName(c.b) +
           (c.bTrigger ? " trigger" : " solid");
}

void PrintTo(const PairCase& c, std::ostream* os) { *os << describe(c); }
// "KinematicTrigger_DynamicSolid": the case as a test name.
std::string caseName(const PairCase& c) {
    auto part = [](Body b, bool trigger) {
        const char* body = b == Body::None ? "NoBody" : b == Body::Static ? "Static" : b == Body::Kinematic ? "Kinematic" : "Dynamic";
        return std::string(body) + (trigger ? "Trigger" : "Solid");
    };
    return part(c.a, c.aTrigger) + "_" + part(c.b, c.bTrigger);
}

class PairReports : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Two overlapping colliders: what each side hears after one step, and when B leaves.
TEST_P(PairReports, EnterOnFirstStepAndExitWhenOneSideLeaves) {
    const PairCase& c = GetParam();
    SCOPED_TRACE(describe(c));
    noGravity();
    make("A", {.position = {0, 0}, .body = c.a, .trigger = c.aTrigger});
    // Edge to edge: touching, without an overlap that would push dynamic bodies apart.
    Object* b = make("B", {.position = {1.0f, 0}, .body = c.b, .trigger = c.bTrigger});
    h.step(1);

    std::string expected = c.expected;
    std::string enter = expected == "trigger" ? "TriggerEnter" : "CollisionEnter";
    std::string exit = expected == "trigger" ? "TriggerExit" : "CollisionExit";
    if (expected == "none") {
        h.step(3);
        b->setActive(false);
        EXPECT_TRUE(log.empty()) << log.size() << " reports, first: " << log.front().kind;
        return;
    }
    EXPECT_EQ(kinds("A", "B"), std::vector<std::string>{enter});
    EXPECT_EQ(kinds("B", "A"), std::vector<std::string>{enter});
    h.step(3);  // still touching: nothing new
    EXPECT_EQ(log.size(), 2u);

    b->setActive(false);  // exits at once, to both sides, without a step
    EXPECT_EQ(kinds("A", "B"), (std::vector<std::string>{enter, exit}));
    EXPECT_EQ(kinds("B", "A"), (std::vector<std::string>{enter, exit}));
    h.step(2);
    EXPECT_EQ(log.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    BodyTypes, PairReports,
    ::testing::Values(
        // Static against static never reports, whatever the shapes.
        PairCase{Body::None, false, Body::None, false, "none"},
        PairCase{Body::None, true, Body::None, false, "none"},
        PairCase{Body::None, true, Body::Static, true, "none"},
        PairCase{Body::Static, false, Body::Static, false, "none"},
        // Kinematic: triggers report against anything; solid contacts only with dynamic.
        PairCase{Body::None, true, Body::Kinematic, false, "trigger"},
        PairCase{Body::None, false, Body::Kinematic, true, "trigger"},
        PairCase{Body::None, false, Body::Kinematic, false, "none"},
        PairCase{Body::Static, false, Body::Kinematic, false, "none"},
        PairCase{Body::Kinematic, true, Body::Kinematic, false, "trigger"},
        PairCase{Body::Kinematic, true, Body::Kinematic, true, "trigger"},
        PairCase{Body::Kinematic, false, Body::Kinematic, false, "none"},
        PairCase{Body::Kinematic, false, Body::Dynamic, false, "collision"},
        PairCase{Body::Kinematic, true, Body::Dynamic, false, "trigger"},
        // Dynamic: everything reports.
        PairCase{Body::None, false, Body::Dynamic, false, "collision"},
        PairCase{Body::None, true, Body::Dynamic, false, "trigger"},
        PairCase{Body::Static, false, Body::Dynamic, false, "collision"},
        PairCase{Body::Dynamic, false, Body::Dynamic, false, "collision"},
        PairCase{Body::Dynamic, true, Body::Dynamic, true, "trigger"}),
    [](const auto& info) { return caseName(info.param); });

TEST_F(PhysicsTest, ReportCarriesTheOtherSideAndReachesTheBodyObjectAndDisabledComponents) {
    noGravity();
    // A body with its collider on a child: the body's object hears its reports too.
    Object* monster = make("Monster", {.position = {0, 0}, .body = Body::Kinematic, .record = true});
    colliderOf(monster)->setEnabled(false);  // the body's own box stays out of this
    Object* child = make("MonsterBox", {.position = {0, 0}, .trigger = true, .layer = 12, .parent = monster});
    Object* player = make("Player", {.position = {0.5f, 0}, .body = Body::Kinematic, .layer = 8});
    player->setTag("Player");
    Physics::setLayersMeet(8, 12, true);
    player->getComponent<Recorder>()->setEnabled(false);  // reports reach disabled components too

    h.step(1);
    ASSERT_EQ(count("TriggerEnter", "MonsterBox", "Player"), 1);
    ASSERT_EQ(count("TriggerEnter", "Monster", "Player"), 1);
    ASSERT_EQ(count("TriggerEnter", "Player", "MonsterBox"), 1);
    for (const Report& r : log) {
        if (r.other == "Player") {
            EXPECT_EQ(r.tag, "Player");
            EXPECT_EQ(r.layer, 8);
            EXPECT_EQ(r.collider, colliderOf(player));
            EXPECT_EQ(r.own, colliderOf(child));
        } else {
            EXPECT_EQ(r.tag, "Untagged");
            EXPECT_EQ(r.layer, 12);
            EXPECT_EQ(r.collider, colliderOf(child));
            EXPECT_EQ(r.own, colliderOf(player));
        }
    }
    EXPECT_EQ(colliderOf(child)->attachedRigidbody(), bodyOf(monster));
}

TEST_F(PhysicsTest, CollisionNormalPointsFromTheReceiverTowardsTheOther) {
    make("Ground", {.position = {0, -0.5f}, .size = {10, 1}});
    make("Box", {.position = {0, 0.6f}, .body = Body::Dynamic});
    h.step(30);
    auto it = std::find_if(log.begin(), log.end(), [](const Report& r) { return r.kind == "CollisionEnter" && r.self == "Box"; });
    ASSERT_NE(it, log.end());
    EXPECT_NEAR(it->normal.x, 0, 1e-4);
    EXPECT_NEAR(it->normal.y, -1, 1e-4);  // the ground is below the box
    it = std::find_if(log.begin(), log.end(), [](const Report& r) { return r.kind == "CollisionEnter" && r.self == "Ground"; });
    ASSERT_NE(it, log.end());
    EXPECT_NEAR(it->normal.y, 1, 1e-4);
}

// The ways of leaving and coming back, each within one frame, against a trigger that
// stays overlapped: an exit at once, and the overlap reported anew at the next step.
TEST_F(PhysicsTest, SwitchingOffAndOnInOneFrameReportsTheOverlapAgainAtTheNextStep) {
    struct Way {
        const char* name;
        std::function<void(Object*)> off, on;
    };
    std::vector<Way> ways = {
        {"collider disabled", [](Object* o) { o->getComponent<Collider>()->setEnabled(false); },
         [](Object* o) { o->getComponent<Collider>()->setEnabled(true); }},
        {"object deactivated", [](Object* o) { o->setActive(false); }, [](Object* o) { o->setActive(true); }},
        {"body disabled", [](Object* o) { o->getComponent<Rigidbody2D>()->setEnabled(false); },
         [](Object* o) { o->getComponent<Rigidbody2D>()->setEnabled(true); }},
        {"trigger flag flipped", [](Object* o) { o->getComponent<Collider>()->setIsTrigger(true); },
         [](Object* o) { o->getComponent<Collider>()->setIsTrigger(false); }},
    };
    noGravity();
    make("Coin", {.position = {0, 0}, .trigger = true});
    Object* player = make("Player", {.position = {0.3f, 0}, .body = Body::Kinematic});
    h.step(1);
    ASSERT_EQ(kinds("Coin", "Player"), std::vector<std::string>{"TriggerEnter"});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        log.clear();
        way.off(player);
        EXPECT_EQ(kinds("Coin", "Player"), std::vector<std::string>{"TriggerExit"});
        EXPECT_EQ(kinds("Player", "Coin"), std::vector<std::string>{"TriggerExit"});
        way.on(player);
        EXPECT_EQ(log.size(), 2u);
        h.step(1);
        EXPECT_EQ(kinds("Coin", "Player"), (std::vector<std::string>{"TriggerExit", "TriggerEnter"}));
        EXPECT_EQ(kinds("Player", "Coin"), (std::vector<std::string>{"TriggerExit", "TriggerEnter"}));
    }
}

TEST_F(PhysicsTest, DestroyingAnObjectSendsExitsAtTheEndOfTheFrame) {
    noGravity();
    make("Coin", {.position = {0, 0}, .trigger = true});
    Object* player = make("Player", {.position = {0.3f, 0}, .body = Body::Kinematic});
    h.step(1);
    h.scene().destroy(player);
    EXPECT_EQ(count("TriggerExit", "Coin", "Player"), 0);  // deferred
    h.step(1);
    EXPECT_EQ(count("TriggerExit", "Coin", "Player"), 1);
    h.step(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PhysicsTest, HandlersMayDisableDeactivateAndDestroyWhileReportsAreDelivered) {
    noGravity();
    // One kinematic "player" overlapping three coins at once; each coin reacts differently.
    make("Player", {.position = {0, 0}, .size = {4, 1}, .body = Body::Kinematic});
    Object* a = make("CoinA", {.position = {-1.5f, 0}, .trigger = true});
    Object* b = make("CoinB", {.position = {0, 0}, .trigger = true});
    Object* c = make("CoinC", {.position = {1.5f, 0}, .trigger = true});
    a->getComponent<Recorder>()->react = [a](const Report& r, const Contact&) {
        if (r.kind == "TriggerEnter") a->getComponent<Collider>()->setEnabled(false);
    };
    b->getComponent<Recorder>()->react = [b](const Report& r, const Contact&) {
        if (r.kind == "TriggerEnter") b->setActive(false);
    };
    c->getComponent<Recorder>()->react = [c](const Report& r, const Contact&) {
        if (r.kind == "TriggerEnter") c->scene().destroy(c);
    };
    h.step(1);
    for (const char* coin : {"CoinA", "CoinB"}) {
        SCOPED_TRACE(coin);
        EXPECT_EQ(kinds("Player", coin), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
        EXPECT_EQ(kinds(coin, "Player"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    }
    // Destroyed at the end of the frame: the player hears the exit then; the coin does not.
    EXPECT_EQ(kinds("Player", "CoinC"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(kinds("CoinC", "Player"), std::vector<std::string>{"TriggerEnter"});
    h.step(2);
    EXPECT_EQ(log.size(), 11u);
}

// A layer change takes effect at the next step: to a layer that meets nothing, the
// contact ends; back again, it begins.
TEST_F(PhysicsTest, LayerChangeEndsAndBeginsContactsAtTheNextStep) {
    isolate(30);
    noGravity();
    make("Coin", {.position = {0, 0}, .trigger = true});
    Object* monster = make("Monster", {.position = {0.3f, 0}, .body = Body::Kinematic});
    h.step(1);
    ASSERT_EQ(kinds("Coin", "Monster"), std::vector<std::string>{"TriggerEnter"});

    monster->setLayer(30);
    EXPECT_EQ(log.size(), 2u);  // nothing until the step
    h.step(1);
    EXPECT_EQ(kinds("Coin", "Monster"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(kinds("Monster", "Coin"), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    h.step(3);
    EXPECT_EQ(log.size(), 4u);

    monster->setLayer(0);
    h.step(1);
    EXPECT_EQ(kinds("Coin", "Monster"), (std::vector<std::string>{"TriggerEnter", "TriggerExit", "TriggerEnter"}));
    EXPECT_EQ(count("TriggerEnter", "Monster", "Coin"), 2);
}

TEST_F(PhysicsTest, MatrixAppliesToTriggersAndSolidContacts) {
    noGravity();
    for (bool meet : {true, false}) {
        SCOPED_TRACE(meet ? "layers meet" : "layers do not meet");
        log.clear();
        Physics::setLayersMeet(3, 4, meet);
        EXPECT_EQ(Physics::layersMeet(4, 3), meet);
        Object* objects[] = {make("Trigger", {.position = {0, 0}, .trigger = true, .layer = 3}),
                             make("Solid", {.position = {5, 0}, .layer = 3}),
                             make("Mover", {.position = {1, 0}, .body = Body::Dynamic, .layer = 4}),
                             make("Pusher", {.position = {6, 0}, .body = Body::Dynamic, .layer = 4})};
        h.step(1);
        EXPECT_EQ(count("TriggerEnter", "Trigger", "Mover"), meet ? 1 : 0);
        EXPECT_EQ(count("CollisionEnter", "Solid", "Pusher"), meet ? 1 : 0);
        EXPECT_EQ(log.size(), meet ? 4u : 0u);
        for (Object* o : objects) h.scene().destroy(o);
        h.step(1);
    }
}

// A frozen (kinematic) monster, dormant on a layer that only the camera triggers meet,
// is reported by the activator that travels with the camera (a child of a moving object
// with no body).
TEST_F(PhysicsTest, FrozenKinematicObjectIsReportedByTriggerTravellingWithTheCamera) {
    const int cameraTrigger = Physics::layerByName("CameraTrigger");
    const int dead = Physics::layerByName("Dead");
    ASSERT_GE(cameraTrigger, 0);
    ASSERT_GE(dead, 0);
    Object* camera = h.scene().createObject("Camera");
    Object* activator = make("Activator", {.position = {4, 0}, .size = {1, 10}, .trigger = true, .layer = cameraTrigger, .parent = camera});
    activator->setTag("Activator");
    Object* monster = make("Monster", {.position = {12, 0}, .size = {1, 1}, .body = Body::Dynamic, .trigger = true, .layer = dead});
    bodyOf(monster)->setKinematic(true);  // frozen, as monsters start

    // The camera moves right by 0.1 a frame; the activator's right edge (4.5) meets the
    // monster's left edge (11.5) after 70 frames.
    int enteredAt = -1;
    for (int frame = 1; frame <= 100 && enteredAt < 0; ++frame) {
        camera->transform().translate({0.1f, 0, 0});
        h.step(1);
        if (count("TriggerEnter", "Monster", "Activator") > 0) enteredAt = frame;
    }
    ASSERT_GT(enteredAt, 0) << "never reported";
    EXPECT_GE(enteredAt, 69);
    EXPECT_LE(enteredAt, 71);
    EXPECT_EQ(count("TriggerEnter", "Activator", "Monster"), 1);
    auto it = std::find_if(log.begin(), log.end(), [](const Report& r) { return r.self == "Monster"; });
    EXPECT_EQ(it->tag, "Activator");
    // Frozen: not moved by gravity or by the meeting.
    EXPECT_EQ(monster->transform().position(), Vec3(12, 0, 0));
}

// Objects moved by their transforms (a kinematic body, or a collider with no body) are
// reported entering static triggers, like the player walking into coins.
TEST_F(PhysicsTest, TransformMovedObjectIsReportedEnteringStaticTrigger) {
    for (Body body : {Body::Kinematic, Body::None}) {
        SCOPED_TRACE(bodyName(body));
        log.clear();
        Object* coin = make("Coin", {.position = {3, 0}, .size = {0.5f, 0.5f}, .trigger = true});
        Object* player = make("Player", {.position = {0, 0}, .body = body});
        int enteredAt = -1;
        for (int frame = 1; frame <= 60; ++frame) {
            player->transform().translate({0.1f, 0, 0});
            h.step(1);
            if (enteredAt < 0 && count("TriggerEnter", "Coin", "Player") > 0) enteredAt = frame;
        }
        // Edges meet when the player is at 2.25: after 22 or 23 frames (0.02 of contact skin).
        EXPECT_GE(enteredAt, 21);
        EXPECT_LE(enteredAt, 23);
        EXPECT_EQ(count("TriggerEnter", "Player", "Coin"), 1);
        // Walked through and out on the other side.
        EXPECT_EQ(count("TriggerExit", "Coin", "Player"), 1);
        EXPECT_NEAR(player->transform().position().x, 6.0f, 1e-3);
        h.scene().destroy(coin);
        h.scene().destroy(player);
        h.step(1);
    }
}

TEST_F(PhysicsTest, KinematicSwitchKeepsVelocityAndReportsNothing) {
    make("Ground", {.position = {0, -0.5f}, .size = {100, 1}});
    make("Zone", {.position = {0, 1}, .size = {100, 4}, .trigger = true});
    Object* monster = make("Monster", {.position = {0, 0.5f}, .body = Body::Dynamic});
    h.step(30);  // settled on the ground, inside the zone
    auto* rb = bodyOf(monster);
    ASSERT_EQ(count("CollisionEnter", "Monster", "Ground"), 1);
    ASSERT_EQ(count("TriggerEnter", "Monster", "Zone"), 1);
    log.clear();

    rb->setVelocity({3, 0});
    rb->setKinematic(true);  // frozen: moves on at its velocity, no gravity
    EXPECT_EQ(rb->velocity(), Vec2(3, 0));
    float y = monster->transform().position().y;
    float x = monster->transform().position().x;
    h.step(30);
    EXPECT_NEAR(monster->transform().position().x, x + 30 * 3.0f / 60.0f, 1e-4);
    EXPECT_EQ(monster->transform().position().y, y);
    rb->setVelocity({-2, 0});
    rb->setKinematic(false);  // dynamic again, with the velocity it had
    EXPECT_EQ(rb->velocity(), Vec2(-2, 0));
    h.step(1);
    EXPECT_LT(monster->transform().position().x, x + 1.5f);
    h.step(30);
    EXPECT_TRUE(log.empty()) << log.front().kind << " " << log.front().self << " <- " << log.front().other;
}

}  // namespace
}  // namespace gemhop::testing
