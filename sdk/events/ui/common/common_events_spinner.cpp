/*
 * Plays one repeating rotation tween for as long as the component is enabled. Enabling and
 * disabling both kill the old tween first and then zero the rotation, so a spin starts from the
 * same pose.
 */
#include "sdk/events/ui/common/common_events_spinner.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Events::Core {

void CommonEventsSpinner::Stop() {
    _sequence.Kill();
    _sequence = {};
}

void CommonEventsSpinner::ResetRotation() {
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void CommonEventsSpinner::OnEnable() {
    Stop();
    ResetRotation();
    const float half = _cycleTime / 2;
    auto sequence = Engine::Anim::Sequence::Create();
    // With the default _cycleTime of 0.6 each half takes 0.3 s. -360 is the same pose as 0, so the
    // restart shows no jump.
    sequence.Append(Engine::UI::Tweens::RotateZ(GetTransform(), -180, half).SetEase(Engine::Anim::Ease::Linear))
        .Append(Engine::UI::Tweens::RotateZ(GetTransform(), -360, half).SetEase(Engine::Anim::Ease::Linear));
    // The callback holds a handle, not this, and checks it before touching the component.
    Engine::Handle<CommonEventsSpinner> self(*this);
    _sequence = sequence;
    _sequence.SetLoops(-1, Engine::Anim::LoopType::Restart)
        .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
        .SetLink(GetGameObject())
        .OnKill([self] {
            if (auto spinner = self.Get()) spinner->_sequence = {};
        });
}

void CommonEventsSpinner::OnDisable() {
    Stop();
    ResetRotation();
}

}  // namespace Quillfern::Events::Core
