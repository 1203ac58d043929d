#pragma once
// FramePump: a World on a ManualClock, driven frame by frame with a chosen
// delta, for tests. Nothing sleeps; every "after N seconds / frames" rule
// can be asserted exactly.
//
//   Engine::FramePump pump;                  // makes the World
//   auto obj = Engine::GameObject::Create("x");
//   pump.Step(0.1f);                         // one frame of 0.1 s
//   pump.StepFrames(10, 1.0f / 60);          // ten frames

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace Engine {

class FramePump {
public:
    // Makes the current World; throws std::logic_error when one exists.
    FramePump();

    // Advances the clock by `seconds` (rounded to microseconds) and runs one
    // frame.
    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int frames, double seconds = 1.0 / 60.0);
    // Runs frames of `step` seconds until at least `seconds` have passed.
    void StepFor(double seconds, double step = 1.0 / 60.0);
    // Runs frames of `step` seconds until `condition` holds after a frame, at
    // most `maxFrames` of them; false when it never held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, double step = 1.0 / 60.0);
    // Moves real time without running a frame (e.g. a stall between frames).
    void AdvanceClock(double seconds) { _clock->AdvanceSeconds(seconds); }
    // Runs before every frame a Step runs (none: nothing). A test that talks
    // to threads of its own (a stand-in's thread, a local server) lets them
    // answer here, so that each answer lands in the frame after the one that
    // asked, however fast the machine is.
    void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

    [[nodiscard]] World& GetWorld() { return *_world; }
    [[nodiscard]] ManualClock& Clock() { return *_clock; }

private:
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<World> _world;
    std::function<void()> _beforeFrame;
};

}  // namespace Engine
