// Lifecycle order, activation rules, deferred destroy and weak references.
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Checks when the engine calls each component hook, by letting recorder components append
// "label.hook" strings to one global list that tests compare with an expected sequence. A test
// builds a scene through the harness, steps whole frames and reads the list, often clearing it
// first to look at a single phase. The label comes from a second global that is read while a
// recorder is constructed, so it has to be set before addComponent. Other tests follow the same
// objects through activation, destruction, transforms and searches.
std::vector<std::string> gEvents;
// Not reset between tests, so a recorder added without setting it takes whatever label was used
// last.
std::string gNextLabel = "r";  // labels a recorder before its awake runs

class Recorder : public Component {
public:
    // Read once, at construction. Setting the global after addComponent returns would be too late,
    // because on an active object awake and enable have been logged by then.
    std::string label = gNextLabel;
    void awake() override { gEvents.push_back(label + ".awake"); }
    void onEnable() override { gEvents.push_back(label + ".enable"); }
    void start() override { gEvents.push_back(label + ".start"); }
    void update() override { gEvents.push_back(label + ".update"); ++updates; }
    void lateUpdate() override { gEvents.push_back(label + ".late"); }
    void onDisable() override { gEvents.push_back(label + ".disable"); }
    void onDestroy() override { gEvents.push_back(label + ".destroy"); }
    // Kept apart from the event list, so the count survives gEvents.clear().
    int updates = 0;
};

GEMHOP_COMPONENT(Recorder, Component) { t.field("label", &Recorder::label); }

// Spawns a child object during its first update.
class Spawner : public Component {
public:
    void update() override {
        if (done) return;
        // Set before the spawn, so later frames add nothing and the test sees exactly one spawned
        // recorder.
        done = true;
        Object* o = object().scene().createObject("spawned");
        gNextLabel = "s";
        o->addComponent<Recorder>();
        // Logged after addComponent returns; events that stand before this entry ran inside the
        // call, not later in the frame.
        gEvents.push_back("spawn-returned");
    }
    bool done = false;
};

// Makes an object in its late update and destroys it in the same frame, before its start.
class ShortLived : public Component {
public:
    void lateUpdate() override {
        if (done) return;
        done = true;
        Object* o = object().scene().createObject("short");
        gNextLabel = "short";
        o->addComponent<Recorder>();
        // The recorder has already had its awake by now, but its start would come in the next
        // frame, and the deferred destroy at the end of this frame gets there first.
        object().scene().destroy(o);
    }
    bool done = false;
};

// Sets the label first because the recorder copies it during addComponent.
Recorder* addRecorder(Object* o, const std::string& label) {
    gNextLabel = label;
    return o->addComponent<Recorder>();
}

class LifecycleTest : public ::testing::Test {
protected:
    // The list is a global that outlives each test, while the harness is a new fixture member
    // every time.
    void SetUp() override { gEvents.clear(); }
    Harness h;
};

TEST_F(LifecycleTest, SceneLoadCallsAwakeAndEnableBackToBackThenStartBeforeFirstUpdate) {
    h.buildScene("t", [](Scene& s) {
        Object* a = s.createObject("a");
        addRecorder(a, "a1");
        addRecorder(a, "a2");
        Object* b = s.createObject("b");
        addRecorder(b, "b");
    });
    // The exact comparison also shows that loading alone runs no start.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a1.awake", "a1.enable", "a2.awake", "a2.enable", "b.awake",
                                                 "b.enable"}));
    gEvents.clear();
    h.step();
    // The phases run across the whole scene: all starts, then all updates, then all late updates,
    // and not object by object.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a1.start", "a2.start", "b.start", "a1.update", "a2.update",
                                                 "b.update", "a1.late", "a2.late", "b.late"}));
}

class FindsInAwake : public Component {
public:
    Object* found = nullptr;
    // Looks for a sibling that comes later in the list of roots, so it succeeds only if that
    // sibling is in the scene before this awake runs.
    void awake() override { found = object().scene().find("later"); }
};

