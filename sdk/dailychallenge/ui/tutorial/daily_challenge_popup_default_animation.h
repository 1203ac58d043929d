#pragma once
// PopupDefaultAnimation: the module's plain popup show and hide. Showing runs
// the show logic, fades the background ("Back") in to 0.6 and the content
// ("Popup", a canvas group) in while it grows from 0.8 with an overshoot;
// hiding fades both out while the content shrinks to 0.8, then runs the hide
// logic. Unscaled time; while DailyChallengeScreencastSettings::IsScreencast
// is set nothing animates.

#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class PopupDefaultAnimation : public Engine::Behaviour, public UI::IShowAnimation, public UI::IHideAnimation {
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

    PopupDefaultAnimation() = default;
    // A copy binds its own parts and runs no tween.
    PopupDefaultAnimation(const PopupDefaultAnimation& other) : Engine::Behaviour(other) {}

    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    void PlayHide(UI::Callback hideLogic, UI::Callback onComplete) override;

    [[nodiscard]] const Engine::Anim::CubicBezier& ShowCurve() const { return _showCurve; }
    [[nodiscard]] const Engine::Anim::CubicBezier& HideCurve() const { return _hideCurve; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Stop();

    Engine::UI::Image* _background = nullptr;
    Engine::UI::CanvasGroup* _content = nullptr;
    Engine::Anim::CubicBezier _showCurve{}, _hideCurve{};
    bool _bound = false;
    std::optional<Engine::Anim::Sequence> _sequence;
};

}  // namespace Quillfern::DailyChallenge
