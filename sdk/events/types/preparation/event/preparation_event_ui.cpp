// PreparationEvent: what the banner, the widget and the finish popups ask.
#include <utility>

#include "sdk/core/q_time.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/preparation/event/preparation_event.h"

namespace Quillfern::Event::Preparation {

using State = PreparationEventState;

bool PreparationEvent::AreResourcesAndLevelsLoaded() const {
    return _packages->IdResourcesAndLevelsLoaded();
}

// The early checks can only refuse; the state decides what is left. A banner never shown waits for
// the resources and levels, while one already shown stays allowed without them.
bool PreparationEvent::CanShowBanner() const {
    if (!IsBalancePrepared()) return false;
    if (!AreResourcesAndLevelsLoaded() && !_eventData->IsBannerShown()) return false;
    if (IsAutoFinishedByTime() || _eventData->IsBannerHidden()) return false;
    switch (State()) {
        case State::Active:
        case State::Completed:
            return true;
        // An event that finished before its banner was ever shown gets none now.
        case State::Finished:
            return _eventData->IsBannerShown();
        default:
            return false;
    }
}

// The host is told of every show, but the shown flag lets the start report go out at most once. A
// skipped event sets the flag too and reports nothing, so no later show reports it either.
void PreparationEvent::OnShowBanner() {
    _host.BannerVisibilityChanged(*this, true);
    if (_eventData->IsBannerShown()) return;
    _eventData->SetBannerShown(true);
    if (!_isSkipped) Events::Core::EventsCoreAnalytics::EventStart(_analyticsMeta, ContentSegment());
}

void PreparationEvent::OnHideBanner() {
    _host.BannerVisibilityChanged(*this, false);
}

bool PreparationEvent::CanShowWidget() const {
    if (!IsBalancePrepared() || IsAutoFinishedByTime() || _eventData->NeedSkipFinishPopup() ||
        _eventData->IsWidgetCompleted()) {
        return false;
    }
    // A win keeps the widget beyond Active, until the widget is completed, a finish popup opens or
    // the auto-finish moment passes.
    return State() == State::Active || _eventData->IsWin();
}

bool PreparationEvent::TryShowPromoPopupFromStartScreen(std::function<void()> onDone) {
    if (State() != State::Active || !AreResourcesAndLevelsLoaded() || _eventData->IsPromoPopupShown() ||
        _eventData->IsEventScreenShown() || _isRemoved || _isSkipped) {
        return false;
    }
    // The host may run the callbacks after this event is destroyed, so each checks this weak
    // pointer before it touches a member.
    const std::weak_ptr<bool> alive = _alive;
    const auto onOpen = [this, alive] {
        if (alive.expired()) return;
        // Watching starts only when the popup has opened and ends when it closes. Otherwise a
        // state change could close whatever other window is on top.
        _promoPopupStateWatch = _stateChanged.Subscribe([this](PreparationEventState state) {
            if (state == PreparationEventState::Finished || state == PreparationEventState::Disappeared ||
                state == PreparationEventState::DisappearedFromConfig) {
                _promoPopupStateWatch.Reset();
                _host.CloseTopWindowAtOnce();
            }
        });
    };
    auto onClosed = [this, alive, onDone = std::move(onDone)] {
        if (!alive.expired()) _promoPopupStateWatch.Reset();
        // Runs even when the event is gone, as the caller still waits for it. After the early
        // false return above it is not called.
        if (onDone) onDone();
    };
    return _host.TryOpenPromoPopup(*this, "g_startscreen", onOpen, std::move(onClosed), true);
}

bool PreparationEvent::TryShowFinishWinPopup(std::function<void()> onPopupClosed) {
    return _finishEventStrategy->TryShowFinishWinPopup(std::move(onPopupClosed));
}

bool PreparationEvent::TryShowFinishLosePopup(std::function<void()> onPopupClosed) {
    return _finishEventStrategy->TryShowFinishLosePopup(std::move(onPopupClosed));
}

void PreparationEvent::FinishWinPopupOpened() {
    // Set on opening, not on closing: from here on CanShowWidget refuses, even after a win.
    _eventData->SetNeedSkipFinishPopup(true);
    _finishEventStrategy->FinishWinPopupOpened();
}

void PreparationEvent::FinishWinPopupClosed() {
    _finishEventStrategy->FinishWinPopupClosed();
}

void PreparationEvent::FinishLosePopupOpened() {
    _eventData->SetNeedSkipFinishPopup(true);
    _finishEventStrategy->FinishLosePopupOpened();
}

void PreparationEvent::FinishLosePopupClosed() {
    _finishEventStrategy->FinishLosePopupClosed();
}

}  // namespace Quillfern::Event::Preparation
