#pragma once
// The kit's older widget controller: the base of the event win-screen
// widgets. Its animation flags are plain settable values; the defaults do
// nothing (orientation changes, Init), Initialize only runs Init, an
// animation ends at once and a widget is shown in its shown state.

#include <any>
#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class AbstractWidgetController : public Engine::Behaviour {
public:
    enum class WidgetAnimationType : std::uint8_t { Isolated = 0, Shared = 1 };

    AbstractWidgetController() = default;
    AbstractWidgetController(const AbstractWidgetController& other)
        : Engine::Behaviour(other), _animation(other._animation) {}

    [[nodiscard]] virtual Engine::UI::CanvasGroup* Group() = 0;
    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() = 0;
    [[nodiscard]] virtual WidgetAnimationType GetWidgetAnimationType() const { return _animation.type; }
    virtual void SetWidgetAnimationType(WidgetAnimationType type) { _animation.type = type; }
    [[nodiscard]] virtual bool HasAnimation() const { return _animation.has; }
    virtual void SetHasAnimation(bool value) { _animation.has = value; }
    [[nodiscard]] virtual bool IsNeedFocusForAnimation() const { return _animation.needsFocus; }
    virtual void SetIsNeedFocusForAnimation(bool value) { _animation.needsFocus = value; }
    [[nodiscard]] virtual Core::Event<>& OnShow() = 0;
    [[nodiscard]] virtual Core::Event<>& OnHide() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnOrientationChanged() {}
    virtual void Init() {}
    virtual void Initialize(const std::any& /*data*/) { Init(); }
    virtual void LaunchAnimation(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    [[nodiscard]] virtual bool GetWidgetStateOnShow() const { return true; }

private:
    struct Animation {
        WidgetAnimationType type = WidgetAnimationType::Isolated;
        bool has = false;
        bool needsFocus = false;
    } _animation;
};

}  // namespace Quillfern::UI
