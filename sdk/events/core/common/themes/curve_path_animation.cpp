/*
 * Flies a transform along one cubic Bézier segment at an even speed. The public tween functions go
 * through MakeTween, which turns the object's current position, the finish and two factor pairs
 * into control points and starts a CurvePathTweener with them. When the tween begins, the tweener
 * measures the curve once into a table of lengths. On each update it turns eased progress into a
 * share of that length, the share into a curve parameter, and the parameter into a position. World
 * or local space is fixed at creation and used for both reading and writing the position.
 */
#include "sdk/events/core/common/themes/curve_path_animation.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/tween_core.h"
#include "engine/core/handle.h"

namespace Quillfern::Events::Core {

using Engine::Vector2;
using Engine::Vector3;

namespace {

enum class Space { World, Local };

// Moves a transform along one cubic segment at an even speed: the eased
// progress is a share of the curve's length, found in a table of
// `Resolution` chords.
class CurvePathTweener final : public Engine::Anim::TweenCore {
public:
    CurvePathTweener(Engine::Transform& transform, Space space, std::array<Vector3, 3> points, float seconds)
        : _transform(transform), _space(space), _points(points) {
        // `duration` and `targetAlive` belong to the base TweenCore. The lambda carries its own
        // copy of the handle, so the check does not reach through `this`.
        duration = seconds;
        targetAlive = [handle = _transform] { return handle.IsAlive(); };
    }

protected:
    void Startup() override {
        const auto transform = _transform.Get();
        if (!transform) return;
        // The start is read when the tween begins, while the controls in `_points` come from the
        // position MakeTween saw. The table below therefore measures the curve that ApplyAt will
        // follow.
        _start = _space == Space::World ? transform->Position() : transform->LocalPosition();
        _lengths[0] = 0;
        Vector3 previous = _start;
        // Entry i holds the summed chord length from the start to parameter i / 10. Entry 0 is
        // zero and the values do not decrease, which the search in ParameterAt relies on.
        for (int i = 1; i <= CurvePathAnimation::Resolution; ++i) {
            const Vector3 point = CurvePathAnimation::Evaluate(
                _start, _points, static_cast<float>(i) / static_cast<float>(CurvePathAnimation::Resolution));
            _lengths[static_cast<std::size_t>(i)] =
                _lengths[static_cast<std::size_t>(i - 1)] + (point - previous).Magnitude();
            previous = point;
        }
    }
    void ApplyAt(float pos, int /*loop*/, bool /*isComplete*/) override {
        const auto transform = _transform.Get();
        if (!transform) return;
        // A zero duration would divide by zero, so it counts as full progress and the object is
        // placed at the eased end at once.
        const float share = EaseAt(duration > 0 ? pos / duration : 1.0f);
        const Vector3 point = CurvePathAnimation::Evaluate(_start, _points, ParameterAt(share));
        if (_space == Space::World) {
            transform->SetPosition(point);
        } else {
            transform->SetLocalPosition(point);
        }
    }

private:
    // The curve parameter at `share` of the curve's length (shares outside
    // [0, 1], from overshooting eases, run on along the end chords).
    [[nodiscard]] float ParameterAt(float share) const {
        const float total = _lengths.back();
        // With no length to share out, the search below would give parameter 0 for every share.
        // Returning the share lets the parameter still run its course.
        if (total <= 0) return share;
        const float target = share * total;
        constexpr int steps = CurvePathAnimation::Resolution;
        // Finds the chord holding the target length. Example: total 10, share 0.3, lengths 2 at
        // entry 3 and 4 at entry 4. The target 3 stops at i = 4, half way along that chord, and
        // gives (3 + 0.5) / 10 = 0.35. Because i stays between 1 and 10, both table reads are in
        // range. An overshooting share stops at the last chord with `within` above 1.
        int i = 1;
        while (i < steps && _lengths[static_cast<std::size_t>(i)] < target) ++i;
        const float from = _lengths[static_cast<std::size_t>(i - 1)];
        const float chord = _lengths[static_cast<std::size_t>(i)] - from;
        // Two samples at the same place make a chord of length 0, which must not be divided by.
        const float within = chord > 0 ? (target - from) / chord : 0;
        return (static_cast<float>(i - 1) + within) / static_cast<float>(steps);
    }

