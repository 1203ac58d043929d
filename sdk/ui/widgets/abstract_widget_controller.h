/*
 * Defines the calls a host makes on a card and keeps the state cards share: the animation settings
 * and the show and hide events. Derived cards supply the behaviour and raise the events
 * themselves, while hosts subscribe through the accessors.
 */
#pragma once
// The card component every event card implements, driven by its host in a
// fixed order: Initialize, Subscribe, Show, OnScreenShow/OnScreenHide,
// LaunchAnimation when it has one, termination requests, Hide.

#include <functional>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Ui::Widgets {

class AbstractWidgetController : public Engine::Behaviour {
public:
    // Has to be spelled out, because declaring the copy constructor suppresses the implicit
    // default one.
    AbstractWidgetController() = default;
    // Copies the settings but leaves both events freshly constructed, so a cloned card does not
    // notify the original's listeners.
    AbstractWidgetController(const AbstractWidgetController& other)
        : Engine::Behaviour(other),
          _widgetAnimationType(other._widgetAnimationType),
          _hasAnimation(other._hasAnimation),
          _isNeedFocusForAnimation(other._isNeedFocusForAnimation) {}

    [[nodiscard]] virtual Engine::UI::CanvasGroup* Group() = 0;
    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() = 0;
    [[nodiscard]] virtual WidgetAnimationType GetWidgetAnimationType() const { return _widgetAnimationType; }
    virtual void SetWidgetAnimationType(WidgetAnimationType type) { _widgetAnimationType = type; }
    [[nodiscard]] virtual bool HasAnimation() const { return _hasAnimation; }
    virtual void SetHasAnimation(bool value) { _hasAnimation = value; }
    [[nodiscard]] virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
    virtual void SetIsNeedFocusForAnimation(bool value) { _isNeedFocusForAnimation = value; }
    Core::Event<>& OnShow() { return _onShow; }
    Core::Event<>& OnHide() { return _onHide; }

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The data arrives as the base type; an implementation has to downcast it and cope with a type
    // it does not expect.
    virtual void Initialize(const std::shared_ptr<QuillAbstractWidgetControllerData>& data) = 0;
    virtual void OnOrientationChanged() = 0;
    virtual void OnWidgetTerminationRequest(const QuillWidgetId& id) = 0;
    // Implementations must call `onComplete` even with nothing to animate, or a host waiting for
    // it would not go on.
    virtual void LaunchAnimation(std::function<void()> onComplete) = 0;
    [[nodiscard]] virtual bool GetWidgetStateOnShow() const = 0;
    // The screen hooks have empty bodies, so a card that does not care about screen visibility can
    // leave them out.
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}

protected:
    Core::Event<> _onShow, _onHide;

private:
    WidgetAnimationType _widgetAnimationType = WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

}  // namespace Quillfern::Ui::Widgets
