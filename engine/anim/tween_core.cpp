/*
 * Turns a tween's full time into a loop and a position within it, and fires the callbacks on the
 * way. Advance adds a frame's time and hands over to Goto, which does the work; Kill with
 * completion reaches the same code through ForceEnd. Callbacks may kill the tween from inside, so
 * `_active` is checked again after several of them.
 */
#include "engine/anim/tween_core.h"

#include <cmath>
#include <limits>

#include "engine/anim/tween_wake.h"

namespace Engine::Anim {

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    // A delay of 0.2 and three loops of 0.5 give 1.7.
    return delay + duration * static_cast<float>(loops);
}

bool TweenCore::LinkBroken() const {
    if (!linked) return false;
    auto target = link.lock();
    // A destroyed object can still be held by someone's shared pointer, so a successful lock is
    // not enough.
    return !target || target->IsDestroyed();
}

float TweenCore::EaseAt(float t) const {
    return std::visit(
        [&](const auto& e) -> float {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Ease>) {
                return Evaluate(e, t, overshoot);
            } else {
                return e.Evaluate(t);
            }
        },
        easing);
}

void TweenCore::Play() {
    if (!_active || _playing) return;
    _playing = true;
    WakeForResumedTween();
    // Before the first step `onPlay` is left to Advance; firing it here too would report the start
    // twice.
    if (_playFired) Fire(onPlay);
}

void TweenCore::Advance(float delta) {
    if (!_active || !_playing || _complete) return;
    if (!_playFired) {
        _playFired = true;
        Fire(onPlay);
    }
    Goto(_elapsed + delta);
    if (_complete && !_inSequence) Kill(false);
}

void TweenCore::Goto(float fullTime) {
    if (!_active) return;
    const float end = FullDuration();
    fullTime = std::fmax(0.0f, std::fmin(fullTime, end));
    _elapsed = fullTime;
    // Still in the delay: start values are not read and nothing is shown.
    if (fullTime < delay) return;
    if (!_startedUp) {
        _startedUp = true;
        Startup();
        Fire(onStart);
        if (!_active) return;
    }
    const float t = fullTime - delay;
    int loop = 0;
    float pos = 0;
    bool complete = false;
    // At the end of the full time it is complete, whatever (delay + duration) - delay rounds to.
    if (loops >= 0 && (duration <= 0 || t >= duration * static_cast<float>(loops) || fullTime >= end)) {
        complete = true;
        // The end belongs to the last loop at its full length, not to the start of one more.
        loop = loops > 0 ? loops - 1 : 0;
        pos = duration;
    } else if (duration > 0) {
        // With a duration of 0.5, t = 1.2 falls in loop 2 at position 0.2.
        loop = static_cast<int>(std::floor(t / duration));
        pos = t - static_cast<float>(loop) * duration;
    }
    // A long step may pass several loops. Each is shown at its end and reported before the wrap,
    // so none is skipped.
    while (_completedLoops < loop) {
        ++_completedLoops;
        ApplyAt(duration, _completedLoops - 1, false);
        Fire(onStepComplete);
        OnLoopWrap();
        if (!_active) return;
    }
    ApplyAt(pos, loop, complete);
    Fire(onUpdate);
    if (complete && !_complete) {
        _complete = true;
        _completedLoops = loops;
        Fire(onStepComplete);
        Fire(onComplete);
    }
}

void TweenCore::ForceEnd() {
    if (loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        const int loop = duration > 0 ? static_cast<int>(std::floor(std::fmax(0.0f, _elapsed - delay) / duration)) : 0;
        // Makes the full duration finite, so Goto has an end to reach. With no delay, a duration
        // of 1 and 2.3 elapsed, this gives 3.
        loops = loop + 1;
    }
    Goto(FullDuration());
}

// `_startedUp` stays set, so a rewound tween keeps the start values it first read.
void TweenCore::Rewind() {
    _elapsed = 0;
    _completedLoops = 0;
    _complete = false;
    if (_startedUp) ApplyAt(0, 0, false);
}

void TweenCore::Kill(bool complete) {
    if (!_active) return;
    if (complete && !_complete) ForceEnd();
    // The completion callbacks may already have killed the tween; without this check `onKill`
    // would fire twice.
    if (!_active) return;
    // Cleared before the callbacks, so a Kill made from within them returns at once.
    _active = false;
    OnKilled();
    Fire(onKill);
}

}  // namespace Engine::Anim
