#pragma once
// Easing: the named eases (Robert Penner's set), cubic-Bezier curves solved
// exactly, and key-framed curves. Every function maps a progress t in [0, 1]
// to an eased value that is 0 at t = 0 and 1 at t = 1 (back, elastic and
// some curves overshoot in between).

#include <string_view>
#include <vector>

namespace Engine::Anim {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set: OutQuad.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// The back eases' overshoot when none is given.
inline constexpr float DefaultOvershoot = 1.70158f;

// Eased progress of `t` (clamped to [0, 1]). `overshoot` is the back eases'
// overshoot and the elastic eases' amplitude (values below 1 count as 1 for
// elastic); `period` is the elastic period (0 picks 0.3, 0.45 for InOut).
[[nodiscard]] float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0);

// The ease named `name` ("OutQuad"); false when there is none.
[[nodiscard]] bool TryParseEase(std::string_view name, Ease& ease);

// A CSS-style cubic-Bezier timing curve through (0,0), (x1,y1), (x2,y2),
// (1,1). x1 and x2 are clamped to [0, 1] so x(s) is monotonic; Evaluate(t)
// solves x(s) = t (Newton steps, bisection as fallback) and returns y(s).
struct CubicBezier {
    float x1 = 0.25f, y1 = 0.1f, x2 = 0.25f, y2 = 1;
    [[nodiscard]] float Evaluate(float t) const;
};

// A key-framed curve: cubic Hermite segments between keys sorted by time,
// held flat before the first key and after the last.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // The straight line from (0, 0) to (1, 1).
    [[nodiscard]] static AnimationCurve Linear();

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    // The curve's length in time (last key's time, 0 when empty).
    [[nodiscard]] float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine::Anim
