// The object pool: copies named in order, reuse of inactive copies, destroyed copies
// skipped, despawning twice, and objects no pool made.
#include "LogCapture.h"
#include "framework/SimplePool.h"
#include "platform/core/Reflection.h"
#include "platform/core/Template.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gemhop;
using gemhop::platform::LogType;
using gemhop::platform::Object;
using gemhop::platform::Scene;
using gemhop::platform::Template;
using gemhop::platform::Vec3;
using gemhop::testing::Harness;

namespace fwtest {

// Hands its object back to the pool whenever it is switched off, as level objects do.
class GivesBackWhenOff : public platform::Component {
public:
    static inline int despawnCalls = 0;
    void onDisable() override {
        ++despawnCalls;
        SimplePool::Despawn(&object());
    }
};

GEMHOP_COMPONENT(GivesBackWhenOff, platform::Component) {}

}  // namespace fwtest

namespace {

class SimplePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimplePool::ClearPool();
        fwtest::GivesBackWhenOff::despawnCalls = 0;
        h.buildScene("t", [](Scene&) {});
        coin = h.engine().assets().add(
            "Coin", std::make_unique<Template>(Template{
                        "Coin", "test", {{"name", "Coin"}, {"components", {{{"type", "GivesBackWhenOff"}}}}}}));
    }
    void TearDown() override { SimplePool::ClearPool(); }

    std::vector<std::string> spawnNames(int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(SimplePool::Spawn(coin)->name());
        return names;
    }

    Harness h;
    Template* coin = nullptr;
};

TEST_F(SimplePoolTest, CopiesAreNamedInOrderAndInactiveOnesAreReused) {
    EXPECT_EQ(spawnNames(3), (std::vector<std::string>{"Coin (1)", "Coin (2)", "Coin (3)"}));
    Object* second = h.find("Coin (2)");
    SimplePool::Despawn(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);

    Object* again = SimplePool::Spawn(coin, Vec3{4, 5, 0}, 90);
    EXPECT_EQ(again, second);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->name(), "Coin (2)");
    EXPECT_EQ(again->transform().position(), (Vec3{4, 5, 0}));
    EXPECT_FLOAT_EQ(again->transform().rotation(), 90);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
    EXPECT_EQ(spawnNames(1), (std::vector<std::string>{"Coin (4)"}));
}

TEST_F(SimplePoolTest, CopiesDestroyedWhileStackedAreSkipped) {
    Object* a = SimplePool::Spawn(coin);
    Object* b = SimplePool::Spawn(coin);
    Object* c = SimplePool::Spawn(coin);
    for (Object* o : {a, b, c}) SimplePool::Despawn(o);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 3);
    h.scene().destroy(b);
    h.scene().destroy(c);
    h.step();                   // b and c are gone
    h.scene().destroy(a);       // a is on its way out (end of this frame)
    Object* fresh = SimplePool::Spawn(coin);
    EXPECT_EQ(fresh->name(), "Coin (4)");
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

TEST_F(SimplePoolTest, DespawningTwiceStacksTheObjectOnce) {
    Object* a = SimplePool::Spawn(coin);
    // Switching it off makes its component hand it back again; that inner call finds
    // it inactive and does nothing.
    SimplePool::Despawn(a);
    EXPECT_EQ(fwtest::GivesBackWhenOff::despawnCalls, 1);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
    SimplePool::Despawn(a);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);

    Object* first = SimplePool::Spawn(coin);
    Object* second = SimplePool::Spawn(coin);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);  // never handed out twice
}

TEST_F(SimplePoolTest, ACopySwitchedOnByOtherCodeIsNotHandedOutAgain) {
    Object* a = SimplePool::Spawn(coin);
    SimplePool::Despawn(a);
    a->setActive(true);  // someone else puts it back to use
    SimplePool::Despawn(a);
    Object* first = SimplePool::Spawn(coin);
    a->setActive(true);
    Object* second = SimplePool::Spawn(coin);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(SimplePoolTest, AnObjectNoPoolMadeIsDestroyed) {
    fwtest::LogCapture log;
    Object* stray = h.scene().createObject("stray");
    SimplePool::Despawn(stray);
    EXPECT_EQ(log.count(LogType::Info, "Object 'stray' wasn't spawned from a pool. Destroying it instead."), 1);
    EXPECT_TRUE(stray->destroyed());

    // Also one made from the same template, but not by the pool.
    SimplePool::Spawn(coin);
    Object* lookalike = h.scene().instantiate(*coin, Vec3{});
    SimplePool::Despawn(lookalike);
    EXPECT_TRUE(lookalike->destroyed());
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

TEST_F(SimplePoolTest, PreloadFillsTheStackUnderTheGivenParent) {
    Object* holder = h.scene().createObject("holder");
    SimplePool::Preload(coin, 2, holder);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 2);
    ASSERT_EQ(holder->children().size(), 2u);
    for (auto& child : holder->children()) EXPECT_FALSE(child->activeSelf());
    // The last one put back is the first taken.
    EXPECT_EQ(SimplePool::Spawn(coin)->name(), "Coin (2)");

    EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
    Template other{"Other", "test", {{"name", "Other"}}};
    EXPECT_EQ(SimplePool::GetStackCount(&other), 0);
    SimplePool::Init(&other, 5);
    EXPECT_EQ(SimplePool::GetStackCount(&other), 0);  // a pool, but no copies made
}

}  // namespace
