#pragma once
// Tweener<T>: a tween that drives one value through a setter, from the value
// the getter reads when the tween starts (after its delay) to an end value.
// T needs Lerp(a, b, t) (found here or by argument-dependent lookup);
// incremental loops also need + and - and * float (without them they
// restart).

#include <functional>
#include <utility>

#include "engine/anim/tween_core.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Engine::Anim {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

template <typename T>
class Tweener final : public TweenCore {
public:
    // `getter` may be null: the tween then runs from `from`.
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T from, T end, float seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _start(from), _end(end) {
        duration = seconds;
    }

    [[nodiscard]] T StartValue() const { return _start; }
    [[nodiscard]] T EndValue() const { return _end; }

protected:
    void Startup() override {
        if (_getter) _start = _getter();
    }
    void ApplyAt(float pos, int loop, bool /*isComplete*/) override {
        float t = duration > 0 ? pos / duration : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
        const float e = EaseAt(t);
        T from = _start;
        T to = _end;
        if constexpr (requires(T a, T b) { (a - b) * 1.0f + a; }) {
            if (loopType == LoopType::Incremental && loop > 0) {
                const T step = (_end - _start) * static_cast<float>(loop);
                from = from + step;
                to = to + step;
            }
        }
        if (_setter) _setter(Lerp(from, to, e));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start;
    T _end;
};

}  // namespace Engine::Anim
