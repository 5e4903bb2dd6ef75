// The single-instance bases: plain objects made on first use, and scene components
// that claim the instance as they are created and make, find or spawn it when asked.
#include "LogCapture.h"
#include "framework/PersistentSingleton.h"
#include "framework/Singleton.h"
#include "framework/SingletonBindAlive.h"
#include "framework/SingletonFreeAlive.h"
#include "framework/SingletonObject.h"
#include "framework/SingletonResource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Template.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace gemhop;
using gemhop::platform::LogType;
using gemhop::platform::Object;
using gemhop::platform::Scene;
using gemhop::testing::Harness;

namespace fwtest {

// Counts lifecycle calls of every component type below.
struct Calls {
    int awake = 0, onAwake = 0, enable = 0, start = 0;
};

class Counter : public Singleton<Counter> {
public:
    static inline int initializes = 0;
    void Initialize() override { ++initializes; }
};

class Shared : public SingletonObject<Shared> {
public:
    // Atomic because a faulty lock would let several threads construct at once, and the counts
    // must still be right to show it.
    static inline std::atomic<int> constructed = 0, created = 0;
    Shared() {
        ++constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // widen the window for a race
    }
    void OnCreated() override {
        ++created;
        EXPECT_EQ(&Instance(), this);  // the lock is re-entrant and the instance already set
    }
};

// Counts through OnAwake() and leaves awake() to the base, so adding the counters does not replace
// the base's own creation step. The counts are per component, which lets a test look at the kept
// copy alone.
template <class Base>
class Tracked : public Base {
public:
    Calls calls;
    void OnAwake() override { ++calls.onAwake; }
    void onEnable() override { ++calls.enable; }
    void start() override { ++calls.start; }
};

// Each type passes itself to its base, so each has a base class of its own and an instance
// separate from the others.
class Radio : public Tracked<SingletonMono<Radio>> {};
class Beacon : public Tracked<SingletonBind<Beacon>> {};
class Helper : public Tracked<SingletonFree<Helper>> {};
class Keeper : public Tracked<SingletonFreeAlive<Keeper>> {};
class Gadget : public Tracked<SingletonResource<Gadget>> {};
class Gizmo : public Tracked<SingletonResource<Gizmo>> {};
class Relay : public Tracked<SingletonBindAlive<Relay>> {};

class Service : public PersistentSingleton<Service> {
public:
    // Static, unlike calls, so that it can still be read after a duplicate has been freed.
    static inline int starts = 0;
    Calls calls;
    // This override hides the base's awake(), so it has to call it or the component would never
    // claim the instance. The count goes up first, so a rejected duplicate is counted too.
    void awake() override {
        ++calls.awake;
        PersistentSingleton<Service>::awake();
    }
    void onEnable() override { ++calls.enable; }
    void start() override {
        ++calls.start;
        ++starts;
    }
};

// Any other component, to see what happens to the rest of an object.
class Passenger : public platform::Component {
public:
    Calls calls;
    void awake() override { ++calls.awake; }
};

// The templates in the tests name these two types as text, so they are registered. Gizmo is not,
// because its template deliberately lacks it.
GEMHOP_COMPONENT(Gadget, platform::Component) {}
GEMHOP_COMPONENT(Passenger, platform::Component) {}

}  // namespace fwtest

namespace {

using namespace fwtest;

// The first check holds only if nothing earlier in the process has asked for Counter, so keep this
// its only user.
TEST(PlainSingleton, MadeAndInitializedOnceOnFirstUse) {
    EXPECT_FALSE(Counter::Initialized());
    Counter& a = Counter::Instance();
    Counter& b = Counter::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counter::initializes, 1);
    EXPECT_TRUE(Counter::Initialized());
}

// Eight threads spin until go is set, so that they reach Instance() close together while the
// constructor's 20 ms sleep keeps the first construction open. Each thread writes only its own
// element of seen, which is not resized, and the results are read after every join, so the vector
// needs no lock.
TEST(LockedSingleton, FirstUseFromManyThreadsMakesOneInstance) {
    std::atomic<bool> go = false;
    std::vector<Shared*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads run.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = &Shared::Instance();
        });
    go = true;
    for (auto& t : threads) t.join();
    for (Shared* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(Shared::constructed, 1);
    EXPECT_EQ(Shared::created, 1);
}

class SceneSingletonTest : public ::testing::Test {
protected:
    Harness h;
    // Declared after the harness, so it is destroyed first and never records what the harness logs
    // while it is built or torn down.
    LogCapture log;
};

