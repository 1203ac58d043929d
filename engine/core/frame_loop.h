#pragma once
// FrameLoop: runs a World in real time — frames back to back, paced to the
// application's target frame rate on the World's clock — until the
// application asks to quit or a frame limit is reached. At the end it
// delivers the quit notification (OnApplicationQuit, Quitting callbacks).
//
// Resting: with a waiter (the window), a loop without a frame limit stops
// running frames while the screen stands still. Once the frames of
// `StillUsBeforeRest` changed nothing on screen, the next frame comes only
// when something it knows of is due: the waiter sees input, a resize or a
// quit arrive; the world's next deadline comes (a routine waiting for
// seconds, a tween's delay ending, a running tween, a game clock's next
// second: see deadlines.h); another thread hands the main thread work
// (frame_wake.h); at the latest after `RestIntervalUs`; never faster than
// the target rate. A resting frame that changes the screen (a clock's label,
// a timer's effect) is followed by one frame at the target rate: when that
// one changes the screen too, something moves and the full rate comes back;
// else the loop goes on resting. A quit request that cuts a rest short is
// handled by a frame at once, the last one. A run with a frame limit keeps the full
// rate, so that N frames last as long as they always did.
//
// Long gaps: a frame counts at most MaxFrameDeltaUs on the scaled clock (the
// game's clocks and timers), so that the frame after a scene load that took
// seconds, or after the process was stopped, does not put those seconds on a
// game clock. A planned rest counts in full, up to the time it was planned to
// end (plus a frame); a rest that overslept counts only that.

#include <cstdint>

namespace Engine {

class World;

class IFrameWaiter {
public:
    virtual ~IFrameWaiter() = default;
    // Whether the frame just run changed what the screen shows.
    [[nodiscard]] virtual bool FrameChanged() const = 0;
    // Waits until `untilUs` on the world's clock, or less when something
    // arrives for the next frame to handle.
    virtual void WaitUntil(std::int64_t untilUs) = 0;
    // Any thread: ends a WaitUntil in progress (or makes the next one return
    // at once).
    virtual void Interrupt() {}
    // Whether a quit request arrived for the next frame: after a rest that
    // frame comes at once, without waiting for the target rate's slot.
    [[nodiscard]] virtual bool QuitArrived() { return false; }
};

class FrameLoop {
public:
    static constexpr std::int64_t StillUsBeforeRest = 500000;
    static constexpr std::int64_t RestIntervalUs = 1000000;
    static constexpr std::int64_t MaxFrameDeltaUs = 1000000 / 3;
    // How late a rest may end and still count in full (a late wake-up).
    static constexpr std::int64_t LateWakeUs = 1000000 / 30;

    explicit FrameLoop(World& world) : _world(world) {}

    // The waiter that tells still frames and waits for input (none: no rest).
    void SetWaiter(IFrameWaiter* waiter) { _waiter = waiter; }

    // Runs at most `maxFrames` frames (all frames until quit when negative)
    // and returns the number of frames run. Sets the world's maximum delta to
    // MaxFrameDeltaUs when it has none.
    long Run(long maxFrames = -1);

private:
    // Waits, resting, from a frame begun at `startUs` to the next one.
    void Rest(std::int64_t startUs, std::int64_t periodUs);
    World& _world;
    IFrameWaiter* _waiter = nullptr;
};

}  // namespace Engine
