/*
 * Holds two lists, suspended coroutines and calls by operation name, with the owning component
 * noted in each item. `beginFrame` and the clocks set the point from which waits are measured; the
 * three frame steps then run what is due. A routine entry has only a plain pointer to its owner
 * and does not notice its end, so `stopAll` has to be called before the owner goes away.
 */
#pragma once
// Routines and timed calls of every component, resumed at frame boundaries.
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Component;

class Scheduler {
public:
    ~Scheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    size_t runningCount(const Component& owner) const;

    void invoke(Component& owner, std::string_view operation, double delay, double interval);
    void cancelInvoke(const Component& owner, std::string_view operation);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view operation) const;

    // Frame steps; `gameTime` and `realTime` are the clocks of this frame.
    void resumeFrameRoutines(double gameTime, double realTime);
    // Timed calls stand still while the time scale is 0 (`clockRunning` false).
    void fireInvokes(double gameTime, bool clockRunning);
    void resumeEndOfFrame();
    void clear();

    void beginFrame(int frame) { frame_ = frame; }
    void setClocks(double gameTime, double realTime) { gameTime_ = gameTime; realTime_ = realTime; }

private:
    // An empty `handle` marks an entry that is over and waits for `compact`. `deadline` has a
    // meaning only for waits in seconds, on whichever clock the wait names.
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        double deadline = 0;
        int armedFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };
    // `owner` serves only for comparison when cancelling or asking; the call itself goes through
    // `ownerRef`, which tells whether the component still exists.
    struct TimedCall {
        Component* owner;
        Ref<Component> ownerRef;
        std::string operation;
        double due;
        double interval;  // < 0: once
        int armedFrame;
        bool cancelled = false;
    };

    void resumeEntry(size_t index);
    void stopEntry(Entry& e);
    void arm(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    std::vector<TimedCall> calls_;
    std::vector<TimedCall> dueScratch_;
    // Ids are not reused, so an old handle cannot stop a later routine.
    std::uint64_t nextId_ = 1;
    int frame_ = 0;
    double gameTime_ = 0, realTime_ = 0;
    bool dirty_ = false;
};

}  // namespace gemhop::platform
