/*
 * Decides from the current event's state, its progress marks and the clock whether a finish popup
 * is due, and opens it with a status that matches the state. The shown flag is set before the
 * popup opens and cleared when it closes, which keeps a second popup from being offered meanwhile.
 * The host's close callback is stored at opening and handed back through a continuation.
 */
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"

#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_controller_rules.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

using State = LiveOpsEventState;
using Status = EventFinishedPopUpSettings::EventFinishStatus;

LiveOpsStartScreenPopupProvider::LiveOpsStartScreenPopupProvider(
    LiveOpsController* controller, std::function<void()> onOpenPopup,
    std::function<void(std::function<void()>)> onClosedPopup)
    : _liveOpsController(controller), _onOpenPopup(std::move(onOpenPopup)), _onOpenClosed(std::move(onClosedPopup)) {}

// Returns false in every case, so that IsNeedToShowPopup can finish the event and answer "no
// popup" in one statement.
bool LiveOpsStartScreenPopupProvider::FinishEvent() {
    _liveOpsController->SetEventFinished(_liveOpsController->CurrentEventId());
    _liveOpsController->UpdateState(true);
    return false;
}

// This is more than a query: it may update the controller or finish the current event, so a call
// can change what CurrentEvent returns next.
bool LiveOpsStartScreenPopupProvider::IsNeedToShowPopup() {
    if (_isFinishPopupShown || !_liveOpsController) return false;
    const auto event = _liveOpsController->CurrentEvent();
    if (!event) return false;
    if (!event->IsEventInitialized() || event->Progress().IsCustomValue(LiveOpsEventProgress::Finished)) {
        _liveOpsController->UpdateState(true);
        return false;
    }
    const auto state = event->State();
    // States are compared by their numeric value, so the order of the enum matters: any state
    // below 21 gives no popup.
    if (static_cast<int>(state) < 21) return false;
    // Without the full UI only a missed event is finished here; a won or lost one is left as it
    // is.
    if (!event->CanShowFullUi()) return state == State::Missed ? FinishEvent() : false;
    if (state == State::Missed && !event->Progress().IsCustomValue(LiveOpsEventProgress::BannerShown))
        return FinishEvent();
    const auto& progress = event->Progress();
    const int duration =
        _liveOpsController->CurrentEventConfig() ? _liveOpsController->CurrentEventConfig()->duration : 0;
    // The time limit applies to won and lost events too, not just to missed ones. A missing config
    // counts as a duration of 0.
    if (LiveOpsTimeManager::Now() > GetUiFinishTime(progress.StartTimeLong, progress.FinishTimeLong, duration))
        return FinishEvent();
    return true;
}

bool LiveOpsStartScreenPopupProvider::ShowPopup(std::function<void()> closeCallback) {
    // Checking again here also guarantees a controller and a current event for the lines below.
    if (!IsNeedToShowPopup()) return false;
    const auto event = _liveOpsController->CurrentEvent();
    EventFinishedPopUpSettings settings;
    switch (event->State()) {
        case State::Lost:
            settings.FinishStatus = Status::Partially;
            break;
        case State::Won:
            settings.FinishStatus = Status::All;
            break;
        case State::Missed:
            settings.FinishStatus = Status::Nothing;
            break;
        default:
            return false;
    }
    const auto windows = _liveOpsController->WindowsManager();
    if (!windows) return false;
    if (_onOpenPopup) _onOpenPopup();
    _clientCallback = std::move(closeCallback);
    // Nothing is stored or announced until every early return has been passed, so a refused call
    // leaves the flag and the earlier callback untouched.
    _isFinishPopupShown = true;
    settings.EventType = static_cast<LiveOpsEventType>(event->EventType());
    // The weak pointer lets the popup outlive the provider: its closing then does nothing.
    settings.Callback = [self = weak_from_this()] {
        if (auto provider = self.lock()) provider->OnPopupClose();
    };
    windows->Open<EventFinishedPopUpVc>(settings, true);
    return true;
}

void LiveOpsStartScreenPopupProvider::InvokeRequest() {
    if (_request) _request(*this);
}

void LiveOpsStartScreenPopupProvider::OnPopupClose() {
    _isFinishPopupShown = false;
    if (!_onOpenClosed) return;
    _onOpenClosed([self = weak_from_this()] {
        auto provider = self.lock();
        if (!provider) return;
        // The callback is moved out and cleared before it runs, so it may call ShowPopup again and
        // store a new one without losing it.
        auto callback = std::move(provider->_clientCallback);
        provider->_clientCallback = nullptr;
        if (callback) callback();
    });
}

}  // namespace LiveOps
