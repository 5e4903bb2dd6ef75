// Routines in game time and real time, their stopping, and timed calls by name.
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Checks on which frame routines and timed calls continue, and what stops them. Waiter's routines
// are coroutines that append the frame number after a wait, and its operations can be called by
// name. Tests start them through the fixture, step an exact number of frames and compare the marks
// or counters. Frames last 1/60 s of game time at time scale 1, which is where the expected frame
// numbers come from.
class Waiter : public Component {
public:
    std::vector<int> marks;  // frame numbers at which the routine passed each wait
    Routine gameWait(float s) {
        // Runs inside startRoutine, before the first wait, so this routine leaves two marks and
        // the others that wait first leave one less.
        marks.push_back(Time::frameCount());
        co_await WaitForSeconds{s};
        marks.push_back(Time::frameCount());
    }
    Routine realWait(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back(Time::frameCount());
    }
    Routine endOfFrame() {
        co_await WaitForEndOfFrame{};
        marks.push_back(Time::frameCount());
        co_await NextFrame{};
        marks.push_back(Time::frameCount());
    }
    Routine forever() {
        for (;;) {
            co_await NextFrame{};
            marks.push_back(Time::frameCount());
        }
    }
    Routine deactivatesItself() {
        co_await NextFrame{};
        object().setActive(false);
        marks.push_back(-1);  // the body runs on to its next wait, then stops
        co_await NextFrame{};
        marks.push_back(-2);
    }
    Routine fails() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    int fired = 0;
    int lastArg = 0;
    void Fire() { ++fired; }
    void FireWith(int v) { lastArg = v; }
};

// Registers the names that invoke and callOperation look up; an unregistered name is refused.
GEMHOP_COMPONENT(Waiter, Component) {
    t.operation("Fire", &Waiter::Fire);
    t.operation("FireWith", &Waiter::FireWith);
}

struct Fixture {
    Harness h;
    Waiter* w = nullptr;
    Fixture() {
        // The scene is built while the fixture is constructed, so w is set before a test body
        // begins.
        h.buildScene("t", [&](Scene& s) { w = s.createObject("w")->addComponent<Waiter>(); });
    }
};

TEST(Routine, BodyRunsAtOnceAndGameWaitResumesOnTheFirstFrameAfterTheTime) {
    Fixture f;
    f.h.step(10);  // frame 10
    f.w->startRoutine(f.w->gameWait(1.0f));
    ASSERT_EQ(f.w->marks.size(), 1u);
    EXPECT_EQ(f.w->marks[0], 10);
    f.h.step(59);
    EXPECT_EQ(f.w->marks.size(), 1u);
    f.h.step(1);
    ASSERT_EQ(f.w->marks.size(), 2u);
    EXPECT_EQ(f.w->marks[1], 70);  // 60 frames of 1/60 s later
}

TEST(Routine, GameTimeStandsStillAtTimeScaleZeroButRealTimeRuns) {
    Fixture f;
    f.h.step();
    f.w->startRoutine(f.w->gameWait(0.5f));
    f.w->startRoutine(f.w->realWait(0.5f));
    Time::setTimeScale(0);
    f.h.step(120);
    EXPECT_EQ(f.w->marks.size(), 2u);  // the game-time wait's first mark and the real-time wait's
    // Started on frame 1, and 0.5 s is 30 frames, so the real-time wait ends on frame 31 even
    // though game time is stopped.
    EXPECT_EQ(f.w->marks[1], 31);
    Time::setTimeScale(2);  // half the frames at double speed
    f.h.step(15);
    EXPECT_EQ(f.w->marks.size(), 3u);
    // At double speed 0.5 s takes 15 frames, counted from where game time stopped: 1 + 120 + 15 =
    // 136.
    EXPECT_EQ(f.w->marks[2], 136);
}

TEST(Routine, EndOfFrameWaitResumesInTheSameFrameAfterDrawing) {
    Fixture f;
    f.h.step(3);
    f.w->startRoutine(f.w->endOfFrame());
    f.h.step();
    // Started between frames 3 and 4, so the end it waits for is that of frame 4, and NextFrame
    // then gives 5.
    EXPECT_EQ(f.w->marks, (std::vector<int>{4}));
    f.h.step();
    EXPECT_EQ(f.w->marks, (std::vector<int>{4, 5}));
}

TEST(Routine, DeactivationStopsRoutinesForGoodButDisablingDoesNot) {
    Fixture f;
    f.w->startRoutine(f.w->forever());
    f.h.step(2);
    f.w->setEnabled(false);
    f.h.step(2);
    // Two marks before the disabling and two after it: a disabled component's routines go on.
    EXPECT_EQ(f.w->marks.size(), 4u);
    f.w->setEnabled(true);
    f.w->object().setActive(false);
    f.w->object().setActive(true);
    f.h.step(3);
    EXPECT_EQ(f.w->marks.size(), 4u);  // stopped, and not resumed by reactivation
}

