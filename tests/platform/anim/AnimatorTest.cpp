/*
 * Runs Animators inside a test engine and checks what they do frame by frame. A test parses a JSON
 * description into a controller, puts an Animator playing it on an object, then sets parameters or
 * calls play() and steps the harness. Such requests take effect in a later update, so a step
 * stands between an action and the check of its state. Results are read from the Animator, from an
 * EventProbe that records the calls and alpha it receives, and from a captured log for warnings.
 * Expected values are counted in frames of 1/60 s, so a different harness step would shift nearly
 * all of them.
 */
#include "platform/anim/Animator.h"

#include "AnimTestKit.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gemhop::platform {
namespace {

using json = nlohmann::json;
using animtest::EventProbe;
using animtest::LogCapture;
using animtest::SecondAlpha;

// The time one harness step adds while the time scale is 1.
constexpr float kFrame = 1.0f / 60.0f;

// One object "Thing" with an event probe and an Animator playing the given controller.
class AnimatorTest : public ::testing::Test {
protected:
    // Registers the controller with the engine's assets under the given name. Sprites named in the
    // description have to be added before this call.
    AnimatorController* controller(const json& description, const std::string& name = "test") {
        return animtest::addController(h.engine(), name, description);
    }

    // Switches the object off before the Animator is added when active is false, so that the
    // Animator has never been active. The controller is read before the scene is built.
    void make(const json& description, bool active = true) {
        AnimatorController* c = controller(description);
        h.buildScene("s", [&](Scene& s) {
            thing = s.createObject("Thing");
            if (!active) thing->setActive(false);
            probe = thing->addComponent<EventProbe>();
            anim = thing->addComponent<Animator>();
            anim->setController(c);
        });
    }

    // The sprites carry a name and no picture, which is enough to be found by the controller and
    // told apart in a check.
    void addSprites(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto sprite = std::make_unique<Sprite>();
            sprite->name = name;
            h.engine().assets().add<Sprite>(name, std::move(sprite));
        }
    }

    // Returns the frames on which TakeInt was called with this number. The operation is tested
    // first because std::get<int> would throw on a call that carries another type.
    std::vector<int> framesOfArgument(int argument) const {
        std::vector<int> out;
        for (auto& c : probe->calls)
            if (c.operation == "TakeInt" && std::get<int>(c.argument) == argument) out.push_back(c.frame);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the log exists before the
    // harness starts and is still there when it shuts down.
    LogCapture log;
    gemhop::testing::Harness h;
    // These point into the harness scene and are set by make() or by a test that builds its own
    // scene. Tests that build their own may leave probe null.
    Object* thing = nullptr;
    EventProbe* probe = nullptr;
    Animator* anim = nullptr;
};

// Here the argument of an event is the frame it is due on. The time 0.116667 is 7/60 rounded up,
// slightly past what frame 7 reaches, and it still has to fire on frame 7. Exact comparison would
// move it to frame 8.
TEST_F(AnimatorTest, EventsFireOnceOnTheFrameThatCrossesTheirTime) {
    // Frame n of the run reaches n/60 s of the entry state.
    make(json::parse(R"({"states": {"a": {"length": 1, "events": [
        {"time": 0, "operation": "TakeInt", "argument": 0},
        {"time": 0.116667, "operation": "TakeInt", "argument": 7},
        {"time": 0.5, "operation": "TakeInt", "argument": 30},
        {"time": "end", "operation": "TakeInt", "argument": 60}]}}})"));
    // 150 frames are 2.5 s, well beyond the length of 1 s, so an event that fired again after the
    // end would show up.
    h.step(150);
    for (int frame : {0, 7, 30, 60}) {
        SCOPED_TRACE(frame);
        // The first update is frame 1, so the event at time 0 is due there: max(0, 1) = 1.
        EXPECT_EQ(framesOfArgument(frame), std::vector<int>{std::max(frame, 1)});
    }
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_TRUE(anim->isInState("a"));
}

