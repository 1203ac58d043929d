#pragma once
// Routines: resumable steps run by the frame loop on a behaviour, written as
// C++20 coroutines returning Engine::Routine:
//
//   Engine::Routine Blink(Handle<Lamp> lamp) {
//       co_await Engine::Wait::Seconds(0.5f);       // scaled game time
//       co_await Engine::Wait::NextFrame();
//       co_await OtherRoutine();                     // nested: runs to its end
//   }
//   RoutineHandle h = behaviour.StartRoutine(Blink(lamp));
//   h.Stop();
//
// A Routine object does nothing until started (or awaited by another
// routine); it runs once. Waits and where the next step runs in the frame:
//   NextFrame()          routine phase of the next frame;
//   EndOfFrame()         end of the current frame, after rendering (end of the
//                        next frame when awaited outside a frame);
//   Seconds(s)           routine phase of the first later frame at which the
//                        scaled clock has moved s seconds (stalls at time
//                        scale 0; s <= 0 means the next frame);
//   RealSeconds(s)       the same on the unscaled clock;
//   Frames(n)            routine phase of the n-th next frame (n <= 0: no
//                        wait at all);
//   Until(predicate)     checked at once, then in each later routine phase;
//   a Routine            runs nested; the awaiting step goes on right after
//                        it ends, and an exception it throws comes out of the
//                        co_await;
//   a RoutineHandle      another started routine has ended or was stopped.
// A stopped routine never resumes; its coroutine frame (with its locals) is
// released at once, or right after the step that stopped it returns.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

namespace Internal {
struct RoutineRecord;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Internal::RoutineRecord* record = nullptr;
        std::exception_ptr error;       // thrown by this coroutine's body
        std::exception_ptr childError;  // thrown by a nested routine
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    // Gives up ownership of the coroutine (used by the scheduler).
    Handle Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(Handle parent);
    void await_resume();

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
    Handle _awaiting;  // the routine that awaits this one as nested
};

// What StartRoutine returns; copyable; an empty handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Internal::RoutineRecord> record) : _record(std::move(record)) {}

    // Stops the routine: it never resumes. No-op when it already ended.
    void Stop() const;
    // True until the routine ends or is stopped.
    [[nodiscard]] bool IsRunning() const;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<Internal::RoutineRecord> _record;
};

namespace Wait {

// Each wait is an awaitable valid only inside an Engine::Routine.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct RealSeconds {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Frames {
    explicit Frames(int frames) : frames(frames) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Until {
    explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace Wait
}  // namespace Engine
