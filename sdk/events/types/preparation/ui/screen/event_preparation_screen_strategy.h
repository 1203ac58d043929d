#pragma once
// The event screen's decisions: EventPreparationScreenStrategyBase holds
// what the screen works with and answers the buttons;
// EventPreparationScreenStrategyDefault configures the view, picks the
// opening animation and follows the event's state while the screen is open.
//
// - Completed mode (decided once, at construction): the event has left
//   Active and was won or its finish popup was already shown. Then the
//   action button ("um_holiday_main") goes to the start screen; otherwise
//   it ("um_holiday_play") asks the event's levels strategy for the next level.
// - Back (button and device key) returns to the win screen when the screen
//   was opened from it, else to the start screen. Help opens the tutorial.
// - The first visit to any preparation event opens the tutorial one frame
//   after the screen subscribes; the buttons are wired once it closes.
// - The event disappearing while open leaves for the start screen (closing
//   a covering window first without animation); finishing stops the countdown.
//
// Every handler plays the event's click sound; the screen's reports are
// "lo_screen" at construction and "lo_screen_action" per button, screen
// "ge_screen". Main thread only.

#include <memory>
#include <string>

#include "sdk/core/subscription.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui_screen.h"
#include "sdk/events/types/preparation/records/preparation_event_state.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_base.h"

namespace Quillfern::UI {
class IWindowsManager;
}
namespace Quillfern::Events::Core {
class ISubControllerLocalization;
class SubControllerThemes;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

class EventPreparationController;
class EventPreparationLevelItem;
class EventPreparationScreenController;
class EventPreparationScreenView;
class EventsDataController;
class SubControllerProcessor;
class SubControllerSounds;
class SubControllerUi;

class EventPreparationScreenStrategyBase {
public:
    static constexpr const char* Tag = "[ScreenController]";
    static constexpr const char* ScreenName = "ge_screen";
    static constexpr const char* KeyMain = "um_holiday_main";
    static constexpr const char* KeyPlay = "um_holiday_play";

    // Reports the screen, tells the onboarding and marks the event screen as shown.
    EventPreparationScreenStrategyBase(EventPreparationScreenController& screenController,
                                       EventPreparationScreenView* view, const EventPreparationScreenSettings& settings,
                                       UI::IWindowsManager* manager);
    virtual ~EventPreparationScreenStrategyBase();
    EventPreparationScreenStrategyBase(const EventPreparationScreenStrategyBase&) = delete;
    EventPreparationScreenStrategyBase& operator=(const EventPreparationScreenStrategyBase&) = delete;

    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    // A tap on a reward panel entry; nothing by default.
    virtual void OnLevelsPanelItemClick(EventPreparationLevelItem& /*item*/) {}
    virtual void OnBackButton();

    [[nodiscard]] std::string ScreenId() const { return ScreenName; }
    void OnInfoButton();
    void OnPlayButton();
    void OnMainButton();
    void OpenStartScreen();
    // The tutorial on the first visit to any preparation event; true when it opened.
    bool TryOpenTutorialPop();
    // The finish-win popup once after a won event; true when it opened.
    bool TryOpenFinishWinPopup();

    [[nodiscard]] bool IsCompletedState() const { return _isCompletedState; }
    [[nodiscard]] EventPreparationScreenAnimationBase* Animation() const { return _animation.get(); }

protected:
    // The view while it exists.
    [[nodiscard]] EventPreparationScreenView* LiveView() const;
    // What the opening animations work on: the view's parts, the sounds, the entry taps and the finish popup.
    [[nodiscard]] EventPreparationScreenParts AnimationParts(EventPreparationScreenView& view);
    void PlayClick() const;

    EventPreparationScreenController& ScreenController;
    const EventPreparationScreenSettings& Settings;
    UI::IWindowsManager* Manager;
    EventPreparationController* Controller;
    SubControllerProcessor* Processor = nullptr;
    SubControllerUi* UIController = nullptr;
    const SubControllerSounds* SoundsController = nullptr;
    Events::Core::SubControllerThemes* ThemesController = nullptr;
    Events::Core::ISubControllerLocalization* LocalizationController = nullptr;
    PreparationEvent& Event;
    std::shared_ptr<EventsDataController> CommonData;
    bool _isCompletedState = false;
    bool NeedUpdateAnimationOnSubscribe = false;
    std::unique_ptr<EventPreparationScreenAnimationBase> _animation;
    // Guards the delayed steps against a strategy that is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class EventPreparationScreenStrategyDefault final : public EventPreparationScreenStrategyBase {
public:
    using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;

    void OnShow() override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    void SetAnimation(bool isNewAnimations);
    void OnStateChanged(PreparationEventState state);

private:
    void Subscribed();

    Core::Subscription _stateChanged;
};

}  // namespace Quillfern::Event::Preparation
