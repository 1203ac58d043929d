#pragma once
// FrameLoop: runs a World in real time — frames back to back, paced to the
// application's target frame rate on the World's clock — until the
// application asks to quit or a frame limit is reached. At the end it
// delivers the quit notification (OnApplicationQuit, Quitting callbacks).
//
// Resting: with a waiter (the window), a loop without a frame limit slows
// down while the screen stands still. After `StillFramesBeforeRest` frames in
// a row that changed nothing on screen, frames come only every
// `RestIntervalUs`, or sooner: when the waiter sees input, a resize or a
// quit arrive, or when the world's next deadline (a routine waiting for
// seconds, a tween's delay ending, a running tween) comes, never faster than
// the target rate. The first frame that
// changes the screen brings the full rate back. A run with a frame limit
// keeps the full rate, so that N frames last as long as they always did.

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
};

class FrameLoop {
public:
    static constexpr int StillFramesBeforeRest = 60;
    static constexpr std::int64_t RestIntervalUs = 100000;

    explicit FrameLoop(World& world) : _world(world) {}

    // The waiter that tells still frames and waits for input (none: no rest).
    void SetWaiter(IFrameWaiter* waiter) { _waiter = waiter; }

    // Runs at most `maxFrames` frames (all frames until quit when negative)
    // and returns the number of frames run.
    long Run(long maxFrames = -1);

private:
    World& _world;
    IFrameWaiter* _waiter = nullptr;
};

}  // namespace Engine
