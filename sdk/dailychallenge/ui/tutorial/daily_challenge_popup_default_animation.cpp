/*
 * Packs the class's constants into the one style that the base popup animation is constructed
 * with, and switches the animation off during a screencast. The constants named Delay fill the
 * duration slots of the fades and scales: with the values here, showing ends with the scale at 0.4
 * s and hiding with the backdrop at 0.3 s.
 */
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_popup_default_animation.h"

#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Quillfern::DailyChallenge {

namespace {

UI::PopupAnimationStyle DefaultStyle() {
    using A = PopupDefaultAnimation;
    // The style has a single StartScale for both directions, so unequal constants must stop the
    // build.
    static_assert(A::_ContentShowScalingValue == A::_ContentHideScalingValue, "one start scale serves both ways");
    const UI::PopupEase linear{Engine::Anim::Ease::Linear};
    return {
        .StartScale = A::_ContentShowScalingValue,
        .BackdropAlpha = A::_BackgroundOpacity,
        .Show = {.Back = {A::_BackgroundShowOpacityDelay, linear},
                 .Fade = {A::_ContentShowOpacityDelay, linear},
                 .Scale = {A::_ContentShowScalingDelay, UI::AnimationUtils::CreateCurve(0.23F, 1.56F, 0.57F, 1.24F)}},
        .Hide = {.Back = {A::_BackgroundHideOpacityDelay, linear},
                 .Fade = {A::_ContentHideOpacityDelay, linear},
                 .Scale = {A::_ContentHideScalingDelay, UI::AnimationUtils::CreateCurve(0.64F, 0.04F, 0.35F, 1)}},
        .HideEnd = UI::PopupHideEnd::AsHidden};
}

}  // namespace

PopupDefaultAnimation::PopupDefaultAnimation() : UI::PopupAnimation(DefaultStyle()) {}

bool PopupDefaultAnimation::Animates() const {
    return !DailyChallengeScreencastSettings::IsScreencast;
}

}  // namespace Quillfern::DailyChallenge