// A loop of 0.25 s is 15 frames. The event at 0.1 s falls on frame 6 and then 15 frames later each
// time. The frame that ends a loop also starts the next one, so the start and end events share
// frames 15, 30, 45 and 60.
TEST_F(AnimatorTest, EventsInALoopingStateFireEveryLoop) {
    make(json::parse(R"({"states": {"spin": {"length": 0.25, "loop": true, "events": [
        {"time": 0, "operation": "TakeInt", "argument": 0},
        {"time": 0.1, "operation": "TakeInt", "argument": 1},
        {"time": "end", "operation": "TakeInt", "argument": 2}]}}})"));
    h.step(60);
    EXPECT_EQ(framesOfArgument(0), (std::vector<int>{1, 15, 30, 45, 60}));
    EXPECT_EQ(framesOfArgument(1), (std::vector<int>{6, 21, 36, 51}));
    EXPECT_EQ(framesOfArgument(2), (std::vector<int>{15, 30, 45, 60}));
    // normalizedTime keeps counting across loops, while stateTime is the time within the current
    // loop.
    EXPECT_NEAR(anim->normalizedTime(), 4.0f, 1e-4f);  // four loops done
    EXPECT_NEAR(anim->stateTime(), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, TransitionsFollowBoolAndFloatParameters) {
    make(json::parse(R"({
        "parameters": {"isOn": false, "walkSpeed": 0},
        "entry": "idle",
        "states": {
            "idle": {"transitions": [{"to": "on", "when": [{"param": "isOn", "equals": true}]},
                                     {"to": "walk", "when": [{"param": "walkSpeed", "greater": 0.1}]}]},
            "on": {"transitions": [{"to": "idle", "when": [{"param": "isOn", "equals": false}]}]},
            "walk": {"transitions": [{"to": "idle", "when": [{"param": "walkSpeed", "less": 0.1}]}]}
        }})"));
    // The steps build on one another: each acts, runs one update and names the state expected
    // after it.
    struct Step {
        std::function<void()> act;
        const char* state;
    } steps[] = {
        {[] {}, "idle"},
        {[&] { anim->setBool("isOn", true); }, "on"},
        {[&] { anim->setFloat("walkSpeed", 3); }, "on"},  // "on" has no way to walk
        {[&] { anim->setBool("isOn", false); }, "idle"},
        {[] {}, "walk"},  // one transition per update: idle → walk comes one update later
        {[&] { anim->setFloat(Animator::stringToHash("walkSpeed"), 0.1f); }, "walk"},  // 0.1 is not below 0.1
        {[&] { anim->setFloat("walkSpeed", 0.05f); }, "idle"},
    };
    // The index in the trace tells which step failed, since several of them expect the same state.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].act();
        h.step();
        EXPECT_EQ(anim->currentStateName(), steps[i].state);
    }
    // Values can be read by id or by name, as they can be set.
    EXPECT_FALSE(anim->getBool(Animator::stringToHash("isOn")));
    EXPECT_FLOAT_EQ(anim->getFloat("walkSpeed"), 0.05f);
}

// An exit time is a gate that opens when the state passes it, and the condition has to hold at
// that moment. true means the end; a number is a fraction of the length.
TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheStateOrOfTheLoop) {
    make(json::parse(R"({
        "parameters": {"go": false},
        "entry": "once",
        "states": {
            "once": {"length": 0.5, "transitions": [{"to": "loop", "exitTime": true, "when": [{"param": "go", "equals": true}]}]},
            "loop": {"length": 0.25, "loop": true,
                     "transitions": [{"to": "half", "exitTime": 0.5, "when": [{"param": "go", "equals": false}]}]},
            "half": {"length": 1}
        }})"));
    anim->setBool("go", true);
    // 29 frames reach 29/60 s, just short of 0.5 s.
    h.step(29);
    EXPECT_TRUE(anim->isInState("once"));
    h.step();  // frame 30 reaches 0.5 s, the end
    EXPECT_TRUE(anim->isInState("loop"));
    // A state entered by a transition stands at time 0 at the end of that update and starts to
    // advance in the next.
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.0f);

    // The loop leaves at the middle of a loop: 0.125 s, 0.375 s, … into it.
    h.step(10);  // 10/60 s in: the first middle has passed
    // The first middle, at 0.125 s, was crossed on frame 8 while go was still true, so that chance
    // is lost. The next is at 0.375 s, which is 22.5 frames in and is crossed on frame 23.
    anim->setBool("go", false);
    h.step(12);  // 22/60 s
    EXPECT_TRUE(anim->isInState("loop"));
    h.step();    // 23/60 s crosses 0.375 s
    EXPECT_TRUE(anim->isInState("half"));
}

// A looping state has to wait for its exit point to come round again. A state that has ended stays
// past its exit point, so it can leave on the first update that finds the condition true, here 16
// frames after the end.
TEST_F(AnimatorTest, ANonLoopingStateAtItsEndLeavesAsSoonAsTheConditionHolds) {
    make(json::parse(R"({"parameters": {"go": false}, "entry": "once", "states": {
        "once": {"length": 0.5, "transitions": [{"to": "next", "exitTime": true, "when": [{"param": "go", "equals": true}]}]},
        "next": {"length": 1}}})"));
    h.step(45);
    EXPECT_TRUE(anim->isInState("once"));
    anim->setBool("go", true);
    h.step();
    EXPECT_TRUE(anim->isInState("next"));
}