    Engine::Handle<Engine::Transform> _transform;
    Space _space;
    std::array<Vector3, 3> _points;
    Vector3 _start{};
    std::array<float, CurvePathAnimation::Resolution + 1> _lengths{};
};

// `finish` has to be in the same space as `space`, since the offsets in GetPoints are taken from a
// start read in that space.
Engine::Anim::Tween MakeTween(Engine::Transform& transform, Space space, Vector3 finish, float duration,
                              const Engine::Anim::AnimationCurve& ease, Vector2 factorStart, Vector2 factorFinish) {
    const Vector3 start = space == Space::World ? transform.Position() : transform.LocalPosition();
    auto core = std::make_shared<CurvePathTweener>(
        transform, space, CurvePathAnimation::GetPoints(start, finish, factorStart, factorFinish), duration);
    auto tween = Engine::Anim::Start(core);
    // The ease can be set after Start because the tween begins on the next frame, before any
    // position has been computed.
    tween.SetEase(ease).SetTarget(transform);
    return tween;
}

}  // namespace

// Each factor scales the offset between start and finish, so an axis with no offset gets no bend:
// a purely vertical flight stays a straight line. Example: start (0, 0), finish (10, 20), factors
// (0, 0.6) and (0.4, 0) put the controls at (0, 12) and (6, 20).
std::array<Vector3, 3> CurvePathAnimation::GetPoints(Vector3 start, Vector3 finish, Vector2 factorStart,
                                                     Vector2 factorFinish) {
    const float dx = finish.x - start.x;
    const float dy = finish.y - start.y;
    return {finish, Vector3{start.x + factorStart.x * dx, start.y + factorStart.y * dy, start.z},
            Vector3{finish.x - factorFinish.x * dx, finish.y - factorFinish.y * dy, finish.z}};
}

// The finish sits at index 0, ahead of the controls, so the array is not in curve order. The four
// weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, which puts the GetPoints example
// at (3.5, 14.5).
Vector3 CurvePathAnimation::Evaluate(Vector3 start, const std::array<Vector3, 3>& points, float t) {
    const Vector3& finish = points[0];
    const Vector3& control1 = points[1];
    const Vector3& control2 = points[2];
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + finish * (t * t * t);
}

Engine::Anim::Tween CurvePathAnimation::GetPathTween(Engine::Transform& transform, Vector3 finish, float duration,
                                                     const Engine::Anim::AnimationCurve& ease, float curveFactor) {
    // At curveFactor 1 the first control is level with the finish and straight above or below the
    // start, and the second is the finish itself. At 0 the first control is the start and the
    // second takes that corner.
    return MakeTween(transform, Space::World, finish, duration, ease, {0, curveFactor}, {1 - curveFactor, 0});
}

Engine::Anim::Tween CurvePathAnimation::GetLocalPathTween(Engine::Transform& transform, Vector3 finish, float duration,
                                                          const Engine::Anim::AnimationCurve& ease, float curveFactor) {
    return MakeTween(transform, Space::Local, finish, duration, ease, {0, curveFactor}, {1 - curveFactor, 0});
}

Engine::Anim::Tween CurvePathAnimation::GetPathTween(Engine::Transform& transform, Vector3 finish, float duration,
                                                     const Engine::Anim::AnimationCurve& ease, Vector2 factorStart,
                                                     Vector2 factorFinish) {
    return MakeTween(transform, Space::World, finish, duration, ease, factorStart, factorFinish);
}

Engine::Anim::Tween CurvePathAnimation::GetLocalPathTween(Engine::Transform& transform, Vector3 finish, float duration,
                                                          const Engine::Anim::AnimationCurve& ease, Vector2 factorStart,
                                                          Vector2 factorFinish) {
    return MakeTween(transform, Space::Local, finish, duration, ease, factorStart, factorFinish);
}

}  // namespace Quillfern::Events::Core
