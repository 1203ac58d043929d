#pragma once
// TweenCore: the state machine shared by tweeners and sequences. Time runs as
// "full time": the delay, then `loops` passes of `duration`. Users work with
// the Tween handle (tween.h); this header is what tweeners of new value types
// build on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/anim/ease.h"
#include "engine/core/object.h"

namespace Engine::Anim {

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateTime { Scaled, Unscaled };

using Easing = std::variant<Ease, CubicBezier, AnimationCurve>;

class SequenceCore;
class TweenManager;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // ---- settings (before the tween starts) ----
    float delay = 0;
    float duration = 0;  // one loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Easing easing = DefaultEase;
    float overshoot = DefaultOvershoot;
    UpdateTime updateTime = UpdateTime::Scaled;
    std::string id;
    std::int32_t idObject = 0;      // instance id of the object used as id
    std::int32_t targetObject = 0;  // instance id of the tweened object
    std::weak_ptr<const Object> link;
    bool linked = false;
    // False when the setter's target is gone (checked before each step);
    // such a tween is killed without completing.
    std::function<bool()> targetAlive;

    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsPlaying() const { return _active && _playing && !_complete; }
    [[nodiscard]] bool IsComplete() const { return _complete; }
    [[nodiscard]] float Elapsed() const { return _elapsed; }
    [[nodiscard]] int CompletedLoops() const { return _completedLoops; }
    [[nodiscard]] bool InSequence() const { return _inSequence; }
    // Delay plus all loops; infinity for endless loops.
    [[nodiscard]] float FullDuration() const;
    [[nodiscard]] bool LinkBroken() const;

    void Pause() { _playing = false; }
    void Play();
    // Moves by `delta` seconds (a paused or finished tween does not move).
    // Completing kills the tween unless it sits in a sequence.
    void Advance(float delta);
    // Moves to `fullTime` (clamped to [0, FullDuration]) firing the
    // callbacks it passes.
    void Goto(float fullTime);
    // Ends the tween: with `complete` it first jumps to its end (an endless
    // tween to the end of its current loop), firing the completion callbacks
    // of everything nested; then OnKill runs. Killing twice does nothing.
    void Kill(bool complete);

    // Progress eased through this tween's easing (t in [0, 1]).
    [[nodiscard]] float EaseAt(float t) const;

protected:
    // Reads start values: called once, when the delay has passed.
    virtual void Startup() {}
    // Shows position `pos` in [0, duration] of loop `loop` (0-based).
    virtual void ApplyAt(float pos, int loop, bool isComplete) = 0;
    // A loop ended and the next begins (sequences rewind their children).
    virtual void OnLoopWrap() {}
    // The tween was killed (sequences kill their children).
    virtual void OnKilled() {}
    // Jump to the end of everything before a kill with completion.
    virtual void ForceEnd();
    // Rewind to the first loop's start, for a sequence restarting a loop.
    virtual void Rewind();

    static void Fire(const std::function<void()>& callback) {
        if (callback) callback();
    }

private:
    friend class SequenceCore;
    friend class TweenManager;

    bool _active = true;
    bool _playing = true;
    bool _playFired = false;
    bool _startedUp = false;
    bool _complete = false;
    bool _inSequence = false;
    float _elapsed = 0;
    int _completedLoops = 0;
};

}  // namespace Engine::Anim
