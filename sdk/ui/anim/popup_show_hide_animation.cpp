/*
 * Builds popup animation styles from the public timing fields and leaves the playing to the base
 * class. Each constructor installs a style made from the default values, and PlayShow or PlayHide
 * makes it afresh before delegating, so a field changed between plays counts from the next one.
 * Parts names the canvas groups to animate, with null for an unset object.
 */
#include "sdk/ui/anim/popup_show_hide_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace Quillfern::UI {

namespace {

using Engine::Anim::Ease;

Engine::UI::CanvasGroup* GroupOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UI::CanvasGroup>().get() : nullptr;
}

// The content fades in over the first half of its growth.
PopupAnimationStyle ShowStyle(const PopupShowAnimation& show) {
    // With the defaults, start 0.1 and length 0.3, the fade runs from 0.1 to 0.25 and the growth
    // from 0.1 to 0.4.
    const float start = show._contentAnimationStart, length = show._durationShowingContent;
    return {.StartScale = show._contentScale,
            .BackdropAlpha = 1,
            .Show = {.Back = {show._durationShowingBack, {Ease::OutQuad}},
                     .Fade = {length / 2, {Ease::OutQuad}, start},
                     .Scale = {length, {Ease::OutBack}, start}},
            .FullLength = true};
}

PopupAnimationStyle HideStyle(const PopupHideAnimation& hide) {
    const PopupTween tween{hide._duration, {Ease::OutQuad}};
    return {.StartScale = hide._contentScale, .Hide = {tween, tween, tween}, .FullLength = true};
}

}  // namespace

PopupShowAnimation::PopupShowAnimation() : PopupAnimation({}) {
    // The base starts with an empty style because the fields ShowStyle reads are initialised only
    // after the base constructor.
    SetStyle(ShowStyle(*this));
}

PopupParts PopupShowAnimation::Parts() {
    return {.BackGroup = GroupOf(_background), .Content = GroupOf(_content)};
}

void PopupShowAnimation::PlayShow(Callback showStep, Callback onComplete) {
    SetStyle(ShowStyle(*this));
    PopupAnimation::PlayShow(std::move(showStep), std::move(onComplete));
}

PopupHideAnimation::PopupHideAnimation() : PopupAnimation({}) {
    SetStyle(HideStyle(*this));
}

PopupParts PopupHideAnimation::Parts() {
    return {.BackGroup = GroupOf(_background), .Content = GroupOf(_content)};
}

void PopupHideAnimation::PlayHide(Callback hideStep, Callback onComplete) {
    SetStyle(HideStyle(*this));
    PopupAnimation::PlayHide(std::move(hideStep), std::move(onComplete));
}

}  // namespace Quillfern::UI
