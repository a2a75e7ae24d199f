#pragma once
// Timed routines as C++20 coroutines. A routine is started by its owning component and suspends
// on one of the waits below; the runtime resumes it when the wait is over. It ends with its
// component or object.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([this] { return ready; });
//   }
//   ... StartCoroutine(Blink());
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct AsyncOperation;

struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frame, Until, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;  // scaled or unscaled time at which the wait ends
    long long frame = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_{};
};

namespace detail {
// Awaiter that stores its wait in the suspended routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled time (time scale 0 waits forever).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits `seconds` of unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame's routine pass.
detail::WaitAwaiter NextFrame();
// Resumes in the first routine pass where the condition holds (checked once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
// Resumes at the end of this frame, after rendering and the immediate-mode pass.
detail::WaitAwaiter WaitForEndOfFrame();
// Resumes once a background scene load is done.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
