/*
 * Runs and switches off the blackout image over a window's content, and does nothing for a window
 * that has no such image.
 */
#include "sdk/ui/transitions/transition_window_behaviour.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/transitions/transition_fade.h"

namespace Quillfern::UI {

void TransitionWindowBehaviour::PlayContentBlackoutFade(QuillTransitionType type, float duration,
                                                        Engine::Anim::CubicBezier curve) {
    // Checked before the image, so a bad type throws even when there is no blackout to fade.
    if (type != QuillTransitionType::Forward && type != QuillTransitionType::Back) throw std::out_of_range("type");
    if (!_contentBlackout) return;
    FadeGraphicThrough(*_contentBlackout, type, duration, curve, /*hideAfterForward=*/true);
}

void TransitionWindowBehaviour::DisableBlackout() {
    if (_contentBlackout) _contentBlackout->GetGameObject().SetActive(false);
}

}  // namespace Quillfern::UI
