#pragma once
// PopupDefaultAnimation: the module's plain popup show and hide. Showing runs
// the show logic, fades the background ("Back") in to 0.6 and the content
// ("Popup", a canvas group) in while it grows from 0.8 with an overshoot;
// hiding fades both out while the content shrinks to 0.8, then runs the hide
// logic. Unscaled time; while DailyChallengeScreencastSettings::IsScreencast
// is set nothing animates.

#include "engine/anim/ease.h"
#include "sdk/ui/anim/popup_animation.h"
#include "sdk/ui/standard/named_popup_parts.h"

namespace Quillfern::DailyChallenge {

class PopupDefaultAnimation : public UI::PopupAnimation {
public:
    static constexpr float _BackgroundShowOpacityDelay = 0.3F;
    static constexpr float _ContentShowScalingDelay = 0.4F;
    static constexpr float _ContentShowOpacityDelay = 0.25F;
    static constexpr float _ContentShowScalingValue = 0.8F;
    static constexpr float _BackgroundHideOpacityDelay = 0.3F;
    static constexpr float _ContentHideScalingDelay = 0.2F;
    static constexpr float _ContentHideOpacityDelay = 0.2F;
    static constexpr float _ContentHideScalingValue = 0.8F;
    static constexpr float _BackgroundOpacity = 0.6F;

    PopupDefaultAnimation();

    // The show curve overshoots; the hide curve starts slowly.
    [[nodiscard]] const Engine::Anim::CubicBezier& ShowCurve() const { return *Style().Show.Scale.Ease.Curve; }
    [[nodiscard]] const Engine::Anim::CubicBezier& HideCurve() const { return *Style().Hide.Scale.Ease.Curve; }

protected:
    UI::PopupParts Parts() override { return _parts.Of(*this); }
    [[nodiscard]] bool Animates() const override;

private:
    UI::NamedPopupParts _parts;
};

}  // namespace Quillfern::DailyChallenge
