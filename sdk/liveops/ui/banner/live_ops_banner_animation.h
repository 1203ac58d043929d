#pragma once
// The live-ops banner's default show/hide animation (when the host gives
// none): show pops the banner from half size to 1.05 and back to 1 while
// fading it in from 0.15; hide fades it out. Both run on real time; a
// running animation is completed before the next starts.

#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "sdk/ui/banners/banner.h"

namespace LiveOps {

using IBannerAnimation = Quillfern::UI::IBannerAnimation;

// Held by a shared pointer: its tweens call back through a weak one.
class DefaultBannerAnimation final : public IBannerAnimation,
                                     public std::enable_shared_from_this<DefaultBannerAnimation> {
public:
    // Without a canvas group, the first among the banner's children
    // (inactive ones included), if any.
    DefaultBannerAnimation(Engine::GameObject& banner, Engine::UI::CanvasGroup* canvasGroup, float showTime = 0.3f,
                           float hideTime = 0.3f);

    void Show(bool animated, Quillfern::UI::Callback callback) override;
    void Hide(bool animated, Quillfern::UI::Callback callback) override;
    void DoFinalize() override;

    [[nodiscard]] bool IsRunning() const { return _sequence.IsActive(); }

private:
    void ShowComplete();
    void HideComplete();
    void Complete();

    Engine::Handle<Engine::GameObject> _banner;
    Engine::Handle<Engine::UI::CanvasGroup> _canvasGroup;
    float _showAnimationTime, _hideAnimationTime;
    Quillfern::UI::Callback _callback;
    Engine::Anim::Tween _sequence;
};

}  // namespace LiveOps
