#pragma once
// What a result screen keeps per widget of its column: one adapter over
// either widget kit, so that the screen drives both the same way. Every
// call forwards to the widget created from the pair's template; before it
// is created, or once it has destroyed itself, the calls do nothing and the
// queries answer none, false and Shared.

#include <any>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/standard/abstract_widget_controller.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeWidgetAdapterBase {
public:
    using AnimationType = Ui::Widgets::WidgetAnimationType;

    explicit DailyChallengeWidgetAdapterBase(int priority) : Priority(priority) {}
    virtual ~DailyChallengeWidgetAdapterBase() = default;
    DailyChallengeWidgetAdapterBase(const DailyChallengeWidgetAdapterBase&) = delete;
    DailyChallengeWidgetAdapterBase& operator=(const DailyChallengeWidgetAdapterBase&) = delete;

    int Priority = 0;

    [[nodiscard]] virtual Engine::Transform* Transform() const = 0;
    [[nodiscard]] virtual Engine::UI::CanvasGroup* Group() const = 0;
    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() const = 0;
    [[nodiscard]] virtual AnimationType WidgetAnimationType() const { return _widgetAnimationType; }
    virtual void SetWidgetAnimationType(AnimationType type) { _widgetAnimationType = type; }
    [[nodiscard]] virtual bool HasAnimation() const { return _hasAnimation; }
    virtual void SetHasAnimation(bool value) { _hasAnimation = value; }
    [[nodiscard]] virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
    virtual void SetIsNeedFocusForAnimation(bool value) { _isNeedFocusForAnimation = value; }
    [[nodiscard]] virtual Engine::GameObject* GetInstanceObject() const = 0;
    // Creates the widget under `parent`. Throws std::invalid_argument
    // without a template.
    virtual void CreateInstance(Engine::Transform& parent) = 0;
    // Raised when the widget shows or hides itself.
    Core::Event<>& OnShow() { return _onShow; }
    Core::Event<>& OnHide() { return _onHide; }
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Initialize() = 0;
    virtual void OnOrientationChanged() = 0;
    virtual void OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& id) = 0;
    virtual void LaunchAnimation(std::function<void()> onComplete) = 0;
    [[nodiscard]] virtual bool GetWidgetStateOnShow() const = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}

protected:
    Core::Event<> _onShow, _onHide;

private:
    AnimationType _widgetAnimationType = AnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

// Shared forwarding of both adapters over a widget component W.
template <typename W>
class DailyChallengeWidgetAdapterOf : public DailyChallengeWidgetAdapterBase {
public:
    DailyChallengeWidgetAdapterOf(std::shared_ptr<W> widgetTemplate, int priority)
        : DailyChallengeWidgetAdapterBase(priority), Template(std::move(widgetTemplate)) {}

    std::shared_ptr<W> Template;

    // The created widget, or null before CreateInstance or once destroyed.
    [[nodiscard]] std::shared_ptr<W> Instance() const { return _instance.Get(); }

    [[nodiscard]] Engine::Transform* Transform() const override;
    [[nodiscard]] Engine::UI::CanvasGroup* Group() const override;
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() const override;
    // The widget's own values; Shared, false and false without one.
    [[nodiscard]] AnimationType WidgetAnimationType() const override;
    [[nodiscard]] bool HasAnimation() const override;
    [[nodiscard]] bool IsNeedFocusForAnimation() const override;
    [[nodiscard]] Engine::GameObject* GetInstanceObject() const override;
    void CreateInstance(Engine::Transform& parent) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void OnOrientationChanged() override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    [[nodiscard]] bool GetWidgetStateOnShow() const override;

private:
    Engine::Handle<W> _instance;
    Core::Subscription _instanceShow, _instanceHide;
};

class DailyChallengeWidgetAdapter final : public DailyChallengeWidgetAdapterOf<Ui::Widgets::AbstractWidgetController> {
public:
    DailyChallengeWidgetAdapter(std::shared_ptr<Ui::Widgets::AbstractWidgetController> widgetTemplate,
                                std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData> data, int priority)
        : DailyChallengeWidgetAdapterOf(std::move(widgetTemplate), priority), Data(std::move(data)) {}

    std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData> Data;

    void Initialize() override;
    void OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& id) override;
    void OnScreenShow() override;
    void OnScreenHide() override;
};

class DailyChallengeWidgetLegacyAdapter final : public DailyChallengeWidgetAdapterOf<UI::AbstractWidgetController> {
public:
    DailyChallengeWidgetLegacyAdapter(std::shared_ptr<UI::AbstractWidgetController> widgetTemplate, std::any data,
                                      int priority)
        : DailyChallengeWidgetAdapterOf(std::move(widgetTemplate), priority), Data(std::move(data)) {}

    std::any Data;

    // Init, then Initialize (Data).
    void Initialize() override;
    // Older widgets take no termination requests.
    void OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& /*id*/) override {}
};

}  // namespace Quillfern::DailyChallenge
