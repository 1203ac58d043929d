#pragma once
// CurvePathAnimation: a curved flight of an object to a point, as a tween of
// the engine's tweening library moving the object's world position
// (GetPathTween) or local position (GetLocalPathTween) along one cubic
// Bézier segment from where the object is to the finish point. The two
// control points come from GetPoints; the object moves at an even speed along
// the curve (its length measured over 10 steps), timed by the easing curve.
// The tween starts on the next frame and stops when the object goes.

#include <array>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace Quillfern::Events::Core {

struct CurvePathAnimation {
    static constexpr int Resolution = 10;

    // factorStart (0, curveFactor) and factorFinish (1 − curveFactor, 0):
    // the curve rises first and comes in level.
    static Engine::Anim::Tween GetPathTween(Engine::Transform& transform, Engine::Vector3 finish, float duration,
                                            const Engine::Anim::AnimationCurve& ease, float curveFactor);
    static Engine::Anim::Tween GetLocalPathTween(Engine::Transform& transform, Engine::Vector3 finish, float duration,
                                                 const Engine::Anim::AnimationCurve& ease, float curveFactor);
    static Engine::Anim::Tween GetPathTween(Engine::Transform& transform, Engine::Vector3 finish, float duration,
                                            const Engine::Anim::AnimationCurve& ease, Engine::Vector2 factorStart,
                                            Engine::Vector2 factorFinish);
    static Engine::Anim::Tween GetLocalPathTween(Engine::Transform& transform, Engine::Vector3 finish, float duration,
                                                 const Engine::Anim::AnimationCurve& ease, Engine::Vector2 factorStart,
                                                 Engine::Vector2 factorFinish);

    // The path's waypoint and controls, in the tweening order: the finish F,
    // the control near the start S, (S.x + a·(F.x − S.x), S.y + b·(F.y − S.y), S.z),
    // and the control near the finish, (F.x − c·(F.x − S.x), F.y − d·(F.y − S.y), F.z),
    // for factorStart (a, b) and factorFinish (c, d).
    static std::array<Engine::Vector3, 3> GetPoints(Engine::Vector3 start, Engine::Vector3 finish,
                                                    Engine::Vector2 factorStart, Engine::Vector2 factorFinish);
    // The point at parameter t in [0, 1] of the cubic from `start` with the
    // points of GetPoints.
    static Engine::Vector3 Evaluate(Engine::Vector3 start, const std::array<Engine::Vector3, 3>& points, float t);
};

}  // namespace Quillfern::Events::Core
