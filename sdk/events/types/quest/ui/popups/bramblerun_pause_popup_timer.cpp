/*
 * Ties a drawn countdown and a scheduled callback to one target date: the CommonUiTimer on the
 * same object shows the remaining time, and the timer host calls back at the target to hide it.
 * Initialize has to come first, because OnShow and Configure return early without the event.
 * OnShow subscribes and configures, OnHide undoes both, and every way of stopping goes through
 * CancelSchedule.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/q_time.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/events/ui/common/common_ui_timer.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunPausePopupTimer::Initialize(std::shared_ptr<BramblerunEvent> event, BramblerunController* controller) {
    _ev = std::move(event);
    _controller = controller;
    _timer = GetGameObject().GetComponent<Core::CommonUiTimer>().get();
    if (_timer == nullptr || _ev == nullptr) return;
    // The copy's own parts, not the template's.
    _timer->_root = Engine::Handle<Engine::UI::RectTransform>(static_cast<Engine::UI::RectTransform&>(GetTransform()));
    if (auto* label = Engine::FindPartObject(*this, "TimerText")) {
        _timer->_text.Text = label->GetComponent<Engine::UI::Text>();
        _timer->_textRt = dynamic_cast<Engine::UI::RectTransform*>(&label->GetTransform());
    }
    _timer->Initialize(Constants::Common::EventTypeId, _ev->EventId(), "um_bramble_timer_d", "um_bramble_timer_h",
                       "um_bramble_timer_m", "um_bramble_timer_s", nullptr);
}

void BramblerunPausePopupTimer::OnShow() {
    if (_ev == nullptr) return;
    // A second OnShow with no OnHide between keeps the first subscription, so one state change
    // does not run the handler twice; Configure below still restarts the countdown.
    if (!_stateToken) {
        Engine::Handle<BramblerunPausePopupTimer> self(*this);
        _stateToken = _ev->EventStateChanged().Subscribe([self] {
            if (auto timer = self.Get()) timer->OnEventStateChanged();
        });
    }
    Configure();
}

void BramblerunPausePopupTimer::Configure() {
    if (_timer == nullptr || _ev == nullptr) return;
    // Drop the pending callback before a new target is read. One left over from an old target of
    // 12:00 would hide a countdown that now runs to 12:10.
    CancelSchedule();
    const auto target = _ev->NextTryTimer().GetNextTryTimeoutFinishDate();
    // Reaching the target counts as over: with a target of 12:00:00 the countdown starts at
    // 11:59:59 but is hidden at 12:00:00.
    if (_ev->GeneralState() == BramblerunGeneralState::Finished || Quillfern::Core::QTime::Now() >= target) {
        ManualHide();
        return;
    }
    // An earlier ManualHide may have left the object hidden, so it is activated again before the
    // timer starts.
    _timer->GetGameObject().SetActive(true);
    _timer->StartTimer(target, false);
    if (auto host = Core::EventsTimerBehaviour::Instance()) {
        Engine::Handle<BramblerunPausePopupTimer> self(*this);
        _timerData = host->SetupTimer(target, [self] {
            if (auto timer = self.Get()) timer->ManualHide();
        });
    }
}

void BramblerunPausePopupTimer::OnEventStateChanged() {
    if (_ev != nullptr && _ev->GeneralState() == BramblerunGeneralState::Finished) ManualHide();
}

void BramblerunPausePopupTimer::ManualHide() {
    CancelSchedule();
    if (_timer != nullptr) _timer->StopTimer(true);
}

void BramblerunPausePopupTimer::OnHide() {
    _stateToken.Reset();
    CancelSchedule();
    if (_timer != nullptr) _timer->StopTimer(false);
}

void BramblerunPausePopupTimer::CancelSchedule() {
    if (!_timerData) return;
    if (auto host = Core::EventsTimerBehaviour::Existing()) host->StopTimer(_timerData);
    _timerData.reset();
}

void BramblerunPausePopupTimer::OnDestroy() {
    if (_timer != nullptr) OnHide();
    // OnShow subscribes even when there is no _timer, and OnHide is skipped in that case, so the
    // token is reset here too.
    _stateToken.Reset();
    _ev.reset();
}

}  // namespace Quillfern::Events::Bramblerun
