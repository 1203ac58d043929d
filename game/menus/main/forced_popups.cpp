/*
 * Runs each pass of the popup chain as steps that may spread over many frames. CheckPopupsSequence
 * marks a pass as running, the steps hand on from one feature to the next, and EndPopupSequence
 * clears the mark. Each step tests CanShowPopups again, because the menu can become busy between
 * them. A request sets a flag that is read only when a pass ends, where it leads either to a
 * repeat or to the scene's cross-promotion.
 */
#include "game/menus/main/forced_popups.h"

#include <utility>
#include <vector>

#include "game/core/deferred.h"
#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/menu_scene_port.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Harrowdeck::Menus {

MainScreenForcedPopupsHandler::MainScreenForcedPopupsHandler(IBannersSettling* banners,
                                                             Quillfern::UI::IWindowsManager* windows,
                                                             Engine::Handle<Engine::Behaviour> host,
                                                             const ForcedPopupsServices& sources,
                                                             std::shared_ptr<IMenuScene> scene)
    : _bannersController(banners),
      _windowsManager(windows),
      _host(std::move(host)),
      _menuScene(std::move(scene)),
      _tournaments(sources.Tournaments),
      _events(sources.Events),
      _liveOps(sources.LiveOps) {}

MainScreenForcedPopupsHandler::~MainScreenForcedPopupsHandler() {
    Unsubscribe();
}

void MainScreenForcedPopupsHandler::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    if (_events) _eventsRequest = _events->ShowPopupRequest().Subscribe([this] { RequestShow(); });
    if (_liveOps) _liveOpsRequest = _liveOps->RequestToShowPopup().Subscribe([this] { RequestShow(); });
    if (_bannersController)
        _bannersSettled = _bannersController->AnimationsCompleted().Subscribe([this] { CheckPopupsSequence(); });
}

// The destructor, OnDestroyed and Dispose all lead here, so it has to bear being called
// repeatedly. Stopping the pending checks keeps a deferred step from running after the handler is
// detached.
void MainScreenForcedPopupsHandler::Unsubscribe() {
    _eventsRequest.Reset();
    _liveOpsRequest.Reset();
    _bannersSettled.Reset();
    _subscribed = false;
    for (const auto& check : _pendingChecks) check.Stop();
    _pendingChecks.clear();
}

void MainScreenForcedPopupsHandler::RequestShow() {
    // The flag is set before the check: if a pass is already running, the check returns early and
    // EndPopupSequence finds the flag.
    _updatePopupsRequested = true;
    CheckPopupsSequence();
}

bool MainScreenForcedPopupsHandler::IsInProgressOrScheduled() const {
    // Moving banners count as scheduled because their settling starts a check.
    return _popupSequenceInProgress || (_bannersController && _bannersController->IsAnimating());
}

bool MainScreenForcedPopupsHandler::CanShowPopups() const {
    if (_liveOps && _liveOps->HasOpenWindow()) return false;
    if (_bannersController && _bannersController->IsAnimating()) return false;
    if (!_menuScene) return false;
    // The cast gives null for any other window on top, so an open popup also blocks the chain.
    auto* top = _windowsManager ? dynamic_cast<MainScreenViewController*>(_windowsManager->GetTop()) : nullptr;
    return top != nullptr && !top->IsCurrencyAnimPlaying;
}

void MainScreenForcedPopupsHandler::CheckPopupsSequence() {
    if (!CanShowPopups()) {
        _popupSequenceInProgress = false;
        return;
    }
    if (_popupSequenceInProgress) return;
    _popupSequenceInProgress = true;
    TournamentsStep();
}

void MainScreenForcedPopupsHandler::Defer(int frames, std::function<void()> action) {
    // Finished checks leave the list, so a long stay on the main screen does not grow it.
    std::erase_if(_pendingChecks, [](const Engine::RoutineHandle& check) { return !check.IsRunning(); });
    _pendingChecks.push_back(Utils::Deferred::DoInFrames(frames, _lifetime.Guard(std::move(action)), _host));
}

void MainScreenForcedPopupsHandler::TournamentsStep() {
    // A busy menu does not cut the pass short: the steps fall through to EndPopupSequence(false),
    // which clears the mark.
    if (!CanShowPopups()) {
        EventsStep();
        return;
    }
    if (_tournaments) _tournaments->ShowPendingPopUp();
    // The popup is recognised by being the top window, so it gets ten frames to appear. The wait
    // also runs without a tournaments source.
    Defer(TournamentsWaitFrames, [this] {
        const auto* top = _windowsManager ? _windowsManager->GetTop() : nullptr;
        if (_tournaments && top && _tournaments->IsFinishedPopup(top)) {
            EndPopupSequence(true);
        } else {
            EventsStep();
        }
    });
}

void MainScreenForcedPopupsHandler::EventsStep() {
    if (!CanShowPopups() || !_events) {
        LiveOpsStep();
        return;
    }
    // A shown event popup keeps the pass running until its close callback ends it; the live-ops
    // popup below ends the pass at once.
    const bool shown = _events->TryShowPopup(_lifetime.Guard([this] { EndPopupSequence(true); }));
    if (!shown) LiveOpsStep();
}

void MainScreenForcedPopupsHandler::LiveOpsStep() {
    if (CanShowPopups() && _liveOps && _liveOps->IsFinishedEventToShow() && _liveOps->IsNeedToShowPopup()) {
        _liveOps->ShowPopup();
        EndPopupSequence(true);
        return;
    }
    EndPopupSequence(false);
}

void MainScreenForcedPopupsHandler::EndPopupSequence(bool shown) {
    auto scene = _menuScene;
    if (shown && scene) scene->CancelDelayedShowCrossPromo();
    _popupSequenceInProgress = false;
    if (_updatePopupsRequested) {
        // Clearing the flag first limits a request to one repeat. The cross-promotion then hears
        // only the result of the last pass.
        _updatePopupsRequested = false;
        Defer(RepeatPassFrames, [this] { CheckPopupsSequence(); });
        return;
    }
    if (scene) scene->DelayedTryShowCrossPromo(shown);
}

}  // namespace Harrowdeck::Menus