// The trigger is cleared when a transition uses it. A bool stays true, so an any-state transition
// would start its target again on each update if it were allowed to lead to the state already
// running; toSelf is not given here, so it may not.
TEST_F(AnimatorTest, AnyStateTriggersAreConsumedAndDoNotRestartTheirTarget) {
    make(json::parse(R"({
        "parameters": {"hit": "trigger", "dead": false},
        "entry": "idle",
        "states": {
            "idle": {"length": 1, "loop": true},
            "hurt": {"length": 0.2, "transitions": [{"to": "idle", "exitTime": true}]},
            "dying": {"length": 1}
        },
        "anyState": [{"to": "hurt", "when": [{"param": "hit"}]},
                     {"to": "dying", "when": [{"param": "dead", "equals": true}]}]})"));
    h.step(5);
    // The trigger is set on the Animator and read by the next update, which enters hurt from
    // whatever state is running.
    anim->setTrigger("hit");
    h.step();
    EXPECT_TRUE(anim->isInState("hurt"));
    h.step(12);  // 0.2 s: hurt ends and goes back; the trigger was used up
    EXPECT_TRUE(anim->isInState("idle"));
    // If the trigger were still set, these frames would lead back to hurt.
    h.step(5);
    EXPECT_TRUE(anim->isInState("idle"));

    // A trigger taken back before the update has no effect.
    anim->setTrigger("hit");
    anim->resetTrigger("hit");
    h.step();
    EXPECT_TRUE(anim->isInState("idle"));

    anim->setBool("dead", true);
    h.step();
    EXPECT_TRUE(anim->isInState("dying"));
    h.step(20);  // still true every update, but the state keeps running
    // dying was entered at time 0 and has run for the 20 frames since; a restart would leave the
    // time near 0.
    EXPECT_NEAR(anim->stateTime(), 20 * kFrame, 1e-4f);
}

// play() without a start time does nothing if the state is already running. With one it restarts
// the state, even the current one.
TEST_F(AnimatorTest, PlayKeepsARunningStateAndRestartsOnlyWithAStartTime) {
    make(json::parse(R"({"entry": "spin", "states": {
        "spin": {"length": 1, "loop": true, "events": [{"time": 0, "operation": "TakeInt", "argument": 0}]},
        "other": {"length": 2}}})"));
    h.step(30);
    anim->play("spin");
    h.step();
    EXPECT_NEAR(anim->stateTime(), 31 * kFrame, 1e-4f);
    // The start event fired on frame 1 alone, which shows that the state was not entered again.
    EXPECT_EQ(framesOfArgument(0), std::vector<int>{1});

    anim->play("spin", 0.0f);
    EXPECT_NEAR(anim->stateTime(), 31 * kFrame, 1e-4f);  // applies at the next update
    h.step();
    // Unlike a state entered by a transition, one entered by play() advances in the same update,
    // so it already stands at one frame.
    EXPECT_NEAR(anim->stateTime(), kFrame, 1e-4f);
    EXPECT_EQ(framesOfArgument(0), (std::vector<int>{1, 32}));  // its start event fires again

    // The request is stored: the Animator reports the old state until the update has run.
    anim->play(Animator::stringToHash("other"));
    EXPECT_TRUE(anim->isInState("spin"));
    h.step();
    EXPECT_TRUE(anim->isInState(Animator::stringToHash("other")));
    EXPECT_NEAR(anim->stateTime(), kFrame, 1e-4f);

    anim->play("other", 0.5f);  // a start time is a fraction of the length
    h.step();
    // Half of the 2 s length is 1 s, plus the one frame that the update adds.
    EXPECT_NEAR(anim->stateTime(), 1.0f + kFrame, 1e-4f);

    log.clear();
    // An unknown state name gives a warning and leaves the running state alone.
    anim->play("nowhere");
    h.step();
    EXPECT_TRUE(anim->isInState("other"));
    EXPECT_TRUE(log.contains(LogType::Warning, "no state 'nowhere'"));
}

