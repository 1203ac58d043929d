#pragma once
// EventsPublicApiUi: the game's door to the popups, win-screen data and
// widgets, titles, colour sets and screens of the event types. While the
// framework is off or no type is registered, the operations answer nothing
// or false; the types are asked in registration order and only while
// enabled. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/ui/i_events_ui_requests.h"
#include "sdk/ui/widgets/quill_wallet_data.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Events::Core {

using WinScreenWidgetPair = IEventTypeFeatureWinScreenWidgets::WinScreenWidgetPair;

class EventsPublicApiUi final : public IEventsUiRequests {
public:
    // The processor must outlive the facade.
    explicit EventsPublicApiUi(SubControllerEventsProcessor& eventsProcessor);
    EventsPublicApiUi(const EventsPublicApiUi&) = delete;
    EventsPublicApiUi& operator=(const EventsPublicApiUi&) = delete;

    // Raised when an event type wants its popup shown at the next
    // opportunity; the game answers with TryShowPopup or
    // TryShowPopupOnWinScreen when it next can.
    Quillfern::Core::Event<>& ShowPopupRequest() { return _showPopupRequest; }
    void RequestShowPopup() const override { _showPopupRequest.Raise(); }
    // Raised when an event's widget must end; dropped while the framework is
    // off or no type is registered.
    Quillfern::Core::Event<const Ui::Widgets::QuillWidgetId&>& TerminateWidgetRequest() {
        return _terminateWidgetRequest;
    }
    void OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const override;

    // The first type (not temporarily disabled) that shows a popup or plays
    // its animation answers true; the callback runs when it ends.
    bool TryShowPopup(std::function<void()> onPopupClosed) const;
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) const;
    bool TryShowPreWinScreenAnimation(std::function<void()> onAnimationDone) const;

    // The game's widget set-up to every type with the widgets feature
    // (temporarily disabled ones included), or only to the type with that id.
    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup) const;
    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup, std::uint32_t eventTypeId) const;

    // The win-screen pieces of the types with the widgets feature that are not
    // temporarily disabled, in registration order.
    [[nodiscard]] std::optional<std::vector<Ui::Widgets::QuillWalletDataPair>> GetWalletsList(int gameMode) const;
    [[nodiscard]] std::optional<std::vector<Ui::Widgets::QuillWidgetDataPair>> GetWinScreenWidgetsList(
        int gameMode) const;
    // Each pair carries the id of the type that answered it.
    [[nodiscard]] std::optional<std::vector<WinScreenWidgetPair>> GetWinScreenWidgets(int gameMode) const;

    // One event of one type (temporarily disabled or not); nothing or false
    // when the type cannot be asked.
    [[nodiscard]] std::optional<std::string> GetEventTitle(std::uint32_t eventTypeId, std::uint32_t eventId) const;
    [[nodiscard]] std::optional<std::string> GetEventTitle(const EventPlayRequest& request) const;
    [[nodiscard]] std::shared_ptr<EventWinScreenData> GetWinScreenData(std::uint32_t eventTypeId,
                                                                       std::uint32_t eventId) const;
    [[nodiscard]] std::shared_ptr<EventWinScreenData> GetWinScreenData(const EventPlayRequest& request) const;
    [[nodiscard]] std::shared_ptr<EventActionSheetData> GetActionSheetData(std::uint32_t eventTypeId,
                                                                           std::uint32_t eventId) const;
    [[nodiscard]] std::shared_ptr<EventActionSheetData> GetActionSheetData(const EventPlayRequest& request) const;
    bool OpenEventScreen(std::uint32_t eventTypeId, std::uint32_t eventId, const std::string& placement,
                         bool isBackToWinScreen) const;
    // The placement goes to the type as its name ("g_event_winscreen" ...).
    bool OpenEventScreen(std::uint32_t eventTypeId, std::uint32_t eventId, OpenPlacement placement,
                         bool isBackToWinScreen) const;
    bool OpenEventScreen(const EventPlayRequest& request, const std::string& placement, bool isBackToWinScreen) const;
    bool OpenEventScreen(const EventPlayRequest& request, OpenPlacement placement, bool isBackToWinScreen) const;

private:
    [[nodiscard]] IEventTypeProviderUi* UiOf(std::uint32_t eventTypeId) const;

    SubControllerEventsProcessor& _processor;
    Quillfern::Core::Event<> _showPopupRequest;
    Quillfern::Core::Event<const Ui::Widgets::QuillWidgetId&> _terminateWidgetRequest;
};

}  // namespace Quillfern::Events::Core