TEST(Routine, ARoutineMayDeactivateItsOwnObject) {
    Fixture f;
    f.w->startRoutine(f.w->deactivatesItself());
    f.h.step(3);
    EXPECT_EQ(f.w->marks, (std::vector<int>{-1}));
}

TEST(Routine, CannotStartOnAnInactiveObjectAndAFailingRoutineIsLogged) {
    Fixture f;
    std::vector<LogType> types;
    int id = Log::addListener([&](LogType t, std::string_view) { types.push_back(t); });
    f.w->object().setActive(false);
    EXPECT_FALSE(f.w->startRoutine(f.w->forever()));
    f.h.step();
    EXPECT_TRUE(f.w->marks.empty());
    f.w->object().setActive(true);
    f.w->startRoutine(f.w->fails());
    f.h.step(2);
    Log::removeListener(id);
    // The refused start logs the Error and the thrown "boom" logs the Exception; the log is the
    // only place where the throw shows.
    EXPECT_EQ(types, (std::vector<LogType>{LogType::Error, LogType::Exception}));
}

TEST(Routine, StopRoutineByHandleAndDestroyStopsThem) {
    Fixture f;
    auto handle = f.w->startRoutine(f.w->forever());
    f.h.step(2);
    f.w->stopRoutine(handle);
    f.h.step(2);
    EXPECT_EQ(f.w->marks.size(), 2u);
    f.w->startRoutine(f.w->forever());
    f.h.scene().destroy(&f.w->object());
    f.h.step(3);  // destroyed at the end of the first frame; nothing runs on freed memory
}

TEST(TimedCall, FiresByNameAfterGameTimeAndCanBeCancelled) {
    Fixture f;
    f.h.step();
    f.w->invoke("Fire", 0.5f);
    EXPECT_TRUE(f.w->isInvoking("Fire"));
    // The call was made on frame 1 and is due 30 frames later, so 29 frames must not fire it.
    f.h.step(29);
    EXPECT_EQ(f.w->fired, 0);
    f.h.step();
    EXPECT_EQ(f.w->fired, 1);
    EXPECT_FALSE(f.w->isInvoking("Fire"));

    f.w->invoke("Fire", 0);  // zero: the next frame
    f.h.step();
    EXPECT_EQ(f.w->fired, 2);

    f.w->invoke("Fire", 0.1f);
    f.w->invoke("Fire", 0.2f);
    // One cancel by name drops both pending calls.
    f.w->cancelInvoke("Fire");
    f.h.step(20);
    EXPECT_EQ(f.w->fired, 2);

    f.w->invokeRepeating("Fire", 0.1f, 0.1f);
    f.h.step(30);  // every 6 frames
    // Five more calls in 30 frames, on top of the two so far. Cancelling without a name then stops
    // the repetition.
    EXPECT_EQ(f.w->fired, 7);
    f.w->cancelInvoke();
    f.h.step(30);
    EXPECT_EQ(f.w->fired, 7);
}

TEST(TimedCall, KeepsRunningWhileInactiveAndStandsStillAtTimeScaleZero) {
    Fixture f;
    f.w->invoke("Fire", 0.1f);
    f.w->object().setActive(false);
    f.h.step(10);
    // Unlike routines, a timed call outlives deactivation: 0.1 s is 6 frames, well within the 10
    // stepped.
    EXPECT_EQ(f.w->fired, 1);

    f.w->invoke("Fire", 0);
    Time::setTimeScale(0);
    f.h.step(10);
    // Even a delay of zero waits for game time to move, so it fires on the first frame after the
    // scale is restored.
    EXPECT_EQ(f.w->fired, 1);
    Time::setTimeScale(1);
    f.h.step();
    EXPECT_EQ(f.w->fired, 2);
}

TEST(Operation, CalledByNameWithOneArgumentAndRefusedOtherwise) {
    Fixture f;
    EXPECT_TRUE(f.w->callOperation("FireWith", 7));
    EXPECT_EQ(f.w->lastArg, 7);
    EXPECT_TRUE(f.w->callOperation("FireWith", 2.9f));  // numbers convert
    // The conversion to int cuts off the fraction and does not round: 2.9 becomes 2.
    EXPECT_EQ(f.w->lastArg, 2);
    EXPECT_FALSE(f.w->callOperation("FireWith", std::string("x")));
    EXPECT_FALSE(f.w->callOperation("NoSuch"));
    EXPECT_TRUE(f.w->hasOperation("Fire"));
}

}  // namespace