// With speed 0 an update adds no time, but a request from play() is still carried out and the new
// state's first pose is written.
TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndTransitionsButShowsAPlayedState) {
    make(json::parse(R"({"parameters": {"go": false}, "entry": "a", "states": {
        "a": {"length": 1, "tracks": [{"type": "alpha", "keys": [[0, 0], [1, 1]]}],
              "events": [{"time": 0.5, "operation": "Ping"}],
              "transitions": [{"to": "b", "when": [{"param": "go", "equals": true}]}]},
        "b": {"length": 1}}})"));
    h.step(10);
    anim->speed = 0;
    // The alpha of frame 10 is kept for comparison with the one after 100 frozen frames.
    float alpha = probe->alpha();
    h.step(100);
    EXPECT_NEAR(anim->stateTime(), 10 * kFrame, 1e-5f);
    EXPECT_FLOAT_EQ(probe->alpha(), alpha);
    EXPECT_EQ(probe->count("Ping"), 0);

    // A state asked for while frozen is entered and shown at once; its time waits.
    anim->play("b");
    h.step(5);
    EXPECT_TRUE(anim->isInState("b"));
    EXPECT_EQ(anim->stateTime(), 0);
    anim->play("a");
    h.step(5);
    EXPECT_TRUE(anim->isInState("a"));
    EXPECT_FLOAT_EQ(probe->alpha(), 0);  // its first pose
    EXPECT_EQ(anim->stateTime(), 0);

    anim->speed = 1;
    // The state starts again from 0 once time runs, so 29 frames stop just before the event at 0.5
    // s.
    h.step(29);
    EXPECT_EQ(probe->count("Ping"), 0);
    h.step();  // 30 frames of running: 0.5 s
    // The probe notes the engine's frame number, so the expected frame is read from the engine and
    // not counted by hand.
    EXPECT_EQ(probe->framesOf("Ping"), std::vector<int>{h.engine().frameCount()});

    anim->speed = 2;  // double speed: two frames' worth per frame
    h.step(3);
    // 30 frames at normal speed and 3 at double speed make 30 + 3 * 2 = 36 frames of time.
    EXPECT_NEAR(anim->stateTime(), 36 * kFrame, 1e-4f);
}

// Switching the object off puts the Animator back to its entry state and its parameters to the
// controller's defaults, so a later showing begins like the first.
TEST_F(AnimatorTest, DeactivationResetsParametersAndTheState) {
    make(json::parse(R"({"parameters": {"isOn": false, "level": 2}, "entry": "off", "states": {
        "off": {"length": 1, "events": [{"time": 0, "operation": "TakeInt", "argument": 0}],
                "transitions": [{"to": "on", "when": [{"param": "isOn", "equals": true}]}]},
        "on": {"length": 1}}})"));
    anim->setBool("isOn", true);
    anim->setFloat("level", 7);
    h.step(20);
    EXPECT_TRUE(anim->isInState("on"));

    thing->setActive(false);
    // Checked without a step in between: the reset happens inside setActive(false), not at the
    // next update.
    EXPECT_TRUE(anim->isInState("off"));
    EXPECT_FALSE(anim->getBool("isOn"));
    EXPECT_FLOAT_EQ(anim->getFloat("level"), 2);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
    h.step(10);  // not advanced while inactive
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);

    thing->setActive(true);
    h.step();
    EXPECT_TRUE(anim->isInState("off"));
    EXPECT_NEAR(anim->stateTime(), kFrame, 1e-5f);
    // Once from the first run and once after switching on again.
    EXPECT_EQ(framesOfArgument(0).size(), 2u);  // the entry state's start event, again
}

// The reset belongs to switching off, not to switching on. Code may therefore prepare an Animator
// that has never been active, and the first update acts on those values.
TEST_F(AnimatorTest, ValuesSetBeforeTheFirstActivationAreKept) {
    make(json::parse(R"({"parameters": {"isOn": false}, "entry": "off", "states": {
        "off": {"transitions": [{"to": "on", "when": [{"param": "isOn", "equals": true}]}]}, "on": {}}})"),
         /*active=*/false);
    anim->setBool("isOn", true);
    // An inactive object is not updated, so the transition waits although its condition already
    // holds.
    h.step(3);
    EXPECT_TRUE(anim->isInState("off"));
    thing->setActive(true);
    h.step();
    EXPECT_TRUE(anim->isInState("on"));
}

// A wrong name, id or type is reported in the log and not thrown. Setters leave the parameters as
// they were, and getters return false or 0.
TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    make(json::parse(R"({"parameters": {"isOn": false, "level": 2, "hit": "trigger"}, "states": {"a": {}}})"));
    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { anim->setBool("isOff", true); }, "no parameter 'isOff'"},
        {[&] { anim->setBool(Animator::stringToHash("isOff"), true); }, "no parameter with id"},
        {[&] { anim->setFloat("isOn", 1); }, "'isOn' of controller 'test' is a bool, not a float"},
        {[&] { anim->setBool("level", true); }, "is a float, not a bool"},
        {[&] { anim->setTrigger("isOn"); }, "is a bool, not a trigger"},
        {[&] { EXPECT_FALSE(anim->getBool("nothing")); }, "no parameter 'nothing'"},
        {[&] { EXPECT_FLOAT_EQ(anim->getFloat(12345), 0); }, "no parameter with id 12345"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.message);
        // The log is emptied for each case so that exactly one warning can be counted, and that
        // warning has to name the object so it can be found in a full scene.
        log.clear();
        k.call();
        EXPECT_EQ(log.count(LogType::Warning), 1);
        EXPECT_TRUE(log.contains(LogType::Warning, k.message)) << (log.messages.empty() ? "" : log.messages[0].second);
        EXPECT_TRUE(log.contains(LogType::Warning, "Thing"));
    }
    // After all the failed calls the defaults are still in place, and correct reads add no
    // warning.
    log.clear();
    EXPECT_FALSE(anim->getBool("isOn"));
    EXPECT_FLOAT_EQ(anim->getFloat("level"), 2);
    EXPECT_EQ(log.count(LogType::Warning), 0);

    // Without a controller there are no parameters at all, which has a warning of its own.
    anim->setController(nullptr);
    anim->setBool("isOn", true);
    EXPECT_TRUE(log.contains(LogType::Warning, "has no controller"));
    h.step();  // and an Animator without a controller just idles
}

