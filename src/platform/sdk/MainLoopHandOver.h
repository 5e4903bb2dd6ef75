#pragma once
// The one place where work from other threads enters the main loop. The ad SDKs call
// back from threads of their own (the first network finishes starting up on a worker
// thread); what they hand over waits here, under a lock, until the main loop runs it
// at the start of its next frame. Nothing else of the game is shared between threads.
//
// post() may be called from any thread; drain() and clear() only from the main loop.
// Actions run in the order they were posted; an action posted while others run waits
// for the next drain.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace gemhop::platform {

class MainLoopHandOver {
public:
    // The process's hand-over, shared by every SDK stand-in.
    static MainLoopHandOver& shared();

    void post(std::function<void()> action);
    // Runs what was posted before the call; returns how many actions ran.
    std::size_t drain();
    // Drops what waits (the engine is going away and nothing may run any more).
    void clear();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> running_;  // main loop only
};

}  // namespace gemhop::platform
