/*
 * Passes the game's UI questions to the registered event types and gathers their answers. Broad
 * requests check CanAsk and then walk the types with AskTypes or AskFeature, while requests about
 * one type go through UiOf, which finds it by id. The overloads that take an EventPlayRequest
 * unpack it and end in the overload with plain ids. No answer is cached, so each call depends on
 * the processor's current state. The walk does not check the framework switch itself, which is why
 * CanAsk has to come first.
 */
#include "sdk/events/core/public_api/events_public_api_ui.h"

#include "sdk/events/core/public_api/internal/ask_event_types.h"

namespace Quillfern::Events::Core {

using Internal::AskFeature;
using Internal::AskTypes;
using Internal::CanAsk;
using Internal::TemporarilyDisabled;
using Widgets = IEventTypeFeatureWinScreenWidgets;

EventsPublicApiUi::EventsPublicApiUi(SubControllerEventsProcessor& eventsProcessor) : _processor(eventsProcessor) {}

void EventsPublicApiUi::OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const {
    // Listeners hear nothing while the types cannot be asked; RequestShowPopup raises its event
    // without this check.
    if (CanAsk(_processor)) {
        _terminateWidgetRequest.Raise(widgetId);
    }
}

bool EventsPublicApiUi::TryShowPopup(std::function<void()> onPopupClosed) const {
    // The callback is captured by reference and not moved from, because a type that answers false
    // leaves it needed for the next one. If 106 answers false and 101 true, both were offered the
    // same callback and the walk ends at 101.
    return CanAsk(_processor) && AskTypes(_processor, TemporarilyDisabled::Skip, [&](IEventTypeController& type) {
               return type.ProviderUi().TryShowPopup(onPopupClosed);
           });
}

bool EventsPublicApiUi::TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) const {
    return CanAsk(_processor) && AskTypes(_processor, TemporarilyDisabled::Skip, [&](IEventTypeController& type) {
               return type.ProviderUi().TryShowPopupOnWinScreen(onPopupClosed);
           });
}

bool EventsPublicApiUi::TryShowPreWinScreenAnimation(std::function<void()> onAnimationDone) const {
    // A type without the feature counts as a false answer, so the walk goes on. AskFeature stops
    // early only for a callable whose result is exactly bool.
    return CanAsk(_processor) && AskFeature<IEventTypeFeaturePreWinScreenAnimation>(
                                     _processor, TemporarilyDisabled::Skip,
                                     [&](IEventTypeFeaturePreWinScreenAnimation& feature, IEventTypeController&) {
                                         return feature.TryShowPreWinScreenAnimation(onAnimationDone);
                                     });
}

void EventsPublicApiUi::SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup) const {
    if (!CanAsk(_processor)) {
        return;
    }
    // The lambda returns nothing, so no type can end the walk and the false that AskFeature gives
    // back carries no meaning. Temporarily disabled types are set up here although the list
    // getters below leave them out.
    AskFeature<Widgets>(_processor, TemporarilyDisabled::Ask,
                        [&](Widgets& feature, IEventTypeController&) { feature.SetupWidgetLogic(setup); });
}

void EventsPublicApiUi::SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup,
                                         std::uint32_t eventTypeId) const {
    if (!CanAsk(_processor)) {
        return;
    }
    AskFeature<Widgets>(_processor, TemporarilyDisabled::Ask, [&](Widgets& feature, IEventTypeController& type) {
        // The id is compared inside the walk, so an id that is unknown, not enabled or without the
        // feature changes nothing and reports nothing.
        if (type.EventTypeId() == eventTypeId) {
            feature.SetupWidgetLogic(setup);
        }
    });
}

std::optional<std::vector<Ui::Widgets::QuillWalletDataPair>> EventsPublicApiUi::GetWalletsList(int gameMode) const {
    if (!CanAsk(_processor)) {
        // An absent result means the types could not be asked; a present but empty list means they
        // were asked and had nothing.
        return std::nullopt;
    }
    std::vector<Ui::Widgets::QuillWalletDataPair> list;
    AskFeature<Widgets>(_processor, TemporarilyDisabled::Skip, [&](Widgets& feature, IEventTypeController&) {
        // Append ignores an absent answer, so one type without wallets does not spoil the list of
        // the others.
        Internal::Append(list, feature.GetWalletsList(gameMode));
    });
    return list;
}

