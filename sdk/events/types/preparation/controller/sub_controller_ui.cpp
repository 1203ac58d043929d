/*
 * Decides which event may show a popup and opens it through the framework's UI sub-controller.
 * Initialize stores borrowed pointers that the other methods read; where one is null they answer
 * with null, false or an empty text instead of failing. Calls to the framework's windows pass
 * through CoreUi. Both finish forms meet in OpenFinish, which checks what is on top, fills in the
 * texts and opens the popup, while a banner's download result runs through AlertForDownload into
 * OpenAlertPopup.
 */
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"

#include <utility>
#include <vector>

#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_win_screen_widgets.h"
#include "sdk/events/types/preparation/controller/sub_controller_processor.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Event::Preparation {

void SubControllerUi::Initialize(Events::Core::ISubControllerUi* frameworkUi, SubControllerProcessor* processor,
                                 Events::Core::SubControllerLocalization* localization,
                                 Events::Core::SubControllerThemes* themes, std::optional<int> popupSortingOverride,
                                 SubControllerSounds* sounds) {
    _sounds = sounds;
    _frameworkUi = frameworkUi;
    _processor = processor;
    _localization = localization;
    _themes = themes;
    _popupSortingOverride = popupSortingOverride;
    // The win-screen cards take their templates and promo look from the event's Resources package.
    if (auto* owner = EventPreparationController::Instance();
        owner != nullptr && &owner->Ui == this && owner->WinScreenWidgets) {
        // Reached only by the Ui that belongs to the current controller instance; a
        // SubControllerUi built on its own leaves the cards' hooks alone.
        auto& provider = owner->WinScreenWidgets->Provider();
        // Both hooks capture this, so this object has to live as long as the provider may call
        // them.
        provider.WidgetTemplates = [this](const PreparationEvent& event) { return GetWidgetTemplates(event); };
        provider.PromoWidgetScriptable = [this](const PreparationEvent& event) {
            return GetPromoWidgetScriptable(event);
        };
    }
}

PreparationEvent* SubControllerUi::Find(std::uint32_t eventId) const {
    return _processor ? _processor->GetEvent(eventId) : nullptr;
}

// A missing localization and a missing translation both give an empty string, so a popup shows a
// blank there and still opens.
std::string SubControllerUi::Text(const PreparationEvent& event, const char* key) const {
    if (_localization == nullptr) return {};
    return _localization->GetTranslation(key, Constants::Common::TypeId, event.EventId(), true, true)
        .value_or(std::string());
}

std::pair<bool, int> SubControllerUi::GetPopupsOverrideSettings() const {
    // Tested for presence, not for value: an override of 0 gives {true, 0} and still wins over the
    // framework's pair.
    if (_popupSortingOverride) return {true, *_popupSortingOverride};
    if (auto* core = CoreUi()) return core->GetOverrideSettings();
    return {false, 0};
}

Events::Core::SubControllerUi* SubControllerUi::CoreUi() const {
    // A dynamic_cast of null gives null, so having no framework and having one of another kind
    // look the same to the callers.
    return dynamic_cast<Events::Core::SubControllerUi*>(_frameworkUi);
}