TEST_F(LifecycleTest, ObjectsLoadedTogetherFindEachOtherWhileBeingCreated) {
    FindsInAwake* finder = nullptr;
    h.engine().scenes().registerBuilder("t", [&](Scene& s) {
        std::vector<std::unique_ptr<Object>> roots;
        // Detached objects stay outside the scene until adopt hands both over together. With
        // createObject, "first" would be awake before "later" existed.
        roots.push_back(s.makeDetached("first"));
        roots.push_back(s.makeDetached("later"));
        finder = static_cast<FindsInAwake*>(roots[0]->addComponent(std::make_unique<FindsInAwake>()));
        addRecorder(roots[1].get(), "later");
        s.adopt(std::move(roots));
    });
    h.engine().scenes().loadNow("t");
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->found, h.find("later"));
    // FindsInAwake logs nothing, so only the two events of the recorder on "later" appear.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"later.awake", "later.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    Object* o = nullptr;
    h.buildScene("t", [&](Scene& s) {
        Object* parent = s.createObject("parent");
        // Must come before the child gets its recorder; under an active parent the awake would be
        // logged at once.
        parent->setActive(false);
        o = s.createObject("child", parent);
        addRecorder(o, "c");
    });
    h.step(3);
    EXPECT_TRUE(gEvents.empty());
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());

    // Awake and enable run inside setActive, so they can be checked without stepping a frame.
    o->parent()->setActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.awake", "c.enable"}));
    h.step();
    // The list was not cleared, so entries 0 and 1 are the awake and enable from the activation.
    EXPECT_EQ(gEvents[2], "c.start");
    EXPECT_EQ(gEvents[3], "c.update");
}

