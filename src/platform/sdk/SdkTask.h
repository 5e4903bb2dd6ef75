#pragma once
// The asynchronous result of an SDK call, completed once from the SDK's worker thread.
//
// A continuation attached before completion runs on the completing thread, right after the
// value is set; one attached after completion runs at once on the attaching thread. Either way
// it runs exactly once. waitFor lets a caller give the result a bounded moment (boot) without
// ever waiting longer. All members are safe from any thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace gemhop::platform {

template <class T>
class SdkTask {
public:
    using Continuation = std::function<void(const T&)>;

    void continueWith(Continuation continuation) {
        std::unique_lock lock(mutex_);
        if (!result_) {
            continuation_ = std::move(continuation);
            return;
        }
        T value = *result_;
        lock.unlock();
        if (continuation) continuation(value);
    }

    // Sets the result (the first call wins) and runs the waiting continuation.
    void complete(T value) {
        Continuation continuation;
        {
            std::lock_guard lock(mutex_);
            if (result_) return;
            result_ = value;
            continuation = std::move(continuation_);
        }
        done_.notify_all();
        if (continuation) continuation(value);
    }

    bool completed() const {
        std::lock_guard lock(mutex_);
        return result_.has_value();
    }

    std::optional<T> result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }

    // True when the result is there, waiting at most `seconds` for it.
    bool waitFor(double seconds) const {
        std::unique_lock lock(mutex_);
        return done_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return result_.has_value(); });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    std::optional<T> result_;
    Continuation continuation_;
};

}  // namespace gemhop::platform
