/*
 * Builds the waits a routine can suspend on and logs errors that escape a routine. Each function
 * fills in a RoutineWait from the current runtime's clock or from a condition, and co_await then
 * moves it into the routine's promise. The clock-based waits need a live runtime, as Runtime::Get
 * aborts without one.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Runtime.h"

namespace engine {

// Swallowing the exception here lets the coroutine go on to its final suspend, which marks it
// finished.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        LogError("A routine ended with an unknown error");
    }
}

detail::WaitAwaiter WaitForSeconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.until = Runtime::Get().time().time + (s > 0 ? s : 0);
    // A wait of zero still lasts until the next frame.
    if (!(s > 0)) {
        // Written as !(s > 0), the test also sends NaN here, which would otherwise never compare
        // as due.
        w.kind = RoutineWait::Kind::Frame;
        w.frame = Runtime::Get().time().frameCount;
    }
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Runtime::Get().time().unscaledTime + (s > 0 ? s : 0);
    if (!(s > 0)) {
        w.kind = RoutineWait::Kind::Frame;
        w.frame = Runtime::Get().time().frameCount;
    }
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    w.frame = Runtime::Get().time().frameCount;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

detail::WaitAwaiter WaitForEndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op) {
    // A null operation counts as done; the captured pointer keeps a real one alive during the
    // wait.
    return WaitUntil([op] { return !op || op->isDone; });
}

}  // namespace engine
