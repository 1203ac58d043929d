#pragma once
// QuillPopupAnimation: the kit's show and hide of popup windows. The show
// fades the backdrop in to its alpha while the body fades in and grows from
// 0.785 with an overshoot; the hide fades both out while the body shrinks,
// and leaves them at rest (full alpha, unit scale) for the next show. Both
// run on unscaled time and die with the popup's object.

#include "engine/anim/ease.h"
#include "sdk/ui/anim/popup_animation.h"

namespace Quillfern::UI {

class QuillPopupAnimation : public PopupAnimation {
public:
    static constexpr float _BackAnimationDuration = 0.3f;
    static constexpr float _ShowAnimationDuration = 0.4f;
    static constexpr float _HideAnimationDuration = 0.2f;
    static constexpr float _StartScale = 0.785f;
    static constexpr float _ScaleFactor = 2.0f;
    static constexpr Engine::Anim::Ease _FadeEase = Engine::Anim::Ease::InOutCirc;
    static constexpr Engine::Anim::Ease _ScaleEase = Engine::Anim::Ease::OutBack;
    static constexpr Engine::Anim::Ease _HideEase = Engine::Anim::Ease::OutCubic;

    Engine::UI::Image* _back = nullptr;           // the dimming backdrop
    Engine::UI::CanvasGroup* _content = nullptr;  // the popup body

    QuillPopupAnimation();

protected:
    PopupParts Parts() override { return {.BackImage = _back, .Content = _content}; }
};

}  // namespace Quillfern::UI
