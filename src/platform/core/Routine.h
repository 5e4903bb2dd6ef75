#pragma once
// Routines are C++20 coroutines owned by a component:
//
//     Routine Banner::show() {
//         co_await WaitForSeconds{1.5f};
//         hide();
//     }
//     startRoutine(show());
//
// The body runs at once up to its first wait; the engine resumes it at frame
// boundaries on the main thread. Routines stop when their component's object
// leaves the active hierarchy or the component is destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace gemhop::platform {

enum class WaitKind : std::uint8_t {
    None,          // not waiting (running or done)
    NextFrame,     // resume in the next frame's routine step
    GameSeconds,   // resume when game time reaches `until`
    RealSeconds,   // resume when real time reaches `until`
    EndOfFrame,    // resume after this frame's drawing
    Condition,     // resume in the first routine step where `condition` is true
};

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;  // asked duration, turned into a deadline by the scheduler
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (handle_) handle_.destroy(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { if (handle_) handle_.destroy(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// Identifies a started routine, to stop it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits N seconds of game time (scaled; stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds, {}}}; }
};
// Waits N seconds of real time.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds, {}}}; }
};
// Waits until this frame has been drawn.
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0, {}}}; }
};
// Waits one frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0, {}}}; }
};
// Waits until the condition holds (checked once a frame), e.g. a finished download.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::Condition, 0, condition}}; }
};

}  // namespace gemhop::platform
