#include "engine/core/frame_loop.h"

#include <algorithm>

#include "engine/core/deadlines.h"
#include "engine/core/frame_trace.h"
#include "engine/core/world.h"

namespace Engine {

long FrameLoop::Run(long maxFrames) {
    FrameTrace trace;
    long frames = 0;
    int stillFrames = 0;
    std::int64_t nextFrameUs = _world.Clock().NowUs();
    while (!_world.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        const std::int64_t startUs = _world.Clock().NowUs();
        _world.RunFrame();
        ++frames;
        const int fps = _world.TargetFrameRate();
        const std::int64_t periodUs = fps > 0 ? 1000000 / fps : 0;
        if (_waiter && trace.Enabled() && _waiter->FrameChanged())
            trace.Shown(_world.ActiveScene().handle, _world.ActiveScene().name);
        if (_waiter && maxFrames < 0) stillFrames = _waiter->FrameChanged() ? 0 : stillFrames + 1;
        if (stillFrames >= StillFramesBeforeRest && !_world.QuitRequested()) {
            // Resting: the next frame when something arrives or something waiting on time
            // (a routine, a tween) is due, at the latest after the rest interval, and never
            // sooner than the target rate allows.
            const std::int64_t latestUs = startUs + std::max(RestIntervalUs, periodUs);
            _waiter->WaitUntil(std::clamp(Deadlines::Next(_world), startUs + periodUs, latestUs));
            _world.Clock().SleepUntil(startUs + periodUs);
            nextFrameUs = _world.Clock().NowUs();
            continue;
        }
        if (fps > 0) {
            nextFrameUs += periodUs;
            const std::int64_t now = _world.Clock().NowUs();
            // After a long stall start pacing afresh instead of racing to catch up.
            if (nextFrameUs < now - periodUs) nextFrameUs = now;
            _world.Clock().SleepUntil(nextFrameUs);
        }
    }
    trace.End();
    _world.NotifyQuit();
    return frames;
}

}  // namespace Engine
