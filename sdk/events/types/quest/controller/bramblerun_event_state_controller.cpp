/*
 * Drives one quest event from idle through active to finished and tears it down at its end.
 * Initialize resumes from the stored state. Once the start conditions have passed,
 * AfterConditionsReached arms the terminator and the timeout and allows validations, and each
 * package that registers then calls TryLaunch until all four are in. Finishes arrive through
 * OnFinishReached and the final end through OnTerminated; the teardown itself is
 * TerminateInternal, whose body runs once. State, reason and flags live in the event's metadata,
 * while the marks for termination and open windows belong to this object.
 */
#include "sdk/events/types/quest/controller/bramblerun_event_state_controller.h"

#include <algorithm>

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"

namespace Quillfern::Events::Bramblerun {

namespace {

std::uint32_t NowUnix() {
    return Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
}

void SetState(BramblerunEventMetaData& meta, BramblerunGeneralState state) {
    meta.GeneralState = static_cast<std::uint8_t>(state);
}

void SetReason(BramblerunEventMetaData& meta, BramblerunFinishReason reason) {
    meta.FinishReason = static_cast<std::uint8_t>(reason);
}

}  // namespace

// Throws when the record is missing, so callers may use the reference unchecked.
BramblerunEventMetaData& BramblerunEventStateController::Meta() {
    auto* meta = _ev.MetaData();
    if (meta == nullptr) throw std::logic_error("quest event " + std::to_string(_ev.EventId()) + " has no meta data");
    return *meta;
}

void BramblerunEventStateController::Save() {
    _controller.CommonData().SaveCommon();
}

void BramblerunEventStateController::SendWait() {
    BramblerunAnalytics::StateWait(Meta(), _ev.PackagesState());
}

void BramblerunEventStateController::Initialize(std::function<void()> onStateChanged) {
    _onStateChanged = std::move(onStateChanged);
    // Both handlers are installed before the switch because its branches launch the terminator and
    // start the timeout, which fires at once for a date that has passed.
    _ev.Terminator().Initialize([this] { OnTerminated(); });
    _ev.FinishConditions().Initialize([this](BramblerunFinishReason reason) { OnFinishReached(reason); });
    switch (Meta().GeneralStateEnum()) {
        case BramblerunGeneralState::Finished:
            InitializeFinished();
            return;
        case BramblerunGeneralState::Active:
            AfterConditionsReached(true);
            return;
        case BramblerunGeneralState::Idle:
            InitializeIdle();
            return;
    }
    // Reached only when the stored value is none of the three known states; the event then starts
    // over as idle.
    SetState(Meta(), BramblerunGeneralState::Idle);
    Save();
    InitializeIdle();
}

void BramblerunEventStateController::InitializeIdle() {
    // The conditions passed in an earlier run but the launch never came. StartDate is already
    // stored, so the conditions are not watched again.
    if (Meta().HasFlag(BramblerunEventFlags::ConditionsPassed)) {
        AfterConditionsReached(true);
        return;
    }
    SendWait();
    auto& conditions = _ev.StartConditions();
    // Subscribed before Start, since a report made during Start would otherwise be missed.
    _conditionsReached = conditions.Reached().Subscribe([this] { OnConditionsReached(); });
    conditions.Start();
}

void BramblerunEventStateController::OnConditionsReached() {
    _conditionsReached.Reset();
    auto& meta = Meta();
    // A second report must not overwrite the StartDate that is already stored.
    if (meta.HasFlag(BramblerunEventFlags::ConditionsPassed)) return;
    meta.SetFlag(BramblerunEventFlags::ConditionsPassed, true);
    Engine::DateTime start;
    // The date given by the conditions wins; the current time is used only when they have none.
    meta.StartDate =
        _ev.StartConditions().TryGetStartDate(start) ? Core::DateTimeExt::ToUnixTimestamp(start) : NowUnix();
    Save();
    AfterConditionsReached(false);
}

// onInitialize is true when a stored event is resumed and false when its conditions have passed
// just now.
void BramblerunEventStateController::AfterConditionsReached(bool onInitialize) {
    const std::uint32_t finish = _ev.FinishDate();
    // True means that the event's end is already due, so neither the timeout nor the validations
    // are started.
    if (_ev.Terminator().Launch(finish)) {
        OnTerminated();
        return;
    }
    // The comparison is strict: with a finish of 1000, a clock at 999 starts the timer, while 1000
    // already takes the finished branch.
    if (NowUnix() < finish) {
        if (!onInitialize) SendWait();
        _ev.FinishConditions().Timeout().Start(finish);
    } else {
        auto& meta = Meta();
        if (!BramblerunGeneralStateExt::IsFinished(meta.GeneralStateEnum())) {
            SetState(meta, BramblerunGeneralState::Finished);
            SetReason(meta, BramblerunFinishReason::Timeout);
            Save();
            BramblerunAnalytics::EventFinish(meta, BramblerunFinishReason::Timeout);
            BramblerunAnalytics::StateTimeout(meta);
        }
        if (!Meta().HasFlag(BramblerunEventFlags::BannerShown)) {
            FinishUnwatchedEvent();
            return;
        }
        // Only a resumed event ends here for lack of packages; one whose conditions have just
        // passed goes on to the validations.
        if (onInitialize && !_ev.IsAllPackagesDownloaded()) {
            FinishEventWithoutPackages();
            return;
        }
        Save();
    }
    // Each package that passes its validation registers through the
    // registrar, which tries the launch.
    _ev.AllowValidations();
}

// Runs after every registration. An ended event is ignored, an incomplete set only sends the wait
// state, and the full-UI mark stops a package that registers again from launching the event twice.
void BramblerunEventStateController::TryLaunch() {
    if (_isTerminated) return;
    if (!_ev.PackagesRegistrar().IsAllRegistered()) {
        SendWait();
        return;
    }
    if (_ev.IsCanShowFullUi()) return;
    auto& meta = Meta();
    switch (meta.GeneralStateEnum()) {
        case BramblerunGeneralState::Active:
            BramblerunAnalytics::StateActive(meta);
            // When the progress is already complete, this call raises the finish before the full
            // UI is allowed. OnFinishReached then ends the event, which the check after the switch
            // catches.
            _ev.FinishConditions().Complete().Start(_ev.Progress());
            break;
        case BramblerunGeneralState::Finished:
            if (meta.FinishReasonEnum() == BramblerunFinishReason::Complete) {
                BramblerunAnalytics::StateCompleted(meta);
            } else {
                BramblerunAnalytics::StateTimeout(meta);
            }
            break;
        case BramblerunGeneralState::Idle:
            BramblerunAnalytics::EventStart(meta, _ev.UseSequence() ? LevelsType::sequence : LevelsType::any);
            BramblerunAnalytics::StateActive(meta);
            // Active is stored before the complete condition starts. That condition can finish the
            // event at once, and setting Active afterwards would undo the Finished state.
            SetState(meta, BramblerunGeneralState::Active);
            Save();
            _ev.FinishConditions().Complete().Start(_ev.Progress());
            RaiseStateChanged();
            break;
    }
    if (_isTerminated) return;  // completing at once may have ended the event
    _controller.Processor.InvokeLaunched(_ev.EventId(), _ev.GetSegment());
    _controller.Banner.RequestShowBanner(_ev.EventId(), _ev.StartDate());
    // Must precede the popup request: the welcome and finish popups both refuse to open until the
    // full UI is allowed.
    _ev.SetCanShowFullUi();
    _controller.Ui.RequestShowPopup();
}

void BramblerunEventStateController::OnFinishReached(BramblerunFinishReason reason) {
    _ev.FinishConditions().Timeout().Stop();
    auto& meta = Meta();
    const bool finished = BramblerunGeneralStateExt::IsFinished(meta.GeneralStateEnum());
    // Complete may replace Timeout, but not the reverse. Timeout followed by Complete ends as
    // Complete and is reported again; Complete followed by Timeout leaves state and reason alone.
    if (!finished ||
        (reason == BramblerunFinishReason::Complete && meta.FinishReasonEnum() == BramblerunFinishReason::Timeout)) {
        SetState(meta, BramblerunGeneralState::Finished);
        SetReason(meta, reason);
        Save();
        BramblerunAnalytics::EventFinish(meta, reason);
        if (reason == BramblerunFinishReason::Complete) {
            BramblerunAnalytics::StateCompleted(meta);
        } else {
            BramblerunAnalytics::StateTimeout(meta);
        }
    }
    if (_ev.Terminator().ForceCheck()) {
        _ev.Terminator().Stop();
        OnTerminated();
        return;
    }
    // Having shown either the banner or the event screen is enough to go on; with neither, the
    // event ends without a popup.
    if (!Meta().HasFlag(BramblerunEventFlags::BannerShown) && !Meta().HasFlag(BramblerunEventFlags::ScreenShown)) {
        FinishUnwatchedEvent();
        return;
    }
    RaiseStateChanged();
    if (_ev.IsCanShowFullUi()) {
        _controller.Ui.RequestShowPopup();
    } else {
        FinishEventWithoutPackages();
    }
}

// State and reason are already stored, so only the terminator is armed; no timeout is started.
void BramblerunEventStateController::InitializeFinished() {
    if (_ev.Terminator().Launch(_ev.FinishDate())) {
        OnTerminated();
        return;
    }
    if (_ev.IsAllPackagesDownloaded()) {
        _ev.AllowValidations();
    } else {
        FinishEventWithoutPackages();
    }
}

void BramblerunEventStateController::OnTerminated() {
    if (_isTerminated) return;  // already ended in this run
    auto& meta = Meta();
    meta.SetFlag(BramblerunEventFlags::Terminated, true);
    BramblerunAnalytics::StateTerminated(meta);
    // An event that was still running is closed as a timeout, while a finished one keeps its
    // reason. Both are saved before the teardown.
    if (!BramblerunGeneralStateExt::IsFinished(meta.GeneralStateEnum())) {
        SetState(meta, BramblerunGeneralState::Finished);
        SetReason(meta, BramblerunFinishReason::Timeout);
        BramblerunAnalytics::EventFinish(meta, BramblerunFinishReason::Timeout);
        BramblerunAnalytics::StateTimeout(meta);
    }
    Save();
    TerminateInternal();
}

// Listeners hear of the state change after the teardown, when the event already counts as
// terminated.
void BramblerunEventStateController::FinishUnwatchedEvent() {
    TerminateInternal();
    RaiseStateChanged();
}

void BramblerunEventStateController::FinishEventWithoutPackages() {
    FinishUnwatchedEvent();
}

void BramblerunEventStateController::TerminateInternal() {
    if (_isTerminated) return;
    // Set before any outside call, so a callback that leads back here, such as OnBannerHide,
    // returns at once.
    _isTerminated = true;
    // Id and segment are copied up front because InvokeFinished needs them after DropTerminated
    // has run.
    const std::uint32_t eventId = _ev.EventId();
    const std::uint32_t segment = Meta().Segment;
    _controller.Banner.RequestHideBanner(eventId);
    _ev.EventTerminated().Raise();
    _controller.Ui.OnEventTerminated(_ev);
    _conditionsReached.Reset();
    _ev.StopDownloads();
    _ev.StartConditions().Abort();
    _ev.FinishConditions().StopAll();
    // An instance that ended early must not fire its 48-hour end or its
    // next-try wait later in the run.
    _ev.Terminator().Stop();
    _ev.NextTryTimer().ClearLogicalTimer();
    _ev.PackagesRegistrar().UnregisterAll();
    _controller.Processor.DropTerminated(eventId);
    // The event's windows go with it: nothing may act on an ended event any more.
    if (_isOpenFinishPopup) {
        // This mark, like the pause and screen marks below, is cleared before its window closes,
        // so a closing callback finds it already false.
        _isOpenFinishPopup = false;
        _controller.Ui.CloseFinishPopup();
    }
    _controller.Processor.InvokeFinished(eventId, segment);
    if (_isOpenPausePopup) {
        _isOpenPausePopup = false;
        _controller.Ui.ClosePausePopup();
    }
    // The start screen is opened only when the event screen was up; otherwise the player stays
    // where they are.
    if (_isOpen) {
        _isOpen = false;
        _controller.Ui.CloseEventScreen();
        _controller.Ui.OpenStartScreen();
    }
}

void BramblerunEventStateController::OnFinishPopupOpen() {
    auto& meta = Meta();
    meta.SetFlag(BramblerunEventFlags::FinishPopupShown, true);
    _controller.Processor.QuillFinishEvent(_ev);
}

void BramblerunEventStateController::OnFinishPopupOpenFromStartScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpen();
}