UI::IWindowsManager* SubControllerUi::GetWindowManager() const {
    auto* core = CoreUi();
    return core ? core->GetWindowsManager() : nullptr;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetBaseWidgetTemplate() const {
    auto* core = CoreUi();
    return core ? core->GetBaseWidgetTemplate() : nullptr;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetPromoWidgetContentTemplate() const {
    auto* core = CoreUi();
    return core ? core->GetPromoWidgetContentTemplate() : nullptr;
}

void SubControllerUi::RequestShowPopup(const PreparationEvent& event) const {
    // A request made too early is dropped, not kept; the caller has to ask again once the packages
    // are loaded.
    if (event.Packages().IsAllPackagesLoaded()) RequestShowPopup();
}

bool SubControllerUi::IsFinishOrTutorialPopupOnTop() const {
    auto* windows = GetWindowManager();
    // Without a manager or an open window this is null, both casts below fail and the answer is
    // false.
    auto* top = windows ? windows->GetTop() : nullptr;
    return dynamic_cast<Events::Core::CommonFinishPopupVc*>(top) != nullptr ||
           dynamic_cast<Events::Core::CommonTutorialPopupVc*>(top) != nullptr;
}

// The callback is copied into each attempt, not moved, because an event that declines must leave
// it intact for the next one.
bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (_processor == nullptr || IsFinishOrTutorialPopupOnTop() || IsEventScreenOnTop()) return false;
    // Copies: hiding an event takes it out of the processor's list.
    for (const auto& event : std::vector(_processor->Events())) {
        // This runs before the popup loops, so an event hidden here no longer competes for the
        // popup. IsRemoved is asked in each loop because a copied list can still hold an event
        // that was removed after the copy was made.
        if (!event->IsRemoved() && event->IsAutoFinishedByTime()) event->HideEvent(false);
    }
    // A promo popup of any event goes before any finish popup.
    for (const auto& event : std::vector(_processor->Events())) {
        if (!event->IsRemoved() && event->TryShowPromoPopupFromStartScreen(onPopupClosed)) return true;
    }
    // Separate loops put the kind of popup above the order of events: if event 7 has a loss to
    // show and event 8, later in the list, a win, the win of 8 opens first.
    for (const auto& event : std::vector(_processor->Events())) {
        if (!event->IsRemoved() && event->TryShowFinishWinPopup(onPopupClosed)) return true;
    }
    for (const auto& event : std::vector(_processor->Events())) {
        if (!event->IsRemoved() && event->TryShowFinishLosePopup(onPopupClosed)) return true;
    }
    return false;
}

std::optional<std::uint32_t> SubControllerUi::FindFirstAwardId(const Events::Core::MasterConfigEvent& config) {
    // The empty check has to precede front(), which is undefined on an empty list.
    if (!config.Awards || config.Awards->empty()) return std::nullopt;
    const Events::Core::MasterConfigEventAward* first = &config.Awards->front();
    for (const auto& award : *config.Awards) {
        // The strict comparison keeps the earlier of equal values: for the values 5, 3, 3 the
        // second award is chosen.
        if (award.Value < first->Value) first = &award;
    }
    return first->AwardId;
}

bool SubControllerUi::OpenFinishWinPopup(PreparationEvent& event,
                                         std::shared_ptr<Events::Core::CommonFinishPopupContent> content,
                                         const std::string& placement, std::function<void()> onButtonPressed,
                                         std::function<void()> onPopupClosed) {
    return OpenFinish(event, true, std::move(content), placement, std::move(onButtonPressed), std::move(onPopupClosed));
}

bool SubControllerUi::OpenFinishLosePopup(PreparationEvent& event,
                                          std::shared_ptr<Events::Core::CommonFinishPopupContent> content,
                                          const std::string& placement, std::function<void()> onButtonPressed,
                                          std::function<void()> onPopupClosed) {
    return OpenFinish(event, false, std::move(content), placement, std::move(onButtonPressed),
                      std::move(onPopupClosed));
}

bool SubControllerUi::OpenFinish(PreparationEvent& event, bool isWin,
                                 std::shared_ptr<Events::Core::CommonFinishPopupContent> content,
                                 const std::string& placement, std::function<void()> onButtonPressed,
                                 std::function<void()> onPopupClosed) {
    auto* core = CoreUi();
    // The finish-win popup may open over the event screen (the screen opens it itself), the lose form not.
    if (core == nullptr || IsFinishOrTutorialPopupOnTop() || (!isWin && IsEventScreenOnTop())) return false;
    Events::Core::CommonFinishPopupSettings settings;
    if (isWin) {
        // Set before the popup opens, so the award is already in place when the popup's picture
        // needs it.
        if (const auto award = FindFirstAwardId(event.Config())) FirstAwardId = *award;
        settings.LocalizedTitle = Text(event, Keys::FinishTitle);
        settings.LocalizedText = Text(event, Keys::FinishText);
    } else {
        // The lose form is headed by the event's own title and says that time is up; the completed
        // title goes to the elapsed-timer line, which the win form does not switch on.
        settings.LocalizedTitle = Text(event, Keys::Title);
        settings.LocalizedText = Text(event, Keys::TimeIsUp);
        settings.AddTimerElapsed = true;
        settings.LocalizedTimer = Text(event, Keys::CompletedTitle);
    }
    settings.LocalizedButton = Text(event, Keys::Ok);
    settings.OnButtonPressed = std::move(onButtonPressed);
    settings.OnClosed = std::move(onPopupClosed);
    settings.PopupContentTemplate = std::move(content);
    settings.AnalyticsEventMeta = event.AnalyticsMeta();
    settings.Segment = event.ContentSegment();
    settings.OpenPlacement = placement;
    // Flag and index come from one call, so they always belong to the same source, be it the
    // module or the framework.
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = GetPopupsOverrideSettings();
    return Events::Core::OpenCommonFinish(*core, settings, true);
}

void SubControllerUi::OpenStartScreen() const {
    if (auto* core = CoreUi()) core->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() const {
    if (auto* core = CoreUi()) core->ReturnToWinScreen();
}

bool SubControllerUi::OpenAlertPopup(Events::Core::EventsAlertPopupType type, const std::string& placement,
                                     const PreparationEvent& event) const {
    auto* core = CoreUi();
    if (core == nullptr) return false;
    const auto [overrideSorting, index] = GetPopupsOverrideSettings();
    // Both buttons play the event's click.
    const auto click = [sounds = _sounds, eventId = event.EventId()] {
        // The lambda holds the sound controller's pointer and the event id by value, not the
        // event, so a button pressed after this method has returned does not reach for the event.
        // The pointer is null when Initialize was given no sounds.
        if (sounds != nullptr) sounds->PlayClickSound(eventId);
    };
    return core->ShowAlertPopup(type, click, click, placement, event.AnalyticsMeta(), event.ContentSegment(), {},
                                overrideSorting, index, true);
}

std::optional<Events::Core::EventsAlertPopupType> SubControllerUi::AlertForDownload(
    Events::Core::PackageCallbackReason reason) {
    using Reason = Events::Core::PackageCallbackReason;
    using Alert = Events::Core::EventsAlertPopupType;
    switch (reason) {
        case Reason::NoInternet:
            return Alert::NoInternet;
        case Reason::NoSpace:
            return Alert::NoDiskSpace;
        case Reason::Error:
            return Alert::SomethingWrong;
        // Also takes in a reason added to the enum later, which then opens no alert until it gets
        // a case of its own.
        default:
            return std::nullopt;
    }
}

void SubControllerUi::OpenEventScreenFromBanner(Events::Core::PackageCallbackReason reason, std::uint32_t eventId) {
    // May be null for an id that is not live. That silences the alerts below, but the start screen
    // still opens.
    auto* event = Find(eventId);
    if (reason == Events::Core::PackageCallbackReason::Success) {
        if (OpenEventScreen(eventId, "banner", false)) return;
        // The download succeeded but the screen did not open, so the player is taken to the start
        // screen first and then told that something went wrong.
        OpenStartScreen();
        if (event != nullptr) OpenAlertPopup(Events::Core::EventsAlertPopupType::SomethingWrong, "banner", *event);
        return;
    }
    OpenStartScreen();
    // With NoSpace the start screen is followed by the NoDiskSpace alert; a reason without an
    // alert leaves just the start screen.
    const auto alert = AlertForDownload(reason);
    if (alert && event != nullptr) OpenAlertPopup(*alert, "banner", *event);
}

}  // namespace Quillfern::Event::Preparation
