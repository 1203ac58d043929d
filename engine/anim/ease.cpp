/*
 * Turns progress or time into eased values in three independent ways. The free Evaluate picks a
 * closed formula by enum value, and TryParseEase supplies that value from a name. CubicBezier
 * first solves its x polynomial for the curve parameter and then reads y there. AnimationCurve
 * finds the two keys around a time and blends them with their tangents. None of them changes
 * shared state, so the same inputs give the same result.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine::Anim {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The elastic oscillation around the end value, shared by the three eases.
float ElasticWave(float t, float amplitude, float period) {
    // The shift makes the wave exactly -1 at t = 0 for any amplitude, which is what lets the
    // elastic eases meet their end values. Amplitude 2 with period 0.3 gives asin(0.5) = pi/6 and
    // a shift of 0.025. Amplitudes below 1 are raised first because asin is undefined above 1.
    float shift;
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / (2 * Pi) * std::asin(1 / amplitude);
    }
    return amplitude * std::sin((t - shift) * (2 * Pi) / period);
}

// A new ease needs an entry here, an enumerator and a case in Evaluate. The size must match the
// list: a larger one would leave entries with empty names, which an empty query would match.
constexpr std::array<std::pair<std::string_view, Ease>, 31> Names{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The InOut power eases double t and handle each half apart, meeting at 0.5. For t =
            // 0.75, t becomes 1.5, then 0.5, and the result is 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            return 1 - t * t * t * t;
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the end is
            // returned exactly.
            return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            // The decaying power leaves a small remainder at the far end, so both ends are
            // returned as they are.
            if (t == 0 || t == 1) return t;
            const float p = period > 0 ? period : 0.3f;
            return -(std::pow(2.0f, 10 * (t - 1)) * ElasticWave(t - 1, s, p));
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            const float p = period > 0 ? period : 0.3f;
            return std::pow(2.0f, -10 * t) * ElasticWave(t, s, p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const float p = period > 0 ? period : 0.45f;
            t *= 2;
            // At the midpoint the wave is -1, so this half ends at 0.5 and the next starts at -0.5
            // + 1 = 0.5.
            if (t < 1) return -0.5f * std::pow(2.0f, 10 * (t - 1)) * ElasticWave(t - 1, s, p);
            return 0.5f * std::pow(2.0f, -10 * (t - 1)) * ElasticWave(t - 1, s, p) + 1;
        }
        case Ease::InBack:
            // With a positive s the result is negative until t = s / (s + 1), about 0.63 for the
            // default overshoot.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((k + 1) * t - k));
            t -= 2;
            return 0.5f * (t * t * ((k + 1) * t + k) + 2);
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            // The first half is a mirrored bounce at half height: t = 0.25 gives 0.5 * (1 -
            // BounceOut(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
            if (t < 0.5f) return 0.5f * (1 - BounceOut(1 - 2 * t));
            return 0.5f * BounceOut(2 * t - 1) + 0.5f;
    }
    // Reached only for a value outside the enumerators, which then acts as linear.
    return t;
}

// The match is exact and case-sensitive, and `ease` keeps its old value on failure.
bool TryParseEase(std::string_view name, Ease& ease) {
    for (const auto& [n, e] : Names) {
        if (n == name) {
            ease = e;
            return true;
        }
    }
    return false;
}

// With the default handles x(u) = u^3 - 0.75u^2 + 0.75u, so t = 0.3125 solves to u = 0.5 and the
// result is y(0.5) = 0.5375. Only the x handles are clamped, so y may leave [0, 1].
float CubicBezier::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const double ax1 = std::clamp(x1, 0.0f, 1.0f);
    const double ax2 = std::clamp(x2, 0.0f, 1.0f);
    // Polynomial coefficients of x(s) and y(s) (CSS form).
    const double cx = 3 * ax1, bx = 3 * (ax2 - ax1) - cx, axp = 1 - cx - bx;
    const double cy = 3.0 * y1, by = 3.0 * (y2 - y1) - cy, ayp = 1 - cy - by;
    auto xAt = [&](double u) { return ((axp * u + bx) * u + cx) * u; };
    auto dxAt = [&](double u) { return (3 * axp * u + 2 * bx) * u + cx; };
    auto yAt = [&](double u) { return ((ayp * u + by) * u + cy) * u; };
    if (t == 0 || t == 1) return static_cast<float>(yAt(t));

    double u = t;
    // Newton's method starts at u = t and usually converges within a few steps. It gives up where
    // the slope is nearly zero, since the division would throw u far off.
    for (int i = 0; i < 8; ++i) {
        const double err = xAt(u) - t;
        if (std::abs(err) < 1e-7) return static_cast<float>(yAt(u));
        const double d = dxAt(u);
        if (std::abs(d) < 1e-6) break;
        u -= err / d;
    }
    // Bisection starts afresh from t, ignoring where Newton ended. It relies on x rising from 0 to
    // 1 across the interval, which the clamped handles ensure.
    double lo = 0, hi = 1;
    u = t;
    for (int i = 0; i < 60; ++i) {
        const double x = xAt(u);
        if (std::abs(x - t) < 1e-7) break;
        if (x < t)
            lo = u;
        else
            hi = u;
        u = (lo + hi) / 2;
    }
    return static_cast<float>(yAt(u));
}

// The stable sort keeps keys of equal time in the order given, so two keys at one time form a
// step: the curve approaches the first value and continues from the second.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    // Both tangents equal the slope of 1, which reduces the cubic to a straight line.
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key strictly later than `time`. The two checks above ensure that it exists
    // and has a key before it.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float u = (time - a.time) / dt;
    const float u2 = u * u, u3 = u2 * u;
    // Hermite weights. Tangents are slopes per unit of time, so they are scaled by dt. Keys (0, 0)
    // and (2, 10) with flat tangents at time 0.5 give u = 0.25, h01 = 0.15625 and a value of
    // 1.5625.
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine::Anim
