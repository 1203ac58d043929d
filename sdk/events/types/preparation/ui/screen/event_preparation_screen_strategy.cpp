/*
 * Runs the behaviour of the preparation screen: button actions, popups, analytics and the choice
 * of animation. The base strategy gathers the controllers it needs and holds the actions; the
 * default one ties them to the window's life. OnShow fills the view, picks an animation and
 * listens for event state changes, OnSubscribe wires the buttons a frame later, and OnUnsubscribe
 * and OnHide undo their parts. The view can vanish before the strategy does, so methods fetch it
 * through LiveView each time and test it.
 */
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_strategy.h"

#include <utility>

#include "sdk/core/extensions/component_ext.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/controller/event_preparation_empty_transition.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_completed.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_new_items.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_new_items_old.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_no_new_items.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_controller.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::EventsCoreAnalytics;
using Events::Core::ScreenActionType;

}  // namespace

// Needs settings with a non-null event, because the initialiser list dereferences it; the
// controller's Open checks this first. The view parameter is ignored in favour of LiveView.
EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase(
    EventPreparationScreenController& screenController, EventPreparationScreenView* /*view*/,
    const EventPreparationScreenSettings& settings, UI::IWindowsManager* manager)
    : ScreenController(screenController),
      Settings(settings),
      Manager(manager),
      Controller(EventPreparationController::Instance()),
      Event(*settings.Event) {
    // Without a preparation controller this block is skipped, which is why the methods below test
    // these pointers before use.
    if (Controller != nullptr) {
        Processor = &Controller->Processor;
        UIController = &Controller->Ui;
        SoundsController = &Controller->SoundsController;
        ThemesController = dynamic_cast<Events::Core::SubControllerThemes*>(Controller->Themes());
        LocalizationController = Controller->Localization();
        CommonData = EventsDataController::GetOrCreateController(Controller->Storage());
    }
    auto& data = Event.EventData();
    // Fixed once per strategy, so the button's text and action stay consistent while the screen is
    // open. A finished event that was won gives true; a finished one that was not won gives false
    // unless the skip flag is set; an active event gives false even if won.
    _isCompletedState =
        data.State() != PreparationEventState::Active && (data.NeedSkipFinishPopup() ? true : data.IsWin());
    // Merely building the strategy counts as opening the screen: onboarding, the shown flag, the
    // widget badge and analytics are all updated before the window appears.
    Event.Onboarding().OpenEventScreen();
    data.SetEventScreenShown(true);
    data.SetNeedBadgeOnWidget(false);
    EventsCoreAnalytics::Screen(Event.AnalyticsMeta(), ScreenName, Settings.Placement, Event.ContentSegment());
}

EventPreparationScreenStrategyBase::~EventPreparationScreenStrategyBase() = default;

EventPreparationScreenView* EventPreparationScreenStrategyBase::LiveView() const {
    return ScreenController.LiveView();
}

// Collects what an animation needs from the view, so animations do not depend on the strategy
// class. The field is passed as its RectTransform and stays null if the view has no field or its
// transform is of another type.
EventPreparationScreenParts EventPreparationScreenStrategyBase::AnimationParts(EventPreparationScreenView& view) {
    EventPreparationScreenParts parts;
    parts.Owner = &view;
    parts.LevelsPanel = view.LevelsPanel();
    parts.ItemsContainer = view.ItemsContainer();
    parts.ParticleSystems = view.ParticleSystemsContainer();
    parts.Field =
        view.Field() != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(&view.Field()->GetTransform()) : nullptr;
    parts.HelpButton = view.HelpButton();
    parts.ActionButton = view.ActionButton();
    parts.SelectedItemMaterial = view.SelectedItemMaterial();
    parts.Sounds = SoundsController;
    // The callbacks capture this but may be called after the strategy is gone. They hold a weak
    // reference to _alive and test it before touching any member.
    std::weak_ptr<bool> alive = _alive;
    parts.OnItemClick = [this, alive](EventPreparationLevelItem& item) {
        if (!alive.expired()) OnLevelsPanelItemClick(item);
    };
    parts.TryOpenFinishWinPopup = [this, alive] { return !alive.expired() && TryOpenFinishWinPopup(); };
    return parts;
}

void EventPreparationScreenStrategyBase::PlayClick() const {
    if (SoundsController != nullptr) SoundsController->PlayClickSound(Event.EventId());
}