void BramblerunEventStateController::OnFinishPopupCloseFromStartScreen() {
    _isOpenFinishPopup = false;
    _controller.Banner.RequestHideBanner(_ev.EventId());
}

void BramblerunEventStateController::OnFinishPopupOpenFromWinScreen() {
    _isOpenFinishPopup = true;
    OnFinishPopupOpen();
}

void BramblerunEventStateController::OnBannerShown() {
    auto& meta = Meta();
    if (!meta.HasFlag(BramblerunEventFlags::BannerShown)) {
        meta.SetFlag(BramblerunEventFlags::BannerShown, true);
        meta.SetFlag(BramblerunEventFlags::BannerShownWithReadyResources, true);
    }
    // Showing the banner of a finished event sets the flag that makes the screen opener refuse the
    // event from then on.
    if (BramblerunGeneralStateExt::IsFinished(meta.GeneralStateEnum())) {
        meta.SetFlag(BramblerunEventFlags::BannerShownAfterFinish, true);
    }
    Save();
    // With the finish popup already shown, this banner visit ends the event.
    if (Meta().HasFlag(BramblerunEventFlags::FinishPopupShown)) TerminateInternal();
}

// The flag and the finished data are saved first, because TerminateInternal drops the event from
// the processor.
void BramblerunEventStateController::OnBannerHide() {
    Meta().SetFlag(BramblerunEventFlags::BannerDisappearShown, true);
    Save();
    _controller.CommonData().SaveFinished();
    TerminateInternal();
}

}  // namespace Quillfern::Events::Bramblerun