// The event goes by operation name to the components of the object. The two events at 0.1 s are
// called in the order they are written, which the positions in calls rely on.
TEST_F(AnimatorTest, EventsCallEveryComponentThatHasTheOperationWithItsArgument) {
    make(json::parse(R"({"states": {"a": {"length": 1, "events": [
        {"time": 0.1, "operation": "TakeInt", "argument": 3},
        {"time": 0.1, "operation": "TakeFloat", "argument": 2.5},
        {"time": 0.2, "operation": "TakeText", "argument": "hi"}]}}})"));
    // Added after make() but before the first update, so it is there when the first event fires.
    auto* second = thing->addComponent<EventProbe>();
    thing->addComponent<SecondAlpha>();  // has no such operations: not a receiver, no complaint
    second->setEnabled(false);           // disabled components still receive
    h.step(20);
    for (EventProbe* p : {probe, second}) {
        ASSERT_EQ(p->calls.size(), 3u);
        EXPECT_EQ(std::get<int>(p->calls[0].argument), 3);
        EXPECT_FLOAT_EQ(std::get<float>(p->calls[1].argument), 2.5f);
        EXPECT_EQ(std::get<std::string>(p->calls[2].argument), "hi");
    }
    // Warnings and errors are added together, so a single sum has to be zero.
    EXPECT_EQ(log.count(LogType::Warning) + log.count(LogType::Error), 0);
}

// One event finds nobody, yet the later event and the transition at the end must still happen. 30
// frames reach 0.5 s, the end of a.
TEST_F(AnimatorTest, AnEventWithoutAReceiverWarnsAndPlayGoesOn) {
    make(json::parse(R"({"entry": "a", "states": {
        "a": {"length": 0.5, "events": [{"time": 0.25, "operation": "NobodyHasThis"}, {"time": 0.4, "operation": "Ping"}],
              "transitions": [{"to": "b", "exitTime": true}]},
        "b": {"length": 1}}})"));
    h.step(30);
    EXPECT_EQ(log.count(LogType::Warning), 1);
    EXPECT_TRUE(log.contains(LogType::Warning, "'NobodyHasThis'"));
    EXPECT_TRUE(log.contains(LogType::Warning, "no receiver"));
    EXPECT_EQ(probe->count("Ping"), 1);
    EXPECT_TRUE(anim->isInState("b"));
}

// The operation called at the end of the fade-out switches the object off in the middle of an
// update. The update has to notice this after the call and stop, or it would go on with events and
// poses of a state that has been reset.
TEST_F(AnimatorTest, AnEventThatDeactivatesItsObjectEndsTheUpdateAndTheNextShowStartsOver) {
    // The panel pattern: the end of the fade-out switches the panel off.
    make(json::parse(R"({"parameters": {"isFadeIn": false}, "entry": "hidden", "states": {
        "hidden": {"tracks": [{"type": "alpha", "keys": [[0, 0]]}],
                   "transitions": [{"to": "in", "when": [{"param": "isFadeIn", "equals": true}]}]},
        "in": {"tracks": [{"type": "alpha", "keys": [[0, 0], [0.5, 1]]}],
               "events": [{"time": "end", "operation": "FadeInCompleted"}],
               "transitions": [{"to": "out", "when": [{"param": "isFadeIn", "equals": false}]}]},
        "out": {"tracks": [{"type": "alpha", "keys": [[0, 1], [0.5, 0]]}],
                "events": [{"time": "end", "operation": "Deactivate"}, {"time": "end", "operation": "Ping"}],
                "transitions": [{"to": "in", "exitTime": true, "when": [{"param": "isFadeIn", "equals": true}]}]}}})"));
    // The second round repeats the first exactly, which fails if anything is left over from the
    // showing before.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        // Changes nothing in the first round; in the second it brings the object back. The
        // parameter is set on every round because switching off returned it to false.
        thing->setActive(true);
        anim->setBool("isFadeIn", true);
        h.step();  // hidden → in
        h.step(30);
        EXPECT_EQ(probe->count("FadeInCompleted"), show + 1);
        EXPECT_FLOAT_EQ(probe->alpha(), 1.0f);
        anim->setBool("isFadeIn", false);
        // One frame goes from in to out, and 30 more reach the end of the fade at 0.5 s.
        h.step(31);
        EXPECT_FALSE(thing->activeSelf());
        EXPECT_EQ(probe->count("Deactivate"), show + 1);
        // Ping has the same time as Deactivate and stands after it, so it is the event that must
        // be dropped.
        EXPECT_EQ(probe->count("Ping"), 0);  // the rest of that update belonged to the old state
        EXPECT_TRUE(anim->isInState("hidden"));
        EXPECT_FALSE(anim->getBool("isFadeIn"));
    }
}

