#include "engine/core/frame_loop.h"

#include <algorithm>

#include "engine/core/deadlines.h"
#include "engine/core/frame_trace.h"
#include "engine/core/frame_wake.h"
#include "engine/core/world.h"

namespace Engine {

namespace {

// The loop's waiter takes the wakes of other threads while the loop runs.
class WakeInstalled {
public:
    explicit WakeInstalled(IFrameWaiter* waiter) : _installed(waiter != nullptr) {
        if (_installed) FrameWake::Install([waiter] { waiter->Interrupt(); });
    }
    WakeInstalled(const WakeInstalled&) = delete;
    WakeInstalled& operator=(const WakeInstalled&) = delete;
    ~WakeInstalled() {
        if (_installed) FrameWake::Uninstall();
    }

private:
    bool _installed;
};

}  // namespace

void FrameLoop::Rest(std::int64_t startUs, std::int64_t periodUs) {
    // The next frame when something arrives or something waiting on time (a routine, a
    // tween, a clock) is due, at the latest after the rest interval, and never sooner
    // than the target rate allows.
    const std::int64_t latestUs = startUs + std::max(RestIntervalUs, periodUs);
    const std::int64_t untilUs = std::clamp(Deadlines::Next(_world), startUs + periodUs, latestUs);
    bool quitArrived = false;
    if (FrameWake::BeginWait()) {
        _waiter->WaitUntil(untilUs);
        FrameWake::EndWait();
        quitArrived = _waiter->QuitArrived();
    }
    // The frame that sees a quit is the last: it need not keep to the rate.
    if (!quitArrived) _world.Clock().SleepUntil(startUs + periodUs);
    // The next frame counts the rest as planned, and a frame's time for waking late; a wait that
    // overslept (a stopped process, a machine asleep) counts no more.
    _world.AllowNextDeltaUs(untilUs - startUs + std::max(periodUs, LateWakeUs));
}

long FrameLoop::Run(long maxFrames) {
    FrameTrace trace;
    if (_world.MaximumDeltaUs() == 0) _world.SetMaximumDeltaUs(MaxFrameDeltaUs);
    const bool mayRest = _waiter != nullptr && maxFrames < 0;
    const WakeInstalled wake(mayRest ? _waiter : nullptr);
    long frames = 0;
    bool resting = false;
    // Whether the last frame changed the screen, and when the frames that did not began.
    bool lastChanged = true;
    std::int64_t stillSinceUs = 0;
    std::int64_t nextFrameUs = _world.Clock().NowUs();
    while (!_world.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        const std::int64_t startUs = _world.Clock().NowUs();
        _world.RunFrame();
        ++frames;
        const int fps = _world.TargetFrameRate();
        const std::int64_t periodUs = fps > 0 ? 1000000 / fps : 0;
        const bool changed = _waiter && _waiter->FrameChanged();
        if (trace.Enabled()) {
            if (changed) trace.Shown(_world.ActiveScene().handle, _world.ActiveScene().name);
            trace.Frame(changed);
        }
        if (mayRest) {
            if (!changed && lastChanged) stillSinceUs = startUs;
            if (resting) {
                // Two changed frames in a row: the screen moves.
                resting = !(changed && lastChanged);
            } else {
                resting = !changed && startUs - stillSinceUs >= StillUsBeforeRest;
            }
            lastChanged = changed;
        }
        if (_world.QuitRequested()) break;
        if (resting && !changed) {
            trace.Flush();
            Rest(startUs, periodUs);
            nextFrameUs = _world.Clock().NowUs();
            continue;
        }
        if (fps > 0) {
            nextFrameUs += periodUs;
            const std::int64_t now = _world.Clock().NowUs();
            // After a long stall (or a rest) start pacing afresh instead of racing to catch up.
            if (nextFrameUs < now - periodUs) nextFrameUs = now;
            _world.Clock().SleepUntil(nextFrameUs);
        }
    }
    trace.End();
    _world.NotifyQuit();
    if (trace.Enabled()) FrameTrace::Note("quit-delivered");
    return frames;
}

}  // namespace Engine
