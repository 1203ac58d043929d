#pragma once
// QuillPopupAnimation: the kit's show and hide of popup windows. The show
// fades the backdrop in to its alpha while the body fades in and grows from
// 0.785 with an overshoot; the hide fades both out while the body shrinks,
// and leaves them at rest (full alpha, unit scale) for the next show. Both
// run on unscaled time and die with the popup's object.

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Quillfern::UI {

class QuillPopupAnimation : public Engine::Behaviour, public IShowAnimation, public IHideAnimation {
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

    void PlayShow(Callback showLogic, Callback onComplete) override;
    void PlayHide(Callback hideLogic, Callback onComplete) override;

private:
    Engine::Anim::Sequence NewSequence();
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::UI