// A track without a target writes to the Animator's own object, and a path reaches a child through
// its parents. Where an object has several components with an alpha, "component" says which one is
// meant.
TEST_F(AnimatorTest, AlphaCurvesDriveTheAlphaOfTheObjectOrOfAChild) {
    AnimatorController* c = controller(json::parse(R"({"states": {"in": {"tracks": [
        {"type": "alpha", "keys": [[0, 0], [0.5, 1]]},
        {"type": "alpha", "target": "Panel/Label", "component": "SecondAlpha", "keys": [[0, 1], {"time": 0.25, "value": 0.5, "hold": true}, [0.5, 0]]}
    ]}}})"));
    SecondAlpha* label = nullptr;
    EventProbe* labelProbe = nullptr;
    h.buildScene("s", [&](Scene& s) {
        thing = s.createObject("Thing");
        probe = thing->addComponent<EventProbe>();
        // The inner call makes Panel under Thing, the outer one puts Label under Panel, which
        // gives the path Panel/Label.
        Object* l = s.createObject("Label", s.createObject("Panel", thing));
        labelProbe = l->addComponent<EventProbe>();  // the first alpha there, but the track names SecondAlpha
        label = l->addComponent<SecondAlpha>();
        anim = thing->addComponent<Animator>();
        anim->setController(c);
    });
    // The label fades 1 → 0.5 over 0.25 s, holds 0.5 until its last key, then reads 0.
    struct Case {
        // The own alpha rises by 1/30 per frame. The label falls by 0.5 in 15 frames, also 1/30
        // per frame, so it reads 0.5 at frame 15.
        int frame;
        float own, label;
    } cases[] = {{1, 1 / 30.0f, 1 - 1 / 30.0f}, {15, 0.5f, 0.5f}, {29, 29 / 30.0f, 0.5f}, {30, 1, 0}, {60, 1, 0}};
    int done = 0;
    for (auto& k : cases) {
        // The frames in the table are absolute, so only the difference is run: 1, 14, 14, 1 and 30
        // steps.
        h.step(k.frame - done);
        done = k.frame;
        SCOPED_TRACE(done);
        EXPECT_NEAR(probe->alpha(), k.own, 1e-4f);
        EXPECT_NEAR(label->alpha(), k.label, 1e-4f);
    }
    // The probe on the label keeps its alpha of 1, which shows that the track went to the named
    // component.
    EXPECT_FLOAT_EQ(labelProbe->alpha(), 1.0f);
}

// Found targets are kept while the object is on. They have to be looked up again after it was off,
// because the old child may have been destroyed in the meantime.
TEST_F(AnimatorTest, TargetsAreLookedUpAgainWhenTheObjectIsSwitchedOn) {
    AnimatorController* c = controller(json::parse(R"({"states": {"in": {"tracks": [
        {"type": "alpha", "target": "Label", "keys": [[0, 0], [0.5, 1]]}]}}})"));
    h.buildScene("s", [&](Scene& s) {
        thing = s.createObject("Thing");
        s.createObject("Label", thing)->addComponent<SecondAlpha>();
        anim = thing->addComponent<Animator>();
        anim->setController(c);
    });
    h.step(30);
    thing->setActive(false);
    h.scene().destroy(thing->findChild("Label"));
    h.step();  // the old label is gone; a new one takes its place
    auto* fresh = h.scene().createObject("Label", thing)->addComponent<SecondAlpha>();
    thing->setActive(true);
    // 15 frames are half of the fade from 0 to 1. The value 0.5 shows both that the state began
    // again and that the new label receives it.
    h.step(15);
    EXPECT_NEAR(fresh->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(log.count(LogType::Warning), 0);
}

