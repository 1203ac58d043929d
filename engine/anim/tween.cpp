/*
 * Puts a chainable handle in front of the shared tween cores. Setters write straight into the
 * core, so every copy of a handle sees the change, and they do nothing on an empty handle. Start
 * and Sequence::Create register the core with the current World's manager, which keeps its own
 * reference; sequence calls pass the child's core on to SequenceCore, whose placement errors reach
 * the caller.
 */
#include "engine/anim/tween.h"

#include "engine/core/world.h"

namespace Engine::Anim {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (_core) {
        _core->easing = ease;
        _core->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(CubicBezier curve) {
    if (_core) _core->easing = curve;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (_core) _core->easing = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // Any negative count means endless and 0 becomes one pass: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateTime time) {
    if (_core) _core->updateTime = time;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (_core) _core->id = std::move(id);
    return *this;
}

Tween& Tween::SetId(const Object& object) {
    if (_core) _core->idObject = object.GetInstanceID();
    return *this;
}

Tween& Tween::SetTarget(const Object& object) {
    if (_core) _core->targetObject = object.GetInstanceID();
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    // The separate flag is needed because an expired weak pointer looks the same as one never set;
    // LinkBroken would otherwise take an unlinked tween for a broken one.
    if (_core) {
        _core->link = object.weak_from_this();
        _core->linked = true;
    }
    return *this;
}

// Defines one setter per callback. Each core holds a single function per event, so a second call
// replaces the first.
#define HD_TWEEN_CALLBACK(Name, field)                   \
    Tween& Tween::Name(std::function<void()> callback) { \
        if (_core) _core->field = std::move(callback);   \
        return *this;                                    \
    }
HD_TWEEN_CALLBACK(OnStart, onStart)
HD_TWEEN_CALLBACK(OnPlay, onPlay)
HD_TWEEN_CALLBACK(OnUpdate, onUpdate)
HD_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
HD_TWEEN_CALLBACK(OnComplete, onComplete)
HD_TWEEN_CALLBACK(OnKill, onKill)
#undef HD_TWEEN_CALLBACK

void Tween::Kill(Complete complete) {
    if (_core) _core->Kill(complete == Complete::Yes);
}

void Tween::Pause() {
    if (_core) _core->Pause();
}

void Tween::Play() {
    if (_core) _core->Play();
}

void Tween::Goto(float fullTime) {
    if (!_core) return;
    _core->Goto(fullTime);
    // Finishes a lone tween the way Advance does. A child in a sequence is left active, because a
    // killed one could not be moved again in the next loop.
    if (_core->IsComplete() && !_core->InSequence()) _core->Kill(false);
}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    CurrentTweens().Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween) {
    // An empty handle has a null core, which the placement refuses with std::logic_error.
    _seq->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    _seq->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    _seq->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _seq->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    _seq->InsertCallback(at, std::move(callback));
    return *this;
}

Tween Start(std::shared_ptr<TweenCore> core) {
    // The manager gets a copy of the pointer first; the handle then takes over the caller's.
    CurrentTweens().Add(core);
    return Tween(std::move(core));
}

Tween Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    return Start(std::make_shared<Tweener<float>>(nullptr, std::move(onValue), from, to, seconds));
}

// The whole wait is the delay. With 0.3 seconds, Goto returns early at 0.2, and at 0.3 the zero
// duration completes at once and fires `onComplete`. Calling OnComplete on the returned handle
// therefore replaces `callback`.
Tween DelayedCall(float seconds, std::function<void()> callback) {
    auto core = std::make_shared<Tweener<float>>(nullptr, nullptr, 0.0f, 0.0f, 0.0f);
    core->delay = seconds > 0 ? seconds : 0;
    core->onComplete = std::move(callback);
    return Start(std::move(core));
}

std::size_t Kill(std::string_view id, Complete complete) {
    // Asked first, so that a call without a World never gets as far as CurrentTweens.
    if (!World::Current()) return 0;
    return CurrentTweens().Kill(id, complete);
}

std::size_t Kill(const Object& object, Complete complete) {
    if (!World::Current()) return 0;
    return CurrentTweens().KillObject(object.GetInstanceID(), complete);
}

}  // namespace Engine::Anim
