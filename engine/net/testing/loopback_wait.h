#pragma once
// Waits of tests that talk to a stand-in server over loopback. They are
// bounded by frames, not by the clock: each frame first waits up to 5 ms for
// network activity, so a slow or busy machine only takes more frames of
// activity, and the bound (minutes of waiting without an answer) is reached
// only by a test that is broken.

#include <functional>

#include "engine/net/http_client.h"

namespace Engine::Testing {

inline constexpr int LoopbackFrameLimit = 20000;

// Runs `frame` after each wait for the loopback until `done`; false when
// `maxFrames` frames went by first.
inline bool RunLoopbackFramesUntil(HttpClient& client, const std::function<void()>& frame,
                                   const std::function<bool()>& done, int maxFrames = LoopbackFrameLimit) {
    for (int frames = 0; !done(); ++frames) {
        if (frames >= maxFrames) return false;
        client.Wait(5);
        frame();
    }
    return true;
}

}  // namespace Engine::Testing
