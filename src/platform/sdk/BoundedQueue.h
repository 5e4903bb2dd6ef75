#pragma once
// A queue of at most `capacity` items for one writer thread fed from the game: pushing never
// waits for the consumer, and a full queue makes room by dropping its oldest item (counted).
// The newest events are the ones worth keeping when a writer falls behind.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace gemhop::platform {

template <class T>
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // Returns false when an older item had to be dropped to make room.
    bool push(T item) {
        std::lock_guard lock(mutex_);
        bool dropped = false;
        if (items_.size() >= capacity_) {
            items_.pop_front();
            ++dropped_;
            dropped = true;
        }
        items_.push_back(std::move(item));
        return !dropped;
    }

    // Moves every queued item into `out` (appended, oldest first); returns how many.
    std::size_t takeAll(std::deque<T>& out) {
        std::lock_guard lock(mutex_);
        std::size_t n = items_.size();
        for (auto& item : items_) out.push_back(std::move(item));
        items_.clear();
        return n;
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    std::uint64_t dropped() const {
        std::lock_guard lock(mutex_);
        return dropped_;
    }
    std::size_t capacity() const { return capacity_; }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
    std::size_t capacity_;
    std::uint64_t dropped_ = 0;
};

}  // namespace gemhop::platform
