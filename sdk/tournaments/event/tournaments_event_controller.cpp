/*
 * Turns the back end's answers into the life of one current tournament. A log-in starts the
 * subscriptions; each answer is then checked for a result before it may update, create or clear
 * the tournament. Steps that need the bundle go as callbacks through PassBundleGate, which runs
 * them at once or after a load, so they carry their own copies of the answer. An ending goes out
 * through the back end, whose empty answer comes back to OnResponseUpdated and clears the
 * tournament.
 */
#include "sdk/tournaments/event/tournaments_event_controller.h"

#include <utility>

#include "sdk/tournaments/backend/headers_info.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/manager/tournaments_backend_controller.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

using namespace TournamentsResponse;

TournamentsEventController::TournamentsEventController(Services services,
                                                       std::shared_ptr<TournamentsInitializationData> data,
                                                       TournamentEventContext context)
    : _services(services), _data(std::move(data)), _context(std::move(context)), _stateController(*services.Clock) {
    _context.Clock = _services.Clock;
}

TournamentsEventController::~TournamentsEventController() {
    *_alive = false;
}

void TournamentsEventController::Initialize(std::function<void()> tournamentUpdated,
                                            std::function<void()> userChanged) {
    _tournamentUpdatedCallback = std::move(tournamentUpdated);
    _userChangedCallback = std::move(userChanged);
    _backendSubscriptions.push_back(
        _services.Backend->OnUserLogIn.Subscribe([this](const std::string& token) { LogIn(token); }));
    _backendSubscriptions.push_back(_services.Backend->OnUserLogOut.Subscribe([this] { LogOut(); }));
}

bool TournamentsEventController::HasTournament() const {
    return _currentTournament && !_currentTournament->Silent;
}

bool TournamentsEventController::HasActiveAndVisibleTournament() const {
    return HasTournament() && _currentTournament->State == TournamentState::Active;
}

void TournamentsEventController::SubscribeBackend(bool subscribe) {
    if (!subscribe) {
        _responseSubscription.Reset();
        return;
    }
    if (_responseSubscription) return;
    _responseSubscription = _services.Backend->OnResponseUpdated.Subscribe(
        [this](const TournamentsResponseData& response) { OnResponseUpdated(response); });
}

void TournamentsEventController::LogIn(const std::string& token) {
    _currentUser = token;
    if (token.empty()) return;
    SubscribeBackend(true);
    _timestampSubscription = _services.Clock->OnTimestamp.Subscribe([this] {
        if (_currentTournament) _currentTournament->TryCalculateState();
    });
    if (_data && _data->AppStateSender) {
        _levelSubscription = _data->AppStateSender->OnLevelCompleted().Subscribe([this](int score) {
            if (_currentTournament) _currentTournament->AddPendingScore(score);
        });
    }
}

void TournamentsEventController::LogOut() {
    // The update callback runs in here with the user still set; when the user callback runs below,
    // user and tournament are both gone.
    ClearCurrentTournament();
    _currentUser.clear();
    // A download begun for this user may end after the next log-in, when the check for an empty
    // user no longer stops it; without this reset it would build a tournament from the old answer.
    _lastResponse.reset();
    SubscribeBackend(false);
    _timestampSubscription.Reset();
    _levelSubscription.Reset();
    if (_userChangedCallback) _userChangedCallback();
    _services.ResourcesLoader->ClearAllData();
}

void TournamentsEventController::ClearCurrentTournament() {
    if (_currentTournament) {
        // Unsubscribed first, so nothing OnDestroyed raises reaches the host. The callback at the
        // end runs even when there was no tournament.
        _tournamentSubscription.Reset();
        _currentTournament->OnDestroyed();
        _currentTournament.reset();
        _stateController.TryStopScheduledAction();
    }
    TournamentUpdatedCallback();
}

