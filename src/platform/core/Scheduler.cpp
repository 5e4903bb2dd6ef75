/*
 * Runs coroutines and delayed calls by name on behalf of components. `start` runs a routine at
 * once up to its first wait; the wait left in its promise then decides which of the two resume
 * passes continues it. Finished and stopped entries lose their handle but keep their place until
 * `compact`, so indices hold while a pass runs. The frame number and clocks must be current before
 * routines or calls are added, because waits are measured from them.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <exception>

namespace gemhop::platform {
namespace {
// Clocks are sums of 1/60 s steps: allow for the rounding of those sums.
constexpr double kEpsilon = 1e-7;
}  // namespace

// Rethrows to reach the message. The error ends here in the log instead of leaving `resume`, and
// `resumeEntry` then drops the routine as done.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::exception(std::string("A routine failed: ") + e.what());
    } catch (...) {
        Log::exception("A routine failed with an unknown error");
    }
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
    calls_.clear();
}

// An empty routine gives a default handle. The routine may already be finished on return; stopping
// it by the returned handle then does nothing.
RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, &owner, h, 0, frame_, false, false});
    resumeEntry(entries_.size() - 1);
    return RoutineHandle{id};
}

// Takes an index, not a reference, because the routine may start others and so move the entries.
// While `running` is set, `stopEntry` only leaves a request, as a coroutine must not be destroyed
// while it executes; the request is honoured here after it suspends.
void Scheduler::resumeEntry(size_t index) {
    Routine::Handle h = entries_[index].handle;
    entries_[index].running = true;
    h.resume();
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    e.running = false;
    if (h.done() || e.stopRequested) {
        h.destroy();
        e.handle = {};
        dirty_ = true;
        return;
    }
    arm(e);
}

// Turns the wait just requested into a deadline: 0.5 game seconds asked for at 2.0 is due at 2.5.
// The frame is noted so that the frame pass does not resume the routine again in the same frame.
void Scheduler::arm(Entry& e) {
    RoutineWait& w = e.handle.promise().wait;
    e.armedFrame = frame_;
    if (w.kind == WaitKind::GameSeconds) e.deadline = gameTime_ + w.seconds;
    else if (w.kind == WaitKind::RealSeconds) e.deadline = realTime_ + w.seconds;
}

void Scheduler::stopEntry(Entry& e) {
    if (!e.handle) return;
    if (e.running) {
        e.stopRequested = true;  // destroyed once it suspends
        return;
    }
    e.handle.destroy();
    e.handle = {};
    dirty_ = true;
}

void Scheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) stopEntry(e);
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) stopEntry(e);
}

size_t Scheduler::runningCount(const Component& owner) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.handle && !e.stopRequested;
    }));
}

// The clocks are stored first, so a routine that waits again during this pass measures from this
// frame.
void Scheduler::resumeFrameRoutines(double gameTime, double realTime) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    // The count is fixed up front: routines started during the pass are appended behind it and
    // have already had their first run.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.running || e.armedFrame >= frame_) continue;
        RoutineWait& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::NextFrame: due = true; break;
            // Without the tolerance, a clock that has summed up to 2.4999999999 would miss a
            // deadline of 2.5 and cost a whole extra frame.
            case WaitKind::GameSeconds: due = gameTime + kEpsilon >= e.deadline; break;
            case WaitKind::RealSeconds: due = realTime + kEpsilon >= e.deadline; break;
            // A missing condition counts as met, so the routine goes on at the next frame.
            case WaitKind::Condition: due = !w.condition || w.condition(); break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        if (due) resumeEntry(i);
    }
    compact();
}

// There is no check of `armedFrame` here, so a routine that asks for the end of the frame gets it
// in the same frame. Each entry is visited once, so asking again inside the pass means the next
// call.
void Scheduler::resumeEndOfFrame() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.running) continue;
        if (e.handle.promise().wait.kind == WaitKind::EndOfFrame) resumeEntry(i);
    }
    compact();
}

void Scheduler::compact() {
    if (!dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    dirty_ = false;
}

// A negative delay counts as 0. Even then the call waits for a later frame, because `fireInvokes`
// skips those armed in the current one.
void Scheduler::invoke(Component& owner, std::string_view operation, double delay, double interval) {
    calls_.push_back(TimedCall{&owner, Ref<Component>(&owner), std::string(operation), gameTime_ + std::max(0.0, delay),
                               interval, frame_, false});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.operation == operation) c.cancelled = true;
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const TimedCall& c) {
        return c.owner == &owner && !c.cancelled && c.operation == operation;
    });
}

void Scheduler::fireInvokes(double gameTime, bool clockRunning) {
    gameTime_ = gameTime;
    if (!clockRunning) return;
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        TimedCall& c = calls_[i];
        if (c.cancelled || c.armedFrame >= frame_ || gameTime + kEpsilon < c.due) continue;
        Component* owner = c.ownerRef.get();
        if (!owner) {
            c.cancelled = true;
            continue;
        }
        std::string operation = c.operation;  // the call may add timed calls and move this one
        if (c.interval >= 0) {
            // The next time counts from the planned one, not from now, so lateness does not add
            // up: a call due at 1.0 every 0.5 s is next due at 1.5 even if it fired at 1.01. It is
            // set before the operation runs, which lets the operation cancel its own repetition.
            c.due += std::max(c.interval, 1e-6);
            c.armedFrame = frame_;
        } else {
            c.cancelled = true;
        }
        owner->callOperation(operation);
    }
    // Cancelling only sets a flag, so an operation can cancel calls during the loop without
    // shifting the indices.
    std::erase_if(calls_, [](const TimedCall& c) { return c.cancelled; });
}

}  // namespace gemhop::platform