std::optional<std::vector<Ui::Widgets::QuillWidgetDataPair>> EventsPublicApiUi::GetWinScreenWidgetsList(
    int gameMode) const {
    if (!CanAsk(_processor)) {
        return std::nullopt;
    }
    std::vector<Ui::Widgets::QuillWidgetDataPair> list;
    AskFeature<Widgets>(_processor, TemporarilyDisabled::Skip, [&](Widgets& feature, IEventTypeController&) {
        Internal::Append(list, feature.GetWidgetsList(gameMode));
    });
    return list;
}

std::optional<std::vector<WinScreenWidgetPair>> EventsPublicApiUi::GetWinScreenWidgets(int gameMode) const {
    if (!CanAsk(_processor)) {
        return std::nullopt;
    }
    std::vector<WinScreenWidgetPair> list;
    AskFeature<Widgets>(_processor, TemporarilyDisabled::Skip, [&](Widgets& feature, IEventTypeController& type) {
        // The loop keeps the returned vector alive until it ends, so its pairs can be changed and
        // moved out.
        for (auto& pair : feature.GetWidgets(gameMode)) {
            // The id is set here for every pair, so a feature may leave it unset.
            pair.EventTypeId = type.EventTypeId();
            list.push_back(std::move(pair));
        }
    });
    return list;
}

IEventTypeProviderUi* EventsPublicApiUi::UiOf(std::uint32_t eventTypeId) const {
    // Lookup does not consider temporary disabling, so such a type still answers for its events.
    // The pointer refers into the type; callers use it at once and do not store it.
    IEventTypeController* type = Internal::Lookup(_processor, eventTypeId);
    return type == nullptr ? nullptr : &type->ProviderUi();
}

std::optional<std::string> EventsPublicApiUi::GetEventTitle(std::uint32_t eventTypeId, std::uint32_t eventId) const {
    auto* ui = UiOf(eventTypeId);
    // The explicit optional gives both branches of the conditional a common type.
    return ui == nullptr ? std::nullopt : std::optional<std::string>(ui->GetEventTitle(eventId));
}

std::optional<std::string> EventsPublicApiUi::GetEventTitle(const EventPlayRequest& request) const {
    return GetEventTitle(request.EventType, request.EventId);
}

std::shared_ptr<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(std::uint32_t eventTypeId,
                                                                        std::uint32_t eventId) const {
    auto* ui = UiOf(eventTypeId);
    return ui == nullptr ? nullptr : ui->GetWinScreenData(eventId);
}

std::shared_ptr<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(const EventPlayRequest& request) const {
    return GetWinScreenData(request.EventType, request.EventId);
}

std::shared_ptr<EventActionSheetData> EventsPublicApiUi::GetActionSheetData(std::uint32_t eventTypeId,
                                                                            std::uint32_t eventId) const {
    auto* ui = UiOf(eventTypeId);
    return ui == nullptr ? nullptr : ui->GetActionSheetData(eventId);
}

std::shared_ptr<EventActionSheetData> EventsPublicApiUi::GetActionSheetData(const EventPlayRequest& request) const {
    return GetActionSheetData(request.EventType, request.EventId);
}

bool EventsPublicApiUi::OpenEventScreen(std::uint32_t eventTypeId, std::uint32_t eventId, const std::string& placement,
                                        bool isBackToWinScreen) const {
    auto* ui = UiOf(eventTypeId);
    return ui != nullptr && ui->OpenEventScreen(eventId, placement, isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(std::uint32_t eventTypeId, std::uint32_t eventId, OpenPlacement placement,
                                        bool isBackToWinScreen) const {
    // The conversion to std::string selects the overload above; passing the enum on would call
    // this same function without end.
    return OpenEventScreen(eventTypeId, eventId, std::string(EnumName(placement)), isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(const EventPlayRequest& request, const std::string& placement,
                                        bool isBackToWinScreen) const {
    return OpenEventScreen(request.EventType, request.EventId, placement, isBackToWinScreen);
}

bool EventsPublicApiUi::OpenEventScreen(const EventPlayRequest& request, OpenPlacement placement,
                                        bool isBackToWinScreen) const {
    return OpenEventScreen(request.EventType, request.EventId, placement, isBackToWinScreen);
}

}  // namespace Quillfern::Events::Core