// The duplicate is destroyed only at the end of the frame, so second and rider may be read until
// h.step() and not after it. Past that point the test uses just the kept component and the scene's
// roots.
TEST_F(SceneSingletonTest, ASecondCopyWarnsAndIsSwitchedOffAtOnceAndDestroyedAtTheEndOfTheFrame) {
    Object *first = nullptr, *second = nullptr;
    Passenger* rider = nullptr;
    h.buildScene("t", [&](Scene& s) {
        first = s.createObject("first");
        first->addComponent<Radio>();
        second = s.createObject("second");
        second->addComponent<Radio>();
        // Added after the Radio, so the Radio's rejection comes before this component's turn to be
        // created.
        rider = second->addComponent<Passenger>();
        s.createObject("child", second);
    });
    Radio* kept = first->getComponent<Radio>();
    EXPECT_EQ(Radio::instance.get(), kept);
    EXPECT_EQ(log.count(LogType::Warning, "[MonoSingleton] Class fwtest::Radio is initialized multiple times"), 1);

    // Inert at once: nothing else on it was created, searches no longer see it.
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(second->destroyed());
    EXPECT_EQ(rider->calls.awake, 0);
    EXPECT_EQ(h.find("second"), nullptr);
    EXPECT_EQ(h.scene().findObjectsOfType<Radio>(true).size(), 1u);

    h.step();
    // One root is left, so the duplicate went together with its child.
    EXPECT_EQ(h.scene().roots().size(), 1u);
    EXPECT_EQ(Radio::instance.get(), kept);
    EXPECT_EQ(kept->calls.onAwake, 1);
    EXPECT_EQ(kept->calls.start, 1);
}

// The new helper is not compared with the old pointer, since the freed address could be used
// again. The second "not found" message and the single Helper in the scene show that a new one was
// made.
TEST_F(SceneSingletonTest, DestroyingTheInstanceClearsItAndFreeMakesANewOneOnTheNextCall) {
    h.buildScene("t", [](Scene&) {});
    Helper* made = Helper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Helper");
    EXPECT_EQ(made->calls.onAwake, 1);
    EXPECT_TRUE(Helper::Initialized());
    EXPECT_EQ(Helper::Instance(), made);
    EXPECT_EQ(log.count(LogType::Info, "[Singleton] Class fwtest::Helper not found! Create empty instance"), 1);

    h.scene().destroy(&made->object());
    h.step();
    EXPECT_FALSE(Helper::Initialized());
    Helper* again = Helper::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(h.scene().findObjectsOfType<Helper>().size(), 1u);
    EXPECT_EQ(log.count(LogType::Info, "[Singleton] Class fwtest::Helper not found! Create empty instance"), 2);
}

// An instance placed in the scene must be returned without the message that goes with making one.
TEST_F(SceneSingletonTest, FreeFindsOneAlreadyInTheScene) {
    Helper* placed = nullptr;
    h.buildScene("t", [&](Scene& s) { placed = s.createObject("placed")->addComponent<Helper>(); });
    EXPECT_EQ(Helper::Instance(), placed);
    EXPECT_FALSE(log.contains("not found"));
}

// Two calls give two errors, so a failed lookup is neither remembered nor silenced. A component
// added afterwards is returned by the next call, with no step or scene load between.
TEST_F(SceneSingletonTest, BindWithoutAnInstanceInTheSceneErrsOnEveryCall) {
    h.buildScene("t", [](Scene&) {});
    EXPECT_EQ(Beacon::Instance(), nullptr);
    EXPECT_EQ(Beacon::Instance(), nullptr);
    EXPECT_EQ(log.count(LogType::Error, "[Singleton] Class fwtest::Beacon must be added to scene before run!"), 2);

    Beacon* placed = h.scene().createObject("beacon")->addComponent<Beacon>();
    EXPECT_EQ(Beacon::Instance(), placed);
}

