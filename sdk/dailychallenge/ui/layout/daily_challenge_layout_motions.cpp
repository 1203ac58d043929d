/*
 * Resizes, copies, slides and spins UI objects from their lifecycle callbacks. The rescale and the
 * copy take effect at once and keep no state, while the slide and the spin each hold one tween
 * that later callbacks pause, resume or end, after checking that it exists and is still active.
 */
#include "sdk/dailychallenge/ui/layout/daily_challenge_layout_motions.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::DailyChallenge {

namespace {

Engine::UI::RectTransform* OwnRect(Engine::GameObject& object) {
    return dynamic_cast<Engine::UI::RectTransform*>(&object.GetTransform());
}

}  // namespace

void DailyChallengeResolutionDependedObject::ScaleElementsVertical() {
    auto* rect = OwnRect(GetGameObject());
    const auto scaler = GetGameObject().GetComponentInParent<Engine::UI::CanvasScaler>();
    if (!rect || !scaler) return;
    const float s = Core::ScreenUtils::GetScaleForExpandMode(scaler->settings.referenceResolution);
    // A zero scale would divide by zero below, and a negative one would give a negative height.
    if (s <= 0) return;
    // A height of 600 with s at 0.5 becomes 1200. The result is the input of any further call, so
    // calling twice divides twice.
    rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, rect->GetRect().height / s);
}

// The values are copied as they stand and resolve against the target's own parent, so the two
// rectangles coincide only when their parents do.
void DailyChallengeRectDuplication::UpdateTargetRect() {
    if (!_currentRect || !_targetRect) return;
    _targetRect->SetPivot(_currentRect->Pivot());
    _targetRect->SetAnchorMin(_currentRect->AnchorMin());
    _targetRect->SetAnchorMax(_currentRect->AnchorMax());
    _targetRect->SetAnchoredPosition(_currentRect->AnchoredPosition());
    _targetRect->SetSizeDelta(_currentRect->SizeDelta());
}

void DailyChallengeMovingObject::Start() {
    auto& transform = GetGameObject().GetTransform();
    auto position = transform.LocalPosition();
    // The y found here is where the slide ends: from 0 with an offset of 300, the object jumps to
    // 300 and moves back to 0.
    const float end = position.y;
    position.y += _offset;
    transform.SetLocalPosition(position);
    _tween = Engine::UI::Tweens::LocalMove(transform, {position.x, end, position.z}, _time);
    _tween->SetEase(_curve).SetDelay(_delay).SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
}

void DailyChallengeMovingObject::OnDisable() {
    if (_tween && _tween->IsActive()) _tween->Pause();
}

void DailyChallengeMovingObject::OnDestroy() {
    if (_tween && _tween->IsActive()) _tween->CompleteNow();
    _tween.reset();
}

void DailyChallengeRotatingScript::OnEnable() {
    // A paused tween keeps its progress, so it is played on; a new one is built only when none is
    // active.
    if (_tween && _tween->IsActive()) {
        _tween->Play();
        return;
    }
    auto& transform = GetGameObject().GetTransform();
    const float start = transform.LocalEulerAngles().z;
    // One loop lasts one second and incremental loops start where the last ended: from 0 at 90
    // degrees they end at 90, 180, 270, and linear easing keeps the speed even across the joins.
    _tween = Engine::UI::Tweens::RotateZ(transform, start + _degreePerSecond, 1);
    _tween->SetEase(Engine::Anim::Ease::Linear)
        .SetLoops(-1, Engine::Anim::LoopType::Incremental)
        .SetLink(GetGameObject());
}

void DailyChallengeRotatingScript::OnDisable() {
    if (_tween && _tween->IsActive()) _tween->Pause();
}

void DailyChallengeRotatingScript::OnDestroy() {
    // An endless loop has no final value to complete to, so the tween is killed where it stands.
    if (_tween && _tween->IsActive()) _tween->Kill();
    _tween.reset();
}

}  // namespace Quillfern::DailyChallenge
