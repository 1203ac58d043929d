#pragma once
// The event's progress card on the win screen.
//
// EventPreparationWidgetContentData: the card's event and, filled by the
// card (EventPreparationBaseWidgetController), its button's rect, the
// button's badge and the rect the gift flies to.
//
// EventPreparationWidgetContent shows how many levels of the current reward
// group are done ("um_holiday_widget_description" with the two numbers) and,
// after a reported win (the event data's NeedWidgetAnimation, cleared when
// shown), animates the step: the bar fills; when the win completed its group
// the gift box flies along an arc to the animation target, the button pulses
// and gets its badge, and the bar starts over at the next group or the card
// turns into the completed mark (IsWidgetCompleted). The card hides its
// content when its event disappears. Parts by name: "GiftBox" (image),
// "Checkbox" and "Completed" (canvas groups), "Progress"
// (EventPreparationWidgetProgress); its localized texts and themed colour
// list anywhere below. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "sdk/core/subscription.h"
#include "sdk/events/types/preparation/controller/event_preparation_widget_content_data.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_numbers.h"
#include "sdk/ui/widgets/quill_base_widget.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationController;
class EventPreparationWidgetProgress;
class PreparationEvent;

class EventPreparationWidgetContent : public Ui::Widgets::QuillAbstractWidgetContent {
public:
    static constexpr float FillDuration = 0.5f;
    static constexpr float FlightDuration = 0.55f;

    EventPreparationWidgetContent() = default;
    EventPreparationWidgetContent(const EventPreparationWidgetContent& other)
        : Ui::Widgets::QuillAbstractWidgetContent(other) {}
    EventPreparationWidgetContent& operator=(const EventPreparationWidgetContent&) = delete;

    // The controller is taken from EventPreparationController::Instance unless set.
    EventPreparationController* Controller = nullptr;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool HasAnimation() const override { return _hasAnimation; }
    [[nodiscard]] bool IsNeedFocusForAnimation() const override { return _hasAnimation; }
    [[nodiscard]] float GetContentHeight() const override;
    bool OnInit(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetContentData>& data) override;
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override { HideLogic(); }
    void OnOrientationChanged() override {}
    void LaunchAnimation(std::function<void()> onComplete) override;

    [[nodiscard]] const std::optional<EventPreparationWidgetNumbers>& Numbers() const { return _numbers; }
    [[nodiscard]] bool IsTerminated() const { return _isTerminated; }
    [[nodiscard]] bool IsAnimating() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { HideLogic(); }

private:
    [[nodiscard]] PreparationEvent* Event() const;
    [[nodiscard]] std::string ProgressText(int points, int target) const;
    void FindParts();
    void AppendGiftFlight(Engine::Anim::Sequence& sequence, const EventPreparationWidgetNumbers& n);

    std::shared_ptr<EventPreparationWidgetContentData> _data;
    Engine::Anim::Tween _sequence;
    Quillfern::Core::Subscription _stateChanged;
    std::optional<EventPreparationWidgetNumbers> _numbers;
    std::shared_ptr<Engine::GameObject> _flyingGift;
    Engine::UI::Image* _giftBox = nullptr;
    Engine::UI::CanvasGroup* _checkbox = nullptr;
    Engine::UI::CanvasGroup* _completed = nullptr;
    EventPreparationWidgetProgress* _progress = nullptr;
    bool _found = false;
    bool _isInitialized = false;
    bool _hasAnimation = false;
    bool _isTerminated = false;
};

// The progress card: the base card, then its button, badge and animation
// target ("Button", "Button/Badge", "AnimationTarget") handed to the
// content's data.
class EventPreparationBaseWidgetController : public Ui::Widgets::QuillBaseWidgetController {
public:
    void Initialize(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) override;
};

}  // namespace Quillfern::Event::Preparation
