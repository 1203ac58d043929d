/*
 * Builds one looping sequence of pause, swings and return, and rebuilds it whenever the rest angle
 * changes during a run. OnEnable starts it, while OnDisable and OnDestroy stop it. The ease is
 * created on the first enable and kept, so later edits to _curveSettings have no effect on that
 * instance.
 */
#include "sdk/events/ui/common/common_events_gift_box.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Quillfern::Events::Core {

// The sequence, the curve and its flag are left out, so a copy starts idle and builds its own
// curve when enabled.
CommonEventsGiftBox::CommonEventsGiftBox(const CommonEventsGiftBox& other)
    : Engine::Behaviour(other),
      _box(other._box),
      _startAngle(other._startAngle),
      _targetAngle(other._targetAngle),
      _delay(other._delay),
      _duration(other._duration),
      _cycles(other._cycles),
      _curveSettings(other._curveSettings) {}

void CommonEventsGiftBox::OnEnable() {
    if (!_isCurveConfigured) {
        _curve = UI::AnimationUtils::CreateCurve(_curveSettings.Point1.x, _curveSettings.Point1.y,
                                                 _curveSettings.Point2.x, _curveSettings.Point2.y);
        _isCurveConfigured = true;
    }
    StartAnimation();
}

void CommonEventsGiftBox::PutAtRest() {
    if (!_box) return;
    auto angles = _box->LocalEulerAngles();
    angles.z = _startAngle;
    _box->SetLocalEulerAngles(angles);
}

void CommonEventsGiftBox::StartAnimation() {
    if (!_box) return;
    PutAtRest();
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.AppendInterval(_delay);
    // With rest 9, target 15 and two cycles, the box turns to -15, then 15, then back to 9.
    float sign = _startAngle >= 0 ? -1.0f : 1.0f;
    for (int i = 0; i < _cycles; ++i) {
        sequence.Append(Engine::UI::Tweens::RotateZ(*_box, sign * _targetAngle, _duration).SetEase(_curve));
        sign = -sign;
    }
    sequence.Append(Engine::UI::Tweens::RotateZ(*_box, _startAngle, _duration).SetEase(_curve));
    _sequence = sequence;
    _sequence.SetLoops(-1, Engine::Anim::LoopType::Restart).SetLink(GetGameObject());
}

void CommonEventsGiftBox::Stop() {
    _sequence.Kill();
    _sequence = {};
}

void CommonEventsGiftBox::OnDisable() {
    // Stopping first keeps the tween from turning the box away from rest again.
    Stop();
    PutAtRest();
}

void CommonEventsGiftBox::SetStartAngle(float angle) {
    _startAngle = angle;
    if (!_sequence.IsActive()) return;
    Stop();
    StartAnimation();
}

}  // namespace Quillfern::Events::Core
