// Scene loads at the end of the frame, the build list, objects kept across loads.
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Drives scene changes through a Harness and checks when they happen and what outlives them.
// LoadsOnUpdate asks for a load from inside update(), so a test can tell the rest of that frame
// from what follows the swap; Counter sits in the new scene and records which callbacks have
// reached it. A scene's builder has to be registered before the step that loads it. A requested
// load is carried out within h.step(), so checks placed after that call see the new scene.
class LoadsOnUpdate : public Component {
public:
    std::string target;
    int updatesAfterRequest = 0;
    bool requested = false;
    void update() override {
        if (requested) ++updatesAfterRequest;
        // The flag makes this a single request, and an empty target keeps the component idle until
        // the test names a scene.
        if (!requested && !target.empty()) {
            object().scene().engine().scenes().load(target);
            requested = true;
        }
    }
    void lateUpdate() override {
        // A request made in update() already counts in the same frame, so one step gives 1 if
        // lateUpdate still ran.
        if (requested) ++lateAfterRequest;
    }
    int lateAfterRequest = 0;
};

class Counter : public Component {
public:
    void start() override { ++starts; }
    int starts = 0;
    bool sawLoaded = false;
    void onSceneLoaded() override { sawLoaded = true; }
};

TEST(SceneLoad, BuildListIsMenuMapThenLevels) {
    auto& l = SceneManager::buildList();
    // 0A and 0B take positions 0 and 1, so level n sits at n + 1: level 17 at 18 and level 100 at
    // 101, which makes 102 entries.
    ASSERT_EQ(l.size(), 102u);
    EXPECT_EQ(l[0], "0A");
    EXPECT_EQ(l[1], "0B");
    EXPECT_EQ(l[2], "1");
    EXPECT_EQ(l[101], "100");
    EXPECT_EQ(SceneManager::buildIndexOf("17"), 18);
    EXPECT_EQ(SceneManager::buildIndexOf("demo"), -1);
}

TEST(SceneLoad, LoadTakesEffectAtTheEndOfTheFrameAndKeepsKeptRoots) {
    Harness h;
    LoadsOnUpdate* loader = nullptr;
    // A Ref reads as false once its object is gone, so these can be tested after the load, when a
    // raw pointer to a destroyed object must not be used.
    Ref<Object> kept, kept_child, plain;
    h.engine().scenes().registerBuilder("5", [](Scene& s) { s.createObject("fresh")->addComponent<Counter>(); });
    h.buildScene("4", [&](Scene& s) {
        Object* a = s.createObject("a");
        loader = a->addComponent<LoadsOnUpdate>();
        plain = a;
        Object* k = s.createObject("kept");
        kept_child = s.createObject("kid", k);
        s.keepAcrossLoads(kept_child.get());  // a child: its root is kept
        kept = k;
    });
    EXPECT_EQ(h.engine().scenes().activeName(), "4");
    EXPECT_EQ(h.engine().scenes().activeIndex(), 5);
    std::string loadedName;
    // -2 is neither a build position nor the -1 given for a name outside the list, so a listener
    // that was not called shows up.
    int loadedIndex = -2;
    h.engine().scenes().addLoadedListener([&](const std::string& n, int i) {
        loadedName = n;
        loadedIndex = i;
    });

    loader->target = "5";
    h.step();
    // the whole frame ran with the old objects, then the new scene replaced them
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept_child);
    EXPECT_EQ(loadedName, "5");
    EXPECT_EQ(loadedIndex, 6);
    EXPECT_EQ(h.engine().scenes().activeName(), "5");
    auto* counter = h.get<Counter>("fresh");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->sawLoaded);
    EXPECT_EQ(counter->starts, 0);  // before-first-frame comes after the notification
    h.step();
    EXPECT_EQ(counter->starts, 1);
}

TEST(SceneLoad, LateUpdateOfTheRequestingFrameStillRuns) {
    Harness h;
    h.engine().scenes().registerBuilder("2", [](Scene& s) { s.createObject("x"); });
    LoadsOnUpdate* loader = nullptr;
    h.buildScene("1", [&](Scene& s) {
        loader = s.createObject("a")->addComponent<LoadsOnUpdate>();
        // Keeping the loader's object lets its counter be read after scene 1 has been replaced.
        s.keepAcrossLoads(&loader->object());
        loader->target = "2";
    });
    h.step();
    EXPECT_EQ(loader->lateAfterRequest, 1);
    EXPECT_NE(h.find("x"), nullptr);
}

TEST(SceneLoad, LoadByBuildPositionAndUnknownScenes) {
    Harness h;
    h.engine().scenes().registerBuilder("0B", [](Scene& s) { s.createObject("map"); });
    h.buildScene("0A", [](Scene& s) { s.createObject("menu"); });
    // Position 1 in the build list is 0B, so the number leads to the builder registered under that
    // name.
    h.engine().scenes().load(1);
    h.step();
    EXPECT_EQ(h.engine().scenes().activeName(), "0B");
    EXPECT_NE(h.find("map"), nullptr);

    // an unknown scene leaves the running one in place
    h.engine().scenes().load("no-such-scene");
    h.step();
    EXPECT_EQ(h.engine().scenes().activeName(), "0B");
    EXPECT_NE(h.find("map"), nullptr);
}

}  // namespace
