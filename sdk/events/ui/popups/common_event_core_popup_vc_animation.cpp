/*
 * Builds the animation style from the class's constants and passes it to the base constructor.
 */
#include "sdk/events/ui/popups/common_event_core_popup_vc_animation.h"

namespace Quillfern::Events::Core {

namespace {

UI::PopupAnimationStyle CommonStyle() {
    using A = CommonEventCorePopupVcAnimation;
    const UI::PopupTween show{A::_ShowAnimationDuration, {A::_ShowEase}};
    const UI::PopupTween hide{A::_HideAnimationDuration, {A::_HideEase}};
    // The backdrop's show tween is shorter (0.3) than the one the body's fade and scale share
    // (0.4); hiding gives all three the same 0.2 tween.
    return {.StartScale = A::_StartScale,
            .Show = {.Back = {A::_BackAnimationDuration, {A::_BackEase}}, .Fade = show, .Scale = show},
            .Hide = {hide, hide, hide},
            .Update = Engine::Anim::UpdateTime::Scaled};
}

}  // namespace

CommonEventCorePopupVcAnimation::CommonEventCorePopupVcAnimation() : UI::PopupAnimation(CommonStyle()) {}

}  // namespace Quillfern::Events::Core