// Three ways of driving an object: a scale replaces x and y, an offset is added to the object's
// position, and an active track switches the object on and off.
TEST_F(AnimatorTest, ScaleOffsetAndActiveTracksDriveTheirObjects) {
    AnimatorController* c = controller(json::parse(R"({"states": {"pop": {"length": 1, "tracks": [
        {"type": "scale", "keys": [[0, 1], [1, [2, 3]]]},
        {"type": "offset", "target": "Label", "keys": [[0, [0, 0]], [1, [2, -1]]]},
        {"type": "active", "target": "Label/Star", "keys": [[0, false], [0.5, true]]}
    ]}}})"));
    Object *label = nullptr, *star = nullptr;
    h.buildScene("s", [&](Scene& s) {
        thing = s.createObject("Thing");
        // The z scale of 4 is unlike anything in the track, so a write to z would be noticed.
        thing->transform().setLocalScale({1, 1, 4});
        label = s.createObject("Label", thing);
        label->transform().setLocalPosition({10, 0, 0});
        star = s.createObject("Star", label);
        anim = thing->addComponent<Animator>();
        anim->setController(c);
    });
    h.step(1);
    EXPECT_FALSE(star->activeSelf());
    h.step(29);  // 0.5 s
    Vec3 scale = thing->transform().localScale();
    // Halfway through, x is between 1 and 2 and y between 1 and 3, which gives 1.5 and 2.
    EXPECT_NEAR(scale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(scale.y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scale.z, 4.0f);
    // The label starts at 10 and half of the offset of 2 is added.
    EXPECT_NEAR(label->transform().localPosition().x, 11.0f, 1e-4f);
    EXPECT_TRUE(star->activeSelf());

    // The offset adds to where code puts the object.
    label->transform().setLocalPosition(label->transform().localPosition() + Vec3{0, 5, 0});
    // Another 0.5 s brings the full offset (2, -1): x is 10 + 2 = 12 and y is 5 - 1 = 4. Had the
    // track stored an absolute position, the 5 added by code would be lost.
    h.step(30);
    EXPECT_NEAR(label->transform().localPosition().x, 12.0f, 1e-4f);
    EXPECT_NEAR(label->transform().localPosition().y, 4.0f, 1e-4f);
    // Switched on once by the track; code may switch it off again and the ended state leaves it.
    star->setActive(false);
    h.step(5);
    EXPECT_FALSE(star->activeSelf());
}

// Nope does not exist and Thing has no SpriteRenderer, so two tracks have nowhere to go. They are
// reported and skipped without stopping the alpha track.
TEST_F(AnimatorTest, TracksOnMissingTargetsWarnOnceAndTheRestPlays) {
    // The sprites must exist, because a frame with an unknown sprite would already fail when the
    // controller is read.
    addSprites({"x0", "x1"});
    make(json::parse(R"({"states": {"a": {"length": 0.5, "loop": true, "tracks": [
        {"type": "scale", "target": "Nope", "keys": [[0, 1], [0.5, 2]]},
        {"type": "sprite", "frameDuration": 0.25, "frames": ["x0", "x1"]},
        {"type": "alpha", "keys": [[0, 0], [0.5, 1]]}]}}})"),
         true);
    h.step(60);
    // 60 frames are two whole loops, so a warning per frame or per loop would give more than two.
    EXPECT_EQ(log.count(LogType::Warning), 2);
    EXPECT_TRUE(log.contains(LogType::Warning, "'Nope'"));
    EXPECT_TRUE(log.contains(LogType::Warning, "no SpriteRenderer"));
    EXPECT_NEAR(anim->stateTime(), 0.0f, 1e-4f);
    h.step(15);
    EXPECT_NEAR(probe->alpha(), 0.5f, 1e-4f);
}

// The track has no length of its own in the JSON; four frames of 0.1 s make a loop of 24 updates,
// and 50 updates go round it twice.
TEST_F(AnimatorTest, SpriteFramesSwitchTheRenderersSpriteOnTheirFrames) {
    addSprites({"spin_0", "spin_1", "spin_2", "spin_3"});
    AnimatorController* c = controller(json::parse(R"({"states": {"spin": {"loop": true, "tracks": [
        {"type": "sprite", "frameDuration": 0.1, "frames": ["spin_0", "spin_1", "spin_2", "spin_3"]}]}}})"));
    SpriteRenderer* renderer = nullptr;
    h.buildScene("s", [&](Scene& s) {
        thing = s.createObject("Coin");
        renderer = thing->addComponent<SpriteRenderer>();
        anim = thing->addComponent<Animator>();
        anim->setController(c);
    });
    // Gives "none" while there is no sprite, so a missing picture shows up as a failed comparison
    // and not as a crash.
    auto shown = [&] { return renderer->sprite ? renderer->sprite->name : std::string("none"); };
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 50; ++frame) {
        h.step();
        seen.push_back(shown());
    }
    // 0.1 s is six frames: frame 6 reaches 0.1 s and shows the second picture.
    for (int frame = 1; frame <= 50; ++frame) {
        // Frames 1 to 5 give 0, frame 6 gives 1, frame 18 gives 3, and frame 24 gives 4 % 4 = 0,
        // back at the first picture.
        int expected = (frame / 6) % 4;
        EXPECT_EQ(seen[static_cast<size_t>(frame - 1)], "spin_" + std::to_string(expected)) << "frame " << frame;
    }
}