void TournamentsEventController::OnResponseUpdated(const TournamentsResponseData& raised) {
    // A copy: the steps below change the back end's saved answer, which is
    // what it raises.
    const TournamentsResponseData response = raised;
    if (_currentTournament && _currentTournament->SkipTournamentUpdate) return;
    // Comes before the checks below, because an answer with a result but no usable tournament
    // would otherwise clear the current one before its result was applied.
    if (TryFinishOrForceEnd(response)) return;
    const auto* actual = GetActualTournamentResponse(response);
    if (!actual || !Info(*actual)) {
        ClearCurrentTournament();
        // Only a replayed answer leads to a request; asking again after a fresh one would repeat
        // for as long as the server has no tournament.
        if (!response.IsUpdatedFromServer) _services.Backend->TrySendRequestToServer(RequestReason::session);
        return;
    }
    if (_currentTournament) {
        UpdateCurrentTournament(response);
        return;
    }
    // Set before the download, since its callback reads it. If two answers arrive while bundles
    // load, the first callback to run builds from the second answer, and the later one finds
    // nothing left to do.
    _lastResponse = response;
    _services.ResourcesLoader->DownloadTournamentResources(
        response, [this, alive = std::weak_ptr<bool>(_alive)](const std::string& resourceName) {
            if (!alive.expired()) CreateCurrentTournament(resourceName);
        });
}

void TournamentsEventController::CreateCurrentTournament(const std::string& resourceName) {
    if (_currentUser.empty()) {
        _services.ResourcesLoader->CleanUpAfterDownload(resourceName);
        return;
    }
    if (!_lastResponse || _currentTournament) return;
    const TournamentsResponseData response = std::move(*_lastResponse);
    _lastResponse.reset();
    _currentTournament = std::make_shared<TournamentEvent>(response, _context);
    _tournamentSubscription =
        _currentTournament->OnTournamentUpdated.Subscribe([this] { TournamentUpdatedCallback(); });
    UpdateCurrentTournament(response);
}

void TournamentsEventController::UpdateCurrentTournament(const TournamentsResponseData& response) {
    // Matters after CreateCurrentTournament: a result that came while there was no current
    // tournament was passed over in OnResponseUpdated, and may belong to the one just built.
    if (TryFinishOrForceEnd(response)) return;
    const auto* actual = GetActualTournamentResponse(response);
    if (!actual || !_currentTournament || actual->Uuid != _currentTournament->Id) return;
    auto tournament = _currentTournament;
    PassBundleGate(tournament, true, [this, tournament, response] {
        // Looked up again in the captured copy, because the record found above belongs to the
        // caller's answer, which may be gone once the bundle has loaded.
        const auto* record = GetActualTournamentResponse(response);
        tournament->UpdateWithResponse(record, response.IsUpdatedFromServer);
        std::weak_ptr<TournamentEvent> weak = tournament;
        _stateController.TryScheduleStateChange(*tournament, [this, weak, alive = std::weak_ptr<bool>(_alive)] {
            auto woken = weak.lock();
            if (alive.expired() || !woken) return;
            // Goes through the gate again because a tournament that had not started passed it
            // without a bundle. With a start at 1000, an answer at 990 is applied at once; at the
            // wake-up at 1001 the bundle must be there before the state changes.
            PassBundleGate(woken, true, [woken] { woken->TryCalculateState(); });
        });
        if (tournament->CalibrationGamesLeft == 0 && tournament->Data.NeedShowCalibration()) {
            _services.Ui->RequestPopUp(PopUpType::CalibrationPassed);
        }
        _services.Awards->TryLoadTrophyAssets(record);
        _services.Backend->OnTournamentAssetsLoaded(response);
    });
}

