#include "engine/core/frame_loop.h"

#include "engine/core/world.h"

namespace Engine {

long FrameLoop::Run(long maxFrames) {
    long frames = 0;
    std::int64_t nextFrameUs = _world.Clock().NowUs();
    while (!_world.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        _world.RunFrame();
        ++frames;
        const int fps = _world.TargetFrameRate();
        if (fps > 0) {
            nextFrameUs += 1000000 / fps;
            const std::int64_t now = _world.Clock().NowUs();
            // After a long stall start pacing afresh instead of racing to catch up.
            if (nextFrameUs < now - 1000000 / fps) nextFrameUs = now;
            _world.Clock().SleepUntil(nextFrameUs);
        }
    }
    _world.NotifyQuit();
    return frames;
}

}  // namespace Engine
