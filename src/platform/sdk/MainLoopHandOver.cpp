/*
 * Collects actions from other threads in one list and runs them from a second one, so that the
 * lock is held only for the exchange.
 */
#include "platform/sdk/MainLoopHandOver.h"

namespace gemhop::platform {

MainLoopHandOver& MainLoopHandOver::shared() {
    static MainLoopHandOver handOver;
    return handOver;
}

void MainLoopHandOver::post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(action));
}

std::size_t MainLoopHandOver::drain() {
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return 0;
        running_.swap(waiting_);
    }
    std::size_t count = running_.size();
    // Runs without the lock, so an action may itself call post().
    for (auto& action : running_) action();
    running_.clear();
    return count;
}

void MainLoopHandOver::clear() {
    // Destroyed after the lock is released, so whatever the actions captured is not torn down
    // under it.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
    }
}

std::size_t MainLoopHandOver::pending() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

}  // namespace gemhop::platform
