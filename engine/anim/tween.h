#pragma once
// Tweens: values moved over time through setters, on the current World's
// frame loop.
//
//   auto t = Anim::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//                .SetEase(Anim::Ease::OutBack, 0.75f)
//                .SetLink(*gameObject)          // killed when it is destroyed
//                .OnComplete([] { ... });
//   auto s = Anim::Sequence::Create();
//   s.Append(a).Join(b).AppendInterval(0.1f).AppendCallback(f).Insert(0.03f, c);
//
// A tween starts on the first frame after it is made, reads its start value
// when its delay has passed, and is killed when it completes (OnComplete,
// then OnKill). The default ease is OutQuad (DefaultEase); sequences default
// to Linear. Handles are cheap copies; an empty handle ignores every call.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/sequence_core.h"
#include "engine/anim/tween_manager.h"
#include "engine/anim/tweener.h"

namespace Engine::Anim {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Tween& SetEase(CubicBezier curve);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops -1 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateTime time);
    Tween& SetId(std::string id);
    // Uses a scene object as the id (Kill(object) finds it).
    Tween& SetId(const Object& object);
    // The object the tween moves; Kill(object) finds it.
    Tween& SetTarget(const Object& object);
    // Ties the tween to `object`'s life: once it is destroyed the tween is
    // killed without completing.
    Tween& SetLink(const Object& object);
    Tween& OnStart(std::function<void()> callback);
    // Each time the tween starts or resumes playing.
    Tween& OnPlay(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When the tween dies for any reason, after a normal completion too.
    Tween& OnKill(std::function<void()> callback);

    void Kill(Complete complete = Complete::No);
    // Jumps to the end (OnComplete), then kills (OnKill).
    void CompleteNow() { Kill(Complete::Yes); }
    void Pause();
    void Play();
    // Moves to `fullTime` seconds (delay included), firing what it passes.
    void Goto(float fullTime);
    [[nodiscard]] bool IsActive() const { return _core && _core->IsActive(); }
    [[nodiscard]] bool IsPlaying() const { return _core && _core->IsPlaying(); }
    [[nodiscard]] float Elapsed() const { return _core ? _core->Elapsed() : 0; }
    [[nodiscard]] float Duration() const { return _core ? _core->FullDuration() : 0; }
    [[nodiscard]] const std::shared_ptr<TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

class Sequence : public Tween {
public:
    // An empty sequence, running on the current World.
    [[nodiscard]] static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), _seq(std::move(core)) {}
    std::shared_ptr<SequenceCore> _seq;
};

// Adds a tween to the current World's manager and wraps it.
Tween Start(std::shared_ptr<TweenCore> core);

// A tween from getter() (read at start) to `end` over `seconds`.
template <typename T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds) {
    return Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), T{}, end, seconds));
}

// A "virtual" tween from `from` to `to`, handing each value to `onValue`.
Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);

// A tween that does nothing for `seconds` and then calls `callback`.
Tween DelayedCall(float seconds, std::function<void()> callback);

// Kills (optionally completing) every tween of the current World with this
// id, or whose id or target is `object`. Returns how many; 0 without a World.
std::size_t Kill(std::string_view id, Complete complete = Complete::No);
std::size_t Kill(const Object& object, Complete complete = Complete::No);

}  // namespace Engine::Anim