void EventPreparationScreenStrategyBase::OnBackButton() {
    EventsCoreAnalytics::ScreenAction(Event.AnalyticsMeta(), ScreenName, ScreenActionType::back,
                                      Event.ContentSegment());
    // Sounds stop before the click is played; in the reverse order the click would be cut off too.
    SubControllerSounds::StopAllSounds();
    PlayClick();
    if (UIController == nullptr) return;
    if (Settings.ReturnToWinScreen) {
        UIController->ReturnToWinScreen();
    } else {
        UIController->OpenStartScreen();
    }
}

void EventPreparationScreenStrategyBase::OnInfoButton() {
    EventsCoreAnalytics::ScreenAction(Event.AnalyticsMeta(), ScreenName, ScreenActionType::tutorial,
                                      Event.ContentSegment());
    PlayClick();
    if (UIController != nullptr) UIController->OpenTutorialPopup(Event, Settings.TutorialPages, 0, nullptr);
}

// Does nothing once the view is gone, as the level request needs the action button's rectangle.
// Recording the press also keeps Subscribed from showing the play button hint again.
void EventPreparationScreenStrategyBase::OnPlayButton() {
    auto* view = LiveView();
    if (view == nullptr) return;
    if (CommonData) CommonData->SetPlayButtonPressed(true);
    PlayClick();
    EventsCoreAnalytics::ScreenAction(Event.AnalyticsMeta(), ScreenName, ScreenActionType::play,
                                      Event.ContentSegment());
    if (auto* levels = Event.LevelsStrategy()) levels->RequestLevel(view->ActionButtonRect());
}

void EventPreparationScreenStrategyBase::OnMainButton() {
    if (LiveView() == nullptr) return;
    PlayClick();
    const auto& meta = Event.AnalyticsMeta();
    EventsCoreAnalytics::ScreenAction(
        EventsCoreAnalytics::Identity{meta.AnalyticsId, meta.EventId, meta.EventTypeName, meta.ModuleVersion},
        ScreenName, "main", Event.ContentSegment());
    if (UIController != nullptr) UIController->OpenStartScreen();
}

void EventPreparationScreenStrategyBase::OpenStartScreen() {
    // The cast fails both when another window is on top and when there is no top window, so Back
    // is called in either case. With this screen on top, Back is skipped.
    if (Manager != nullptr && dynamic_cast<EventPreparationScreenController*>(Manager->GetTop()) == nullptr) {
        // Whatever covers the screen closes at once.
        Manager->Back(std::make_shared<EventPreparationEmptyTransition>());
    }
    if (UIController != nullptr) UIController->OpenStartScreen();
}

// True means the tutorial was opened by this call. The shown flag is set after the popup has
// opened, so a failed attempt is tried again at the next subscription.
bool EventPreparationScreenStrategyBase::TryOpenTutorialPop() {
    if (!CommonData || CommonData->IsTutorialPopUpShown() || UIController == nullptr) return false;
    if (!UIController->OpenTutorialPopup(Event, Settings.TutorialPages, 0, nullptr)) return false;
    CommonData->SetTutorialPopUpShown(true);
    return true;
}

// Opens the win popup at most once per win: the skip flag blocks later calls and is set only after
// a successful opening. The same flag makes the next strategy for an event that is no longer
// active start in the completed state.
bool EventPreparationScreenStrategyBase::TryOpenFinishWinPopup() {
    auto& data = Event.EventData();
    if (!data.IsWin() || data.NeedSkipFinishPopup() || UIController == nullptr) return false;
    if (!UIController->OpenFinishWinPopup(Event, Settings.FinishWinContent, ScreenController.ScreenId(), nullptr,
                                          nullptr)) {
        return false;
    }
    data.SetNeedSkipFinishPopup(true);
    return true;
}

void EventPreparationScreenStrategyDefault::OnShow() {
    (void)Event.CurrentLevelIndex();
    std::string text;
    // The text stays empty if the localization controller is of another type or has no translation
    // for the key.
    if (auto* texts = dynamic_cast<Events::Core::SubControllerLocalization*>(LocalizationController)) {
        text = texts
                   ->GetTranslation(IsCompletedState() ? KeyMain : KeyPlay, Constants::Common::TypeId, Event.EventId(),
                                    true, true)
                   .value_or(std::string());
    }
    if (auto* view = LiveView()) {
        view->Configure(ThemesController, Settings, EventPreparationScreenHelper::GetOpenedItemsIds(Event), text,
                        IsCompletedState());
    }
    // The animation is built from the view's parts, so it follows Configure. It may remain unset
    // when there is no view, hence the test before OnShow.
    SetAnimation(Settings.IsNewAnimation);
    if (_animation) _animation->OnShow();
    // The handler captures this; OnHide resets the subscription, so it must be paired with this
    // call.
    _stateChanged = Event.StateChanged().Subscribe([this](PreparationEventState state) { OnStateChanged(state); });
}

