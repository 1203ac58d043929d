/*
 * Decides when a preparation event counts as finished, which finish popup is offered and when the
 * event is hidden. The strategies keep no progress of their own: they read the event's state and
 * saved data, open popups through its host and register the event with the auto-finish processor.
 * A false answer from a popup method can also mean that the event has just been hidden.
 */
#include "sdk/events/types/preparation/event/finish_strategies.h"

#include <utility>

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/event/processor_timers.h"

namespace Quillfern::Event::Preparation {

using State = PreparationEventState;

Engine::DateTime BaseFinishEventStrategy::AutoFinishDateTime() const {
    return _event.AutoFinishDateTime();
}

std::uint32_t BaseFinishEventStrategy::FinishTime() const {
    return _event.EventData().FinishTime();
}

// The finish moment itself counts as finished here, while the auto-finish check below is strict.
// With a finish time of 1000 s and the 2880 minute delay, the first holds from 1000 and the second
// only after 173800.
bool BaseFinishEventStrategy::IsFinishedByTime() const {
    return FinishTime() != 0 &&
           Events::Core::DateTimeExt::FromUnixTimestamp(FinishTime()) <= Quillfern::Core::QTime::Now();
}

bool BaseFinishEventStrategy::IsAutoFinishedByTime() const {
    return FinishTime() != 0 && AutoFinishDateTime() < Quillfern::Core::QTime::Now();
}

void BaseFinishEventStrategy::ResetState() {
    _autoFinish.RemoveTrackEventAutoFinish(_event);
}

void BaseFinishEventStrategy::UpdateState() {
    if (_event.State() == State::Finished) _autoFinish.TrackEventAutoFinish(_event);
}

// Tracking starts in both cases, but an event restored as finished on init asks for no popup pass.
void BaseFinishEventStrategy::SetFinishedState(bool onInit) {
    _autoFinish.TrackEventAutoFinish(_event);
    if (!onInit && _event.State() == State::Finished) _event.Host().RequestShowPopup();
}

bool BaseFinishEventStrategy::OpenWinPopup(std::function<void()> onPopupClosed) {
    auto& data = _event.EventData();
    // The host call comes last because it opens the popup and consumes the callback; the flags
    // must be checked before it.
    return data.IsWin() && !data.NeedSkipFinishPopup() &&
           _event.Host().TryOpenFinishPopup(_event, true, std::move(onPopupClosed));
}

bool BaseFinishEventStrategy::TryShowFinishWinPopup(std::function<void()> onPopupClosed) {
    return OpenWinPopup(std::move(onPopupClosed));
}

bool BaseFinishEventStrategy::TryShowFinishLosePopup(std::function<void()> onPopupClosed) {
    if (_event.State() != State::Finished) return false;
    auto& data = _event.EventData();
    const bool seen = data.IsBannerShown() || data.IsEventScreenShown() || data.IsWidgetShown();
    // The lose popup needs a player who has seen the event and a time between finish and
    // auto-finish. If any condition fails, or the host opens nothing, the event is hidden without
    // a popup.
    if (!data.NeedSkipFinishPopup() && IsFinishedByTime() && !IsAutoFinishedByTime() && seen &&
        _event.Host().TryOpenFinishPopup(_event, false, std::move(onPopupClosed))) {
        return true;
    }
    _event.HideEvent(false);
    return false;
}

bool ByTimeAndWinFinishEventStrategy::TryShowFinishWinPopup(std::function<void()> onPopupClosed) {
    // An event that is not won must leave before the hiding below, which is meant for a win whose
    // popup did not open.
    if (!Event().EventData().IsWin()) return false;
    if (OpenWinPopup(std::move(onPopupClosed))) return true;
    Event().HideEvent(false);
    return false;
}

void ByTimeAndWinFinishEventStrategy::FinishWinPopupOpened() {
    Event().EventData().SetBannerHidden(true);
}
void ByTimeAndWinFinishEventStrategy::FinishWinPopupClosed() {
    Event().HideEvent(false);
}
void ByTimeAndWinFinishEventStrategy::FinishLosePopupOpened() {
    Event().EventData().SetBannerHidden(true);
}
void ByTimeAndWinFinishEventStrategy::FinishLosePopupClosed() {
    Event().HideEvent(false);
}

// Only the lose popup is handled: closing the win popup falls to the empty base method, so a won
// event stays until its time runs out.
void ByTimeFinishEventStrategy::FinishLosePopupOpened() {
    Event().EventData().SetBannerHidden(true);
}
void ByTimeFinishEventStrategy::FinishLosePopupClosed() {
    Event().HideEvent(false);
}

}  // namespace Quillfern::Event::Preparation