// Either the field on the Animator or the setting in its controller is enough to make it ignore
// the time scale.
TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameTimeStands) {
    AnimatorController* game = controller(json::parse(R"({"states": {"a": {"length": 2}}})"), "game");
    AnimatorController* paused = controller(json::parse(R"({"unscaledTime": true, "states": {"a": {"length": 2}}})"), "paused");
    Animator *plain = nullptr, *byField = nullptr, *byController = nullptr;
    h.buildScene("s", [&](Scene& s) {
        plain = s.createObject("Plain")->addComponent<Animator>();
        plain->setController(game);
        byField = s.createObject("ByField")->addComponent<Animator>();
        byField->setController(game);
        byField->unscaledTime = true;
        byController = s.createObject("ByController")->addComponent<Animator>();
        byController->setController(paused);
    });
    h.step(6);
    Time::setTimeScale(0);
    h.step(30);
    Time::setTimeScale(0.5f);
    h.step(12);
    // Scaled time adds 6 frames, then none, then 12 at half speed: 6 + 0 + 6 = 12. The other two
    // count every frame: 6 + 30 + 12 = 48.
    EXPECT_NEAR(plain->stateTime(), 12 * kFrame, 1e-4f);
    EXPECT_NEAR(byField->stateTime(), 48 * kFrame, 1e-4f);
    EXPECT_NEAR(byController->stateTime(), 48 * kFrame, 1e-4f);
}

TEST_F(AnimatorTest, TheSnapshotListsLiveAnimators) {
    make(json::parse(R"({"states": {"a": {"length": 1}}})"));
    h.step(30);
    json snapshot = h.engine().snapshot();
    ASSERT_EQ(snapshot["animators"].size(), 1u);
    EXPECT_EQ(snapshot["animators"][0]["object"], "Thing");
    EXPECT_EQ(snapshot["animators"][0]["state"], "a");
    EXPECT_NEAR(snapshot["animators"][0]["normalizedTime"].get<float>(), 0.5f, 1e-4f);
    thing->setActive(false);
    // The system drops the Animator as soon as the object is switched off, with no update in
    // between.
    EXPECT_EQ(h.engine().system<AnimationSystem>()->animatorCount(), 0u);
}

// Controllers named in object descriptions come from data/anim through the loader.
TEST(AnimatorData, ObjectDescriptionsNameControllersAndFaultsNameTheFile) {
    // The files are written before the harness is made, so they are there whenever the engine sets
    // up its loader.
    animtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "anim/ui");
    std::ofstream(dir.path() / "anim/ui/blink.json") << R"({"states": {"on": {"length": 0.2, "loop": true}}})";
    std::ofstream(dir.path() / "anim/broken.json") << R"({"states": {"on": {"loop": true}}})";
    gemhop::testing::HarnessOptions options;
    // The controllers are looked for in the anim folder below this path. blink lies one folder
    // deeper and is still found by its plain name.
    options.dataPath = dir.path().string();
    gemhop::testing::Harness h(options);

    DataLoader loader(h.engine());
    auto object = loader.buildObject(
        json::parse(R"({"name": "Lamp", "components": [{"type": "Animator", "controller": "blink", "speed": 0.5}]})"),
        "lamp.json");
    auto* anim = object->getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->controller.name, "blink");
    EXPECT_FLOAT_EQ(anim->speed, 0.5f);
    // The entry state is known as soon as the object has been built, before any update.
    EXPECT_TRUE(anim->isInState("on"));

    struct Case {
        const char* controller;
        // A missing controller is reported by its name. A faulty one has to be reported with its
        // own file, because the cause does not lie in lamp.json.
        std::string part;
    } cases[] = {{"missing", "no asset named 'missing'"}, {"broken", "broken.json"}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.controller);
        // The extra braces make "components" a list holding a single object with the two keys.
        json d = {{"name", "Lamp"}, {"components", {{{"type", "Animator"}, {"controller", k.controller}}}}};
        try {
            loader.buildObject(d, "lamp.json");
            ADD_FAILURE() << "built";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(k.part), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace gemhop::platform
