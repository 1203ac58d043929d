/*
 * Drives one event screen window: finds its parts by name, fills them from the event's settings
 * and passes button taps on to callbacks. Init has to run first, since the other methods work on
 * the pointers it stores; Configure then saves the settings and item ids that ConfigureField and
 * ConfigureTimer read. Subscribe wires the buttons separately, so a configured window can be on
 * show before it reacts to taps. A part that was not found stays null, and the steps that need it
 * are skipped.
 */
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/q_time.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_tutorial_hand.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/ui/layout/safe_area_base.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Event::Preparation {

namespace {

constexpr std::uint32_t TypeId = Constants::Common::TypeId;

// Null is accepted, so a window without the part is left as it is.
void SetActive(Engine::UI::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->GetGameObject().SetActive(active);
}

}  // namespace

// The strings are object names in the window template: renaming one there leaves its pointer null,
// and that feature goes quiet without an error.
void EventPreparationScreenView::Init() {
    AbstractWindowView::Init();
    _windowCanvas = GetComponent<Engine::UI::Canvas>().get();
    _field = UI::FindPart<EventPreparationField>(*this, "Field");
    _itemsContainer = UI::FindPart<EventPreparationItemsContainer>(*this, "Items");
    // A copied window keeps the template's pointers: the container works on this copy's field and item.
    if (_itemsContainer != nullptr) {
        _itemsContainer->_field = _field;
        // When the copy has no such part, the container keeps the item template it already had.
        if (auto* item = UI::FindPart<EventPreparationItem>(*this, "ItemTemplate"))
            _itemsContainer->_itemTemplate = item;
    }
    _title = UI::FindRect(*this, "Title");
    _titleCompleted = UI::FindRect(*this, "TitleCompleted");
    _levelsPanel = UI::FindPart<EventPreparationLevelsPanel>(*this, "LevelsPanel");
    _particleSystemsContainer = UI::FindPart<EventPreparationParticleSystemsContainer>(*this, "ParticleSystems");
    // The window draws without a camera of its own: the effects keep their design size.
    if (_particleSystemsContainer != nullptr) _particleSystemsContainer->Init(nullptr);
    _tutorialHand = UI::FindPart<EventPreparationTutorialHand>(*this, "TutorialHand");
    _timer = UI::FindPart<Events::Core::CommonUiTimer>(*this, "Timer");
    _backButton = UI::FindPart<Engine::UI::Button>(*this, "BackButton");
    _helpButton = UI::FindPart<ButtonWithThemedSelectionStates>(*this, "HelpButton");
    _actionButton = UI::FindPart<ButtonWithThemedSelectionStates>(*this, "ActionButton");
    // Searched under the button and not the whole window, because "Text" is too common a name to
    // identify this label.
    _actionButtonText = _actionButton != nullptr ? UI::FindPart<Engine::UI::Text>(*_actionButton, "Text") : nullptr;
    // The countdown's parts: its box and its text.
    if (_timer != nullptr) {
        // The cast is unchecked, so the timer's object must carry a RectTransform.
        _timer->_root =
            Engine::Handle<Engine::UI::RectTransform>(static_cast<Engine::UI::RectTransform&>(_timer->GetTransform()));
        if (auto* label = UI::FindRect(*_timer, "TimerText")) {
            _timer->_text.Text = label->GetGameObject().GetComponent<Engine::UI::Text>();
            _timer->_textRt = label;
        }
    }
    // Inactive objects are included because parts such as the two titles are switched on and off
    // by Configure; a hidden one would otherwise be missed.
    const auto lists = GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsThemedColorList>(
        Engine::IncludeInactive::Yes);
    _commonEventsThemedColorList = lists.empty() ? nullptr : lists.front().get();
    // Emptied first, so a repeated Init does not list the same texts twice.
    _commonEventsLocalizedRichTextList.clear();
    for (const auto& text : GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsLocalizedRichText>(
             Engine::IncludeInactive::Yes)) {
        _commonEventsLocalizedRichTextList.push_back(text.get());
    }
}

// Shows the window's content for one event. The settings are kept by address and read again later,
// so they must outlive their use here; the item ids are copied. Both are stored before
// ConfigureField and ConfigureTimer need them.
void EventPreparationScreenView::Configure(Events::Core::SubControllerThemes* themes,
                                           const EventPreparationScreenSettings& settings,
                                           const std::vector<std::string>& itemsIds,
                                           const std::string& actionButtonText, bool isCompleted) {
    _settings = &settings;
    _itemsIds = itemsIds;
    // Without an event the themed and localized parts are still initialized, with event id 0.
    const std::uint32_t eventId = settings.Event != nullptr ? settings.Event->EventId() : 0;
    SetActive(_title, !isCompleted);
    SetActive(_titleCompleted, isCompleted);
    if (_actionButton != nullptr) _actionButton->GetGameObject().SetActive(true);
    if (_levelsPanel != nullptr) _levelsPanel->GetGameObject().SetActive(true);
    // Stops a hint left running from an earlier showing.
    HideTutorialHand();

    for (auto* button : {_helpButton, _actionButton}) {
        if (button == nullptr) continue;
        button->ChangeStateWithAnimation = false;
        button->Initialize(TypeId, eventId, themes);
    }
    if (_helpButton != nullptr) _helpButton->GetGameObject().SetActive(true);
    if (_actionButtonText != nullptr) _actionButtonText->SetText(actionButtonText);

    // Switched on before ConfigureTimer, which may stop the countdown again; in the reverse order
    // a finished event would end up with its timer object active.
    if (_timer != nullptr) _timer->GetGameObject().SetActive(true);
    if (settings.IsOverrideSortingOrder) ConfigureCanvasSortingOrder(settings.SortingOrder);
    // The hand draws just above the window.
    if (_tutorialHand != nullptr && _windowCanvas != nullptr) {
        // Read after the override above, otherwise the hand would be placed relative to the
        // window's previous order.
        _tutorialHand->ConfigureSortingOrder(_windowCanvas->EffectiveSortingOrder());
    }
    if (auto* area = SafeArea()) area->Apply();

    ConfigureField();
    ConfigureTimer();

    if (_commonEventsThemedColorList != nullptr) {
        _commonEventsThemedColorList->Initialize(TypeId, eventId);
        _commonEventsThemedColorList->SetEnabled(true);
    }
    for (auto* text : _commonEventsLocalizedRichTextList) text->Initialize(TypeId, eventId);
}

// Zero counts as a real order. For example, 5 turns the override on with order 5, while -1 turns
// it off and leaves the stored sortingOrder untouched.
void EventPreparationScreenView::ConfigureCanvasSortingOrder(int order) {
    if (_windowCanvas == nullptr) return;
    _windowCanvas->overrideSorting = order >= 0;
    if (order >= 0) _windowCanvas->sortingOrder = order;
}

void EventPreparationScreenView::ConfigureField() {
    if (_settings == nullptr || !_settings->FieldSettings) return;
    const auto& field = *_settings->FieldSettings;
    const auto& tablet = _settings->FieldTabletSettings;
    if (_field != nullptr) {
        // The side pictures exist only with tablet settings; otherwise the field gets null for
        // both.
        _field->Init(field.Background(), tablet ? tablet->LeftSide() : nullptr, tablet ? tablet->RightSide() : nullptr,
                     field.LandscapeSize());
    }
    if (_itemsContainer != nullptr && field.ItemsSettings()) {
        const auto& items = field.ItemsSettings()->Items();
        // A missing item list becomes an empty one. Either way the argument is a temporary, so it
        // lives only for this call.
        _itemsContainer->Configure(items ? *items : EventPreparationItemsContainer::ItemsList{}, field.Lighting(),
                                   _settings->ItemsSpritesSettings, _itemsIds, _particleSystemsContainer);
    }
}

// Runs the countdown only for an Active or Completed event whose finish time is still ahead. With
// a finish at 1000, an Active event counts down at 999 and is stopped at exactly 1000; a Finished
// event is stopped even at 999.
void EventPreparationScreenView::ConfigureTimer() {
    if (_timer == nullptr || _settings == nullptr || _settings->Event == nullptr) return;
    auto& event = *_settings->Event;
    const auto finish = Events::Core::DateTimeExt::FromUnixTimestamp(event.EventData().FinishTime());
    const auto state = event.EventData().State();
    if (Core::QTime::Now() >= finish ||
        (state != PreparationEventState::Active && state != PreparationEventState::Completed)) {
        _timer->StopTimer(true);
        return;
    }
    _timer->Initialize(TypeId, event.EventId(), TimerKeyDays, TimerKeyHours, TimerKeyMinutes, TimerKeySeconds, nullptr);
    _timer->StartTimer(finish, false);
}

void EventPreparationScreenView::Subscribe(std::function<void()> onBack, std::function<void()> onInfo,
                                           std::function<void()> onPlay) {
    // Old listeners go first, so subscribing twice does not make one tap run two callbacks.
    OnUnsubscribe();
    const auto add = [](Engine::UI::Button* button, std::function<void()> callback) {
        if (button == nullptr) return;
        button->onClick.Add([callback = std::move(callback)] {
            // Calling an empty std::function would throw, so a button without a callback does
            // nothing.
            if (callback) callback();
        });
    };
    add(_backButton, std::move(onBack));
    add(_helpButton, std::move(onInfo));
    add(_actionButton, std::move(onPlay));
}

void EventPreparationScreenView::OnUnsubscribe() {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (Engine::UI::Button* button : {_backButton, static_cast<Engine::UI::Button*>(_helpButton),
                                       static_cast<Engine::UI::Button*>(_actionButton)}) {
        // Clear takes no handle: it drops every listener on the button, including any added
        // outside Subscribe.
        if (button != nullptr) button->onClick.Clear();
    }
}

void EventPreparationScreenView::ShowPlayButtonTutorial() {
    if (_tutorialHand != nullptr && _actionButton != nullptr) {
        _tutorialHand->StartAnimation(_actionButton->GetTransform(), TutorialHandDelay);
    }
}

void EventPreparationScreenView::HideTutorialHand() {
    if (_tutorialHand != nullptr) _tutorialHand->StopAnimation();
}

// Already true during the delay before the hand becomes visible.
bool EventPreparationScreenView::IsTutorialHandShown() const {
    return _tutorialHand != nullptr && _tutorialHand->IsAnimating();
}

// Built from opposite world corners, bottom-left c[0] and top-right c[2]: (100, 50) and (300, 130)
// give x 100, y 50, width 200, height 80. Without a button the rectangle is empty.
Engine::Rect EventPreparationScreenView::ActionButtonRect() const {
    if (_actionButton == nullptr) return {};
    const auto c = static_cast<Engine::UI::RectTransform&>(_actionButton->GetTransform()).GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The panel and hand animations are stopped before the base class starts hiding, so they do not
// play on during it. The completion callback is handed over to the base class.
void EventPreparationScreenView::HideLogic(UI::Callback onComplete) {
    if (_levelsPanel != nullptr) _levelsPanel->StopAnimations();
    HideTutorialHand();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void EventPreparationScreenView::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    // Only an active window on a tablet is laid out again; the base class has been told of the
    // change in either case.
    if (!Core::ScreenUtils::IsTablet() || !GetGameObject().ActiveInHierarchy()) return;
    (void)Extensions::ComponentExt::DelayFrames(
        *this,
        [this] {
            // Runs one frame after the change, so the parts are checked again here. The field is
            // laid out before the items that stand on it.
            if (_levelsPanel != nullptr) _levelsPanel->OnOrientationChanged();
            if (_field != nullptr) _field->ConfigureFieldLayout();
            if (_itemsContainer != nullptr) _itemsContainer->OnOrientationChanged();
        },
        1);
}

}  // namespace Quillfern::Event::Preparation
