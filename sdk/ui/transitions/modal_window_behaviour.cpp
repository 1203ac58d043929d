/*
 * Applies fades, visibility and masking to the parts of a modal window on behalf of a transition.
 * Each part may be null and is then skipped, but the fade type is checked first, so a wrong type
 * throws even when the part is absent. Fades set their start value at once and go on as tweens
 * after the call returns, while OnDisable writes the resting values directly.
 */
#include "sdk/ui/transitions/modal_window_behaviour.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/transitions/transition_fade.h"

namespace Quillfern::UI {

namespace {

void RequireType(QuillTransitionType type) {
    if (type != QuillTransitionType::Forward && type != QuillTransitionType::Back) throw std::out_of_range("type");
}

// The start alpha is written before the tween begins, so no frame shows the old value: Forward
// jumps to 0 and climbs to 1, Back jumps to 1 and falls to 0. With `resetAtEnd` a Forward fade
// reaches 1 and then drops to 0, leaving the group clear for the next use.
void FadeGroup(Engine::UI::CanvasGroup* group, QuillTransitionType type, float duration,
               Engine::Anim::CubicBezier curve, bool resetAtEnd) {
    RequireType(type);
    if (!group) return;
    const bool forward = type == QuillTransitionType::Forward;
    group->alpha = forward ? 0.0f : 1.0f;
    auto fade = Engine::UI::Tweens::Fade(*group, forward ? 1.0f : 0.0f, duration);
    Unscaled(fade, curve);
    if (resetAtEnd) fade.OnComplete([group] { group->alpha = 0; });
}

}  // namespace

void ModalWindowBehaviour::PlayBackgroundFade(QuillTransitionType type, float duration,
                                              Engine::Anim::CubicBezier curve) {
    RequireType(type);
    if (!_background) return;
    FadeGraphicThrough(*_background, type, duration, curve, /*hideAfterForward=*/!Core::ScreenUtils::IsTablet());
}

void ModalWindowBehaviour::DisableBackground() {
    if (_background) _background->GetGameObject().SetActive(false);
}

void ModalWindowBehaviour::EnableBackground() {
    if (_background) _background->GetGameObject().SetActive(true);
}

void ModalWindowBehaviour::PlayModalFullBlackout(QuillTransitionType type, float duration,
                                                 Engine::Anim::CubicBezier curve) {
    FadeGroup(_modalFullBlackoutCanvasGroup, type, duration, curve, false);
}

void ModalWindowBehaviour::PlayModalContentBlackout(QuillTransitionType type, float duration,
                                                    Engine::Anim::CubicBezier curve) {
    FadeGroup(_modalContentBlackoutCanvasGroup, type, duration, curve, true);
}

// The graphic and the mask are tested separately, so a window may have just one of them.
void ModalWindowBehaviour::SetMask(bool isOn) {
    if (_maskGraphic) _maskGraphic->SetEnabled(isOn);
    if (_mask) _mask->SetEnabled(isOn);
}

// Restores scale and both blackouts; the sheet's position and the backdrop are left as they are.
void ModalWindowBehaviour::OnDisable() {
    if (_contentRect) _contentRect->SetLocalScale({1, 1, 1});
    if (_modalContentBlackoutCanvasGroup) _modalContentBlackoutCanvasGroup->alpha = 0;
    if (_modalFullBlackoutCanvasGroup) _modalFullBlackoutCanvasGroup->alpha = 0;
}

}  // namespace Quillfern::UI