TEST_F(LifecycleTest, ActivatingChildUnderInactiveParentOnlyStoresOwnFlag) {
    Object* child = nullptr;
    h.buildScene("t", [&](Scene& s) {
        Object* parent = s.createObject("parent");
        child = s.createObject("child", parent);
        // Switched off before the recorder is added, so no hook has run when the parent is
        // switched off in turn. The empty list at the end depends on this order.
        child->setActive(false);
        addRecorder(child, "c");
        parent->setActive(false);
    });
    child->setActive(true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(LifecycleTest, DeactivationStopsUpdatesAndReactivationCallsEnableAgain) {
    Object* o = nullptr;
    Recorder* r = nullptr;
    h.buildScene("t", [&](Scene& s) {
        o = s.createObject("o");
        r = addRecorder(o, "r");
    });
    h.step(2);
    EXPECT_EQ(r->updates, 2);
    // Drops the one "r.start" from the first frame, so the count of zero at the end means that
    // reactivation did not start the component a second time.
    gEvents.clear();
    o->setActive(false);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.disable"}));
    h.step(3);
    EXPECT_EQ(r->updates, 2);
    o->setActive(true);
    EXPECT_EQ(gEvents.back(), "r.enable");  // not awake again
    h.step();
    EXPECT_EQ(r->updates, 3);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.start"), 0);  // start ran once, before
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
    Recorder *a = nullptr, *b = nullptr;
    h.buildScene("t", [&](Scene& s) {
        Object* o = s.createObject("o");
        a = addRecorder(o, "a");
        b = addRecorder(o, "b");
    });
    h.step();
    // The disable hook runs inside this call, before any further frame.
    a->setEnabled(false);
    EXPECT_EQ(gEvents.back(), "a.disable");
    h.step(2);
    EXPECT_EQ(a->updates, 1);
    // One frame before the disabling plus two after it gives 3, while the component "a" on the
    // same object stays at 1.
    EXPECT_EQ(b->updates, 3);
    a->setEnabled(true);
    h.step();
    EXPECT_EQ(a->updates, 2);
}

TEST_F(LifecycleTest, ObjectSpawnedDuringUpdateIsCreatedInsideTheCallAndStartsBeforeItsFirstUpdate) {
    h.buildScene("t", [&](Scene& s) { s.createObject("spawner")->addComponent<Spawner>(); });
    // The late update phase still follows in this frame, yet the new recorder gets no call from
    // it.
    h.step();
    // created and active inside the spawn call; no per-frame call before its start
    EXPECT_EQ(gEvents, (std::vector<std::string>{"s.awake", "s.enable", "spawn-returned"}));
    gEvents.clear();
    h.step();
    // A second "spawn-returned" would break this exact match, so it also confirms that the spawner
    // acted once.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"s.start", "s.update", "s.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndReferencesReadEmptyAfter) {
    Object* o = nullptr;
    Recorder* r = nullptr;
    h.buildScene("t", [&](Scene& s) {
        o = s.createObject("o");
        r = addRecorder(o, "r");
        addRecorder(s.createObject("child", o), "child");
    });
    h.step();
    // Taken before the destroy, as the raw pointers must not be used once the next step has
    // removed the object; after that only the references are read.
    Ref<Object> ref(o);
    Ref<Recorder> cref(r);
    h.scene().destroy(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(o->destroyed());
    EXPECT_EQ(h.find("o"), nullptr);  // but no longer found
    gEvents.clear();
    h.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    // no update after destroy; became inactive, then destroyed, for the object and its child
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.disable", "child.disable", "r.destroy", "child.destroy"}));
}

TEST_F(LifecycleTest, ComponentsGoneBeforeTheirStartNeverStart) {
    // A scene replaced before its first frame, and an object gone in the frame it was made.
    h.buildScene("old", [](Scene& s) {
        for (const char* name : {"old1", "old2", "old3"}) addRecorder(s.createObject(name), name);
    });
    h.buildScene("new", [](Scene& s) {
        s.createObject("maker")->addComponent<ShortLived>();
        // An ordinary recorder as a control: its start shows that the filter below does collect
        // starts.
        addRecorder(s.createObject("b"), "b");
    });
    gEvents.clear();
    h.step(3);
    std::vector<std::string> starts;
    for (const std::string& e : gEvents)
        if (e.ends_with(".start")) starts.push_back(e);
    EXPECT_EQ(starts, (std::vector<std::string>{"b.start"}));
    // Proves the short-lived recorder was really made and destroyed; without this, the missing
    // "short.start" would also fit a spawn that never happened.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "short.destroy"), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyThatComponent) {
    Object* o = nullptr;
    Recorder *a = nullptr, *b = nullptr;
    h.buildScene("t", [&](Scene& s) {
        o = s.createObject("o");
        a = addRecorder(o, "a");
        b = addRecorder(o, "b");
    });
    Ref<Recorder> ra(a);
    h.scene().destroy(a);
    h.step();
    EXPECT_FALSE(ra);
    // With "a" gone, the search by type on the object falls through to the next recorder, which
    // must still be alive.
    EXPECT_EQ(o->getComponent<Recorder>(), b);
    EXPECT_EQ(b->updates, 1);
}

TEST_F(LifecycleTest, WorldAndLocalTransformsFollowTheParent) {
    Object *parent = nullptr, *child = nullptr;
    h.buildScene("t", [&](Scene& s) {
        parent = s.createObject("p");
        child = s.createObject("c", parent);
    });
    parent->transform().setPosition({10, 5, 0});
    child->transform().setLocalPosition({1, 2, 0});
    EXPECT_EQ(child->transform().position(), (Vec3{11, 7, 0}));
    parent->transform().setLocalScale({-1, 1, 1});  // mirrored
    // The parent's scale applies to the child's offset: 10 + (-1 * 1) = 9 in x, 5 + 2 = 7 in y.
    EXPECT_EQ(child->transform().position(), (Vec3{9, 7, 0}));
    child->transform().setPosition({0, 0, 0});
    // Setting a world position solves for the local one through the mirrored parent: (0 - 10) / -1
    // = 10 in x, (0 - 5) / 1 = -5 in y.
    EXPECT_EQ(child->transform().localPosition(), (Vec3{10, -5, 0}));

    // re-parenting keeps the world position
    Object* other = h.scene().createObject("other");
    other->transform().setPosition({3, 3, 0});
    // Read before re-parenting, to show that the version changes even though the world position
    // stays the same.
    unsigned before = child->transform().version();
    child->setParent(other);
    EXPECT_EQ(child->transform().position(), (Vec3{0, 0, 0}));
    // The new parent is at (3, 3) and unscaled, so staying at the world origin takes a local
    // offset of 0 - 3 = -3 on both axes.
    EXPECT_EQ(child->transform().localPosition(), (Vec3{-3, -3, 0}));
    EXPECT_NE(child->transform().version(), before);
    EXPECT_EQ(other->findChild("c"), child);
}

TEST_F(LifecycleTest, FindsByTypeNameTagAndChild) {
    h.buildScene("t", [&](Scene& s) {
        Object* a = s.createObject("LevelManager");
        a->setTag("Manager");
        addRecorder(a, "a");
        Object* cam = s.createObject("Camera");
        Object* act = s.createObject("Activator", cam);
        act->setTag("Activator");
        Object* hidden = s.createObject("Hidden");
        addRecorder(hidden, "hidden");
        hidden->setActive(false);
    });
    EXPECT_EQ(h.find("LevelManager")->tag(), "Manager");
    // A path with a slash steps from parent to child, and the next check shows that the bare name
    // finds the nested object as well.
    EXPECT_EQ(h.find("Camera/Activator"), h.scene().findWithTag("Activator"));
    EXPECT_EQ(h.find("Activator"), h.find("Camera")->findChild("Activator"));
    EXPECT_EQ(h.find("Hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(h.scene().findObjectsOfType<Recorder>().size(), 1u);
    // Passing true adds the recorder on the inactive "Hidden" object to the one on "LevelManager".
    EXPECT_EQ(h.scene().findObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(h.scene().findAllWithTag("Activator").size(), 1u);
}

// The remembered lookup answers as a fresh search would, through additions,
// activations and destruction.
TEST_F(LifecycleTest, OneOfTypeIsRememberedButFollowsTheScene) {
    Object* holder = nullptr;
    h.buildScene("t", [&](Scene& s) {
        holder = s.createObject("holder");
        holder->setActive(false);
    });
    Scene& s = h.scene();
    // Asks once while there is nothing to find, so a remembered "none" would show up as a wrong
    // answer after the next line.
    EXPECT_EQ(s.findOneOfType<Recorder>(true), nullptr);
    Recorder* first = addRecorder(holder, "first");  // added after a miss
    EXPECT_EQ(s.findOneOfType<Recorder>(true), first);
    EXPECT_EQ(s.findOneOfType<Recorder>(), nullptr);  // inactive, and inactive ones not wanted
    holder->setActive(true);
    EXPECT_EQ(s.findOneOfType<Recorder>(), first);
    holder->setActive(false);
    EXPECT_EQ(s.findOneOfType<Recorder>(), nullptr);
    // Nothing changed in the scene since the previous query but the flag, so an answer remembered
    // for one flag must not serve the other.
    EXPECT_EQ(s.findOneOfType<Recorder>(true), first);

    Recorder* second = addRecorder(s.createObject("other"), "second");
    // The holder exists until the frame ends, but the search must pass over it at once.
    s.destroy(holder);
    EXPECT_EQ(s.findOneOfType<Recorder>(true), second);  // the first is going
    h.step(1);
    // Repeated after the step because the first recorder is now gone, and a pointer to it must not
    // be handed out.
    EXPECT_EQ(s.findOneOfType<Recorder>(true), second);
    EXPECT_EQ(s.findOneOfType<Recorder>(), second);
}

}  // namespace
