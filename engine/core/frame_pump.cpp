/*
 * Drives a World by hand on a manual clock the two share; the multi-frame calls all reduce to
 * Step.
 */
#include "engine/core/frame_pump.h"

namespace Engine {

FramePump::FramePump() : _clock(std::make_shared<ManualClock>()), _world(std::make_unique<World>(_clock)) {}

void FramePump::Step(double seconds) {
    if (_beforeFrame) _beforeFrame();
    _clock->AdvanceSeconds(seconds);
    _world->RunFrame();
}

void FramePump::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void FramePump::StepFor(double seconds, double step) {
    // The end is fixed before the first frame, and frames are not shortened: StepFor(1.0, 0.3)
    // runs four, ending at 1.2 s.
    const std::int64_t until = _clock->NowUs() + SecondsToUs(seconds);
    while (_clock->NowUs() < until) Step(step);
}

bool FramePump::StepUntil(const std::function<bool()>& condition, int maxFrames, double step) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(step);
        if (condition()) return true;
    }
    return false;
}

}  // namespace Engine