// The first request comes before any template is added and fails; the later one succeeds, so the
// failure is not cached. The object's name and position come from the template, where {2, 3}
// becomes (2, 3, 0).
TEST_F(SceneSingletonTest, ResourceSpawnsItsTemplateOrSaysWhatIsWrong) {
    h.buildScene("t", [](Scene&) {});
    EXPECT_EQ(Gadget::ResourcePath(), "Prefabs/Gadget/Gadget");
    EXPECT_EQ(Gadget::Instance(), nullptr);
    EXPECT_EQ(log.count(LogType::Error, "[Gadget] Wrong resources path: Prefabs/Gadget/Gadget!"), 1);

    auto& assets = h.engine().assets();
    assets.add("Gadget", std::make_unique<platform::Template>(platform::Template{
                             "Gadget", "test",
                             {{"name", "GadgetRig"}, {"position", {2, 3}}, {"components", {{{"type", "Gadget"}}}}}}));
    // This template can be spawned but holds only a Passenger, which leads to the second kind of
    // error: object made, component missing.
    assets.add("Gizmo", std::make_unique<platform::Template>(platform::Template{
                            "Gizmo", "test", {{"name", "GizmoRig"}, {"components", {{{"type", "Passenger"}}}}}}));

    Gadget* gadget = Gadget::Instance();
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(gadget->object().name(), "GadgetRig");
    EXPECT_EQ(gadget->transform().position(), (platform::Vec3{2, 3, 0}));
    EXPECT_EQ(gadget->calls.onAwake, 1);
    EXPECT_EQ(Gadget::Instance(), gadget);

    EXPECT_EQ(Gizmo::Instance(), nullptr);
    EXPECT_EQ(log.count(LogType::Error, "[Gizmo] Component not found in object: Prefabs/Gizmo/Gizmo!"), 1);
    EXPECT_NE(h.find("GizmoRig"), nullptr);  // the copy stays
}

// HasInstance() only asks, so Keeper is still absent after it, and Instance() then makes one. The
// two relays have different object names so that the last checks can tell which one was dropped.
TEST_F(SceneSingletonTest, AliveInstancesSurviveSceneLoadsAndALaterCopyIsDropped) {
    h.buildScene("a", [](Scene& s) { s.createObject("relay")->addComponent<Relay>(); });
    EXPECT_FALSE(Keeper::HasInstance());
    Keeper* keeper = Keeper::Instance();
    EXPECT_TRUE(Keeper::HasInstance());
    Relay* relay = Relay::Instance();
    ASSERT_NE(relay, nullptr);

    h.buildScene("b", [](Scene& s) { s.createObject("relay again")->addComponent<Relay>(); });
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(Relay::Instance(), relay);
    EXPECT_EQ(log.count(LogType::Warning, "[MonoSingleton] Class fwtest::Relay is initialized multiple times"), 1);
    h.step();
    EXPECT_EQ(h.find("relay again"), nullptr);
    EXPECT_NE(h.find("relay"), nullptr);
    EXPECT_NE(h.find("Keeper"), nullptr);
}

// Here the object of the duplicate stays and just the component goes, unlike the Radio case, where
// the whole object is destroyed.
TEST_F(SceneSingletonTest, PersistentSingletonLosesOnlyTheDuplicateComponent) {
    Service* first = nullptr;
    h.buildScene("a", [&](Scene& s) { first = s.createObject("ads")->addComponent<Service>(); });
    EXPECT_EQ(Service::Instance(), first);

    Object* other = nullptr;
    Service* duplicate = nullptr;
    h.buildScene("b", [&](Scene& s) {
        other = s.createObject("ads of scene b");
        duplicate = other->addComponent<Service>();
        other->addComponent<Passenger>();
    });
    EXPECT_EQ(Service::Instance(), first);
    // Read before h.step(), while the duplicate still exists: it was awakened once but never
    // enabled.
    EXPECT_EQ(duplicate->calls.awake, 1);
    EXPECT_EQ(duplicate->calls.enable, 0);
    EXPECT_EQ(other->getComponent<Service>(), nullptr);
    // Reset just before the first step, in which start() runs. A total of 1 together with
    // first->calls.start of 1 proves that the duplicate never started, without touching its freed
    // memory.
    Service::starts = 0;
    h.step();  // the duplicate is freed at the end of this frame
    EXPECT_EQ(Service::starts, 1);
    EXPECT_EQ(first->calls.start, 1);
    ASSERT_EQ(h.find("ads of scene b"), other);
    // Only the Passenger is left on the object.
    EXPECT_EQ(other->components().size(), 1u);
    EXPECT_NE(other->getComponent<Passenger>(), nullptr);
}

// Unlike Helper, whose object is named after its type, the object made here has an empty name. It
// carries the flag that keeps it across loads, and the second scene confirms that it survives.
TEST_F(SceneSingletonTest, PersistentSingletonMakesAnUnnamedKeptObjectWhenNoneExists) {
    h.buildScene("a", [](Scene&) {});
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "");
    EXPECT_TRUE(made->object().keptAcrossLoads());
    h.buildScene("b", [](Scene&) {});
    EXPECT_EQ(Service::Instance(), made);
}

// No harness is built, so there is no scene to search or create in, and both kinds must return
// null instead of failing.
TEST(SceneSingletonWithoutEngine, AskingForAnInstanceWithNoSceneGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Helper::Instance(), nullptr);
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(log.contains("no scene is running"));
}

}  // namespace
