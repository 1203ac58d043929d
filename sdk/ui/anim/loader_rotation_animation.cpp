/*
 * Builds an endlessly looping sequence of two half turns on enable and kills it on disable.
 */
#include "sdk/ui/anim/loader_rotation_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::UI {

void LoaderRotationAnimation::OnEnable() {
    _sequence.Kill();
    auto& transform = GetGameObject().GetTransform();
    transform.SetLocalEulerAngles({0, 0, 0});
    auto sequence = Engine::Anim::Sequence::Create();
    // With a cycle of 1 s each half takes 0.5 s. The loop jumps from -360 back to 0, the same
    // orientation, so no seam shows.
    sequence.Append(Engine::UI::Tweens::RotateZ(transform, -180, _cycleTime / 2).SetEase(Engine::Anim::Ease::Linear))
        .Append(Engine::UI::Tweens::RotateZ(transform, -360, _cycleTime / 2).SetEase(Engine::Anim::Ease::Linear));
    sequence.SetLoops(-1, Engine::Anim::LoopType::Restart)
        .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
        .SetLink(GetGameObject());
    _sequence = sequence;
}

void LoaderRotationAnimation::OnDisable() {
    _sequence.Kill();
    _sequence = {};
}

}  // namespace Quillfern::UI