void EventPreparationScreenStrategyDefault::SetAnimation(bool isNewAnimations) {
    auto* view = LiveView();
    if (view == nullptr) return;
    auto awarded = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(Event);
    auto parts = AnimationParts(*view);
    // Newly awarded levels take priority over the completed state. With two new levels on a
    // completed event, one of the new-item animations runs, chosen by the flag; with none, the
    // completed animation runs.
    if (awarded.empty()) {
        if (IsCompletedState()) {
            _animation = std::make_unique<EventPreparationScreenAnimationCompleted>(std::move(parts), Event);
        } else {
            _animation = std::make_unique<EventPreparationScreenAnimationNoNewItems>(std::move(parts), Event);
        }
    } else if (isNewAnimations) {
        _animation =
            std::make_unique<EventPreparationScreenAnimationNewItems>(std::move(parts), Event, std::move(awarded));
    } else {
        _animation =
            std::make_unique<EventPreparationScreenAnimationNewItemsOld>(std::move(parts), Event, std::move(awarded));
    }
}

// The work waits one frame. By then the strategy may be destroyed or the window unsubscribed, so
// the callback tests _alive and Subscribed tests the rest.
void EventPreparationScreenStrategyDefault::OnSubscribe() {
    auto* view = LiveView();
    if (view == nullptr) return;
    std::weak_ptr<bool> alive = _alive;
    (void)Extensions::ComponentExt::DelayFrames(
        *view,
        [this, alive] {
            if (!alive.expired()) Subscribed();
        },
        1);
}

void EventPreparationScreenStrategyDefault::Subscribed() {
    auto* view = LiveView();
    if (view == nullptr || !ScreenController.IsSubscribed()) return;
    // When the tutorial opens, the buttons, escape handler and animation are left alone. The next
    // subscription finds the shown flag set and carries on past this line.
    if (TryOpenTutorialPop()) return;
    // One action button serves two purposes: it leads to the start screen when the event is
    // completed and requests a level otherwise.
    view->Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                    [this] { IsCompletedState() ? OnMainButton() : OnPlayButton(); });
    if (Manager != nullptr) Manager->SetOnEscape([this] { OnBackButton(); });
    // The hint is for players at level index 0 who have never pressed play; at index 1 it stays
    // hidden even without a press.
    if (CommonData && !CommonData->IsPlayButtonPressed() && Event.CurrentLevelIndex() == 0) {
        view->ShowPlayButtonTutorial();
    }
    // After an unsubscribe the awarded levels may have changed, so the animation is chosen afresh
    // instead of resuming the one picked in OnShow.
    if (NeedUpdateAnimationOnSubscribe) SetAnimation(Settings.IsNewAnimation);
    if (_animation) _animation->OnSubscribe();
}

// The escape handler captures this strategy, so it is removed while the window is not subscribed.
void EventPreparationScreenStrategyDefault::OnUnsubscribe() {
    if (auto* view = LiveView()) view->HideTutorialHand();
    if (Manager != nullptr) Manager->SetOnEscape(nullptr);
    NeedUpdateAnimationOnSubscribe = true;
}

void EventPreparationScreenStrategyDefault::OnHide() {
    if (_animation) _animation->OnHide();
    _stateChanged.Reset();
}

// A vanished event closes the screen, while a finished one leaves it open and just stops the
// timer. Returning to active sets the timer up again.
void EventPreparationScreenStrategyDefault::OnStateChanged(PreparationEventState state) {
    switch (state) {
        case PreparationEventState::Disappeared:
        case PreparationEventState::DisappearedFromConfig:
            OpenStartScreen();
            break;
        case PreparationEventState::Finished:
            if (auto* view = LiveView(); view != nullptr && view->Timer() != nullptr) view->Timer()->StopTimer(true);
            break;
        case PreparationEventState::Active:
            if (auto* view = LiveView()) view->ConfigureTimer();
            break;
        default:
            break;
    }
}

}  // namespace Quillfern::Event::Preparation
