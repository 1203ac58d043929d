#pragma once
// SimpleBannerHolder: a banner slot of its own, for a screen without the
// game's carousel. It fades its canvas group in on a first show and out on
// a hide (0.5 s each, the tweening library's default ease), sizes its layout
// element to the width the host screen asks for, and reports the focus the
// host screen gives it. Its parts, when not set, are the canvas group and
// layout element on its object and its own rectangle.

#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/events/ui/banner/i_banner_holder.h"

namespace Engine::UI {
class CanvasGroup;
class LayoutElement;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {

class SimpleBannerHolder : public Engine::Behaviour, public IBannerHolder {
public:
    static constexpr float FadeDuration = 0.5f;

    // Template parts.
    std::shared_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    std::shared_ptr<Engine::UI::LayoutElement> _layoutElement;
    Engine::UI::RectTransform* _contentParent = nullptr;

    SimpleBannerHolder() = default;
    // A copy finds its own parts.
    SimpleBannerHolder(const SimpleBannerHolder& other) : Engine::Behaviour(other) {}
    SimpleBannerHolder& operator=(const SimpleBannerHolder&) = delete;

    // Hides the slot (alpha 0) and gives it the required width.
    void PreConfigure(float requiredWidth);
    // Stores the focus and raises OnFocusChanged with it.
    virtual void FocusChanged(bool isFocus);

    [[nodiscard]] Engine::UI::RectTransform* ContentParent() const override;
    [[nodiscard]] bool IsFocus() const override { return _isFocus; }
    Quillfern::Core::Event<bool>& OnFocusChanged() override { return _onFocusChanged; }
    // A first show fades in and completes at the fade's end; any other show
    // sets alpha 1 and completes before it returns.
    void DoAnimationShow(bool isFirstShow, std::function<void()> done) override;
    void DoAnimationHide(std::function<void()> done) override;
    void DoDestroy() override;

protected:
    void Awake() override { FindParts(); }
    void OnDestroy() override;

private:
    void FindParts();
    void StopTween();

    Engine::Anim::Tween _tween;
    bool _isFocus = false;
    Quillfern::Core::Event<bool> _onFocusChanged;
};

}  // namespace Quillfern::Events::Core
