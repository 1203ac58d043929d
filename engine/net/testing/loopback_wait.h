#pragma once
// Waits of tests that talk to a stand-in server over loopback. They are
// bounded by frames, not by the clock: each frame first waits up to 5 ms for
// network activity, so a slow or busy machine only takes more frames of
// activity, and the bound (minutes of waiting without an answer) is reached
// only by a test that is broken.

#include <chrono>
#include <functional>

#include "engine/net/http_client.h"

namespace Engine::Testing {

inline constexpr int LoopbackFrameLimit = 20000;

// Real time a wait for the loopback may take before the test counts as broken.
// It is far beyond what any answer takes on a busy machine: waits end as soon
// as their condition holds, so only a test that is broken ever reaches it.
inline constexpr std::chrono::seconds LoopbackGuard{60};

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