bool TournamentsEventController::TryFinishOrForceEnd(const TournamentsResponseData& response) {
    const auto* result = TournamentResult(response);
    if (!result) return false;
    // Tested before the uuid, so a withdrawal ends the event whichever tournament is current.
    if (IsForceKill(response)) {
        FinishEventAndClearFinishData();
        return true;
    }
    if (!_currentTournament || _currentTournament->Id != result->Uuid) return false;
    _stateController.TryStopScheduledAction();
    auto tournament = _currentTournament;
    // The record is copied because the step may outlive the answer. With checkStart false, a
    // missing bundle is loaded whatever the start date.
    PassBundleGate(tournament, false, [this, tournament, record = *result] {
        tournament->UpdateWithResponse_Finished(&record);
        // ProceedEventFinish leaves the tournament current until a popup closes; the other
        // branches end it now. With 2 calibration games left, even a tournament with points ends
        // without a popup.
        if (tournament->Silent) {
            FinishEventAndClearFinishData();
        } else if (tournament->CalibrationGamesLeft == 0 &&
                   (tournament->HasAchievements() || tournament->HasPoints || tournament->VisitedLeaderboards() ||
                    tournament->ForceShowFinishPopUp)) {
            _services.Ui->ProceedEventFinish(tournament->ForceShowFinishPopUp);
        } else {
            FinishEventAndClearFinishData();
        }
    });
    return true;
}

void TournamentsEventController::PassBundleGate(const std::shared_ptr<TournamentEvent>& tournament, bool checkStart,
                                                std::function<void()> then) {
    if ((checkStart && _services.Clock->ServerTimeStamp() < tournament->StartDate) ||
        _services.ResourcesLoader->HasBundleData()) {
        then();
        return;
    }
    tournament->LockState(true);
    std::weak_ptr<TournamentEvent> weak = tournament;
    _services.ResourcesLoader->LoadBundleData(tournament->Name,
                                              [weak, alive = std::weak_ptr<bool>(_alive), then = std::move(then)] {
                                                  auto locked = weak.lock();
                                                  if (alive.expired() || !locked) return;
                                                  locked->LockState(false);
                                                  then();
                                              });
}

void TournamentsEventController::OnEventEndedPopUpShown() {
    if (!_currentTournament) return;
    auto& data = _currentTournament->Data;
    if (!data.AchievementsApplied()) {
        _services.Awards->ApplyAchievements(_currentTournament->Achievements);
        _services.Awards->ApplyAchievedAvatars(_currentTournament->AchievedAvatars);
        data.SetFlag(Constants::RewardsApplied);
    }
    // Set before the stored result is dropped, so an answer raised from that call on is already
    // held back.
    _currentTournament->SkipTournamentUpdate = true;
    _services.Backend->ClearTournamentFinishData();
}

void TournamentsEventController::OnFinishPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) {
    if (!tournament) return;
    // Must be cleared before FinishEvent: the empty answer raised there would otherwise be ignored
    // in OnResponseUpdated, and the tournament would stay current.
    tournament->SkipTournamentUpdate = false;
    FinishEvent();
}

void TournamentsEventController::OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) {
    OnFinishPopUpClosed(tournament);
}

void TournamentsEventController::OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) {
    OnFinishPopUpClosed(tournament);
}

void TournamentsEventController::FinishEventAndClearFinishData() {
    _services.Backend->ClearTournamentFinishData();
    FinishEvent();
}

void TournamentsEventController::FinishEvent() {
    // Read before the back end is told, because the answer it raises reaches the host's update
    // callback, which may change the banner flag. While the banner shows, the bundle stays until
    // UnloadResources is called.
    const bool bannerWasActive = _isBannerActive;
    _services.Backend->FinishCurrentTournament();
    if (!bannerWasActive) UnloadResources();
}

void TournamentsEventController::UnloadResources() {
    // Dropped before the next tournament is prepared, since HasBundleData takes no name and the
    // old bundle could let the new tournament through the gate.
    _services.ResourcesLoader->ClearAllData();
    _services.Backend->PrepareNextTournament();
}

void TournamentsEventController::TournamentUpdatedCallback() const {
    if (_tournamentUpdatedCallback) _tournamentUpdatedCallback();
}

}  // namespace Quillfern::Tournaments
