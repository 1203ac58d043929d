/*
 * Packs the class constants into the one style that the constructor hands to the base animation.
 */
#include "sdk/ui/anim/quill_popup_animation.h"

namespace Quillfern::UI {

namespace {

PopupAnimationStyle QuillStyle() {
    using P = QuillPopupAnimation;
    // Shared by the body's fade and its growth, so changing this ease or its factor alters both;
    // the backdrop uses _FadeEase.
    const PopupEase scale{P::_ScaleEase, P::_ScaleFactor};
    const PopupTween hide{P::_HideAnimationDuration, {P::_HideEase}};
    return {.StartScale = P::_StartScale,
            .Show = {.Back = {P::_BackAnimationDuration, {P::_FadeEase}},
                     .Fade = {P::_ShowAnimationDuration, scale},
                     .Scale = {P::_ShowAnimationDuration, scale}},
            .Hide = {hide, hide, hide}};
}

}  // namespace

QuillPopupAnimation::QuillPopupAnimation() : PopupAnimation(QuillStyle()) {}

}  // namespace Quillfern::UI
