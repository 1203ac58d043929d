#pragma once
// BramblerunEventStateController: the course of one quest event, kept in
// its meta record (saved through the common data at every step): Idle until
// the start conditions are reached, Active once all four packages have
// registered, Finished by timeout at the finish date or by completion when
// the last level is won, and terminated 48 hours after the finish date (or
// earlier when nothing of it was ever shown, or its finish has been shown).

#include <functional>

#include "sdk/core/event.h"
#include "sdk/events/types/quest/data/bramblerun_common_data.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class BramblerunEventStateController {
public:
    BramblerunEventStateController(BramblerunController& controller, BramblerunEvent& ev)
        : _controller(controller), _ev(ev) {}

    // Installs the terminator's and finish conditions' callbacks and resumes
    // the stored state. `onStateChanged` is raised at each visible change.
    void Initialize(std::function<void()> onStateChanged);
    // After every package registration: launches once all four are in.
    void TryLaunch();

    // The banner view's notices.
    void OnBannerShown();
    void OnBannerHide();
    // The event screen and the pause popup report whether they are open.
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }
    void SetOpenStatePause(bool isOpen) { _isOpenPausePopup = isOpen; }

    // The finish popup's steps on the start screen, the win screen and the
    // event screen.
    void OnFinishPopupOpenFromStartScreen();
    void OnFinishPopupCloseFromStartScreen();
    void OnFinishPopupOpenFromWinScreen();
    void OnFinishPopupCloseFromWinScreen() { _isOpenFinishPopup = false; }
    void OnFinishPopupOpenFromEventScreen() { OnFinishPopupOpen(); }

    [[nodiscard]] bool IsTerminatedInternally() const { return _isTerminated; }

private:
    BramblerunEventMetaData& Meta();
    void Save();
    void RaiseStateChanged() {
        if (_onStateChanged) _onStateChanged();
    }
    void SendWait();
    void InitializeIdle();
    void InitializeFinished();
    void OnConditionsReached();
    void AfterConditionsReached(bool onInitialize);
    void OnFinishReached(BramblerunFinishReason reason);
    void OnTerminated();
    void FinishUnwatchedEvent();
    void FinishEventWithoutPackages();
    void TerminateInternal();
    void OnFinishPopupOpen();

    BramblerunController& _controller;
    BramblerunEvent& _ev;
    std::function<void()> _onStateChanged;
    Quillfern::Core::Subscription _conditionsReached;
    bool _isOpen = false;
    bool _isOpenFinishPopup = false;
    bool _isOpenPausePopup = false;
    bool _isTerminated = false;
};

}  // namespace Quillfern::Events::Bramblerun
