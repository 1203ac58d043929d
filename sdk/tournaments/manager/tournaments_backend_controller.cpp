/*
 * Turns authentication events, host signals and server answers into requests, saved state and
 * raised events. The auth manager picks log-in, session or log-out, and their handlers create,
 * reuse or destroy the request manager, whose presence means that a user is logged in. Accepted
 * answers go through OnTournamentResponse into the saved answer, which is written before it is
 * raised. A saved answer raised as not fresh leads back to the server once the host reports its
 * assets through OnTournamentAssetsLoaded.
 */
#include "sdk/tournaments/manager/tournaments_backend_controller.h"

#include <utility>

#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/backend/backend_controller_base.h"
#include "sdk/tournaments/backend/single_response_builder.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/manager/tournaments_auth_manager.h"
#include "sdk/tournaments/manager/tournaments_manager_data.h"
#include "sdk/tournaments/manager/tournaments_request_manager.h"
#include "sdk/tournaments/migration/tournaments_api_migration.h"
#include "sdk/tournaments/progress/saved_games_provider.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/scheduling/tournaments_request_scheduler.h"

namespace Quillfern::Tournaments {

using namespace TournamentsResponse;

TournamentsBackendController::TournamentsBackendController(TimeStampController& clock, const AppInfoProvider& appInfo,
                                                           std::shared_ptr<TournamentsInitializationData> data,
                                                           std::shared_ptr<CommonPersistentDataWrapper> persistentData)
    : _clock(clock),
      _appInfo(appInfo),
      _hostData(std::move(data)),
      _commonPersistentDataWrapper(std::move(persistentData)) {
    auto& storage = *_hostData->LocalStorage;
    _apiMigration = std::make_unique<TournamentsApiMigration>(storage);
    _data = std::make_unique<TournamentsManagerData>(storage);
    _tournamentsAuthManager = std::make_unique<TournamentsAuthManager>(*_data);
    // The manager is replaced when the user changes, so the callback looks it up when it fires
    // instead of capturing it.
    _requestScheduler = std::make_unique<TournamentsRequestScheduler>(_clock, [this] {
        if (_manager) _manager->SendRequestToServer(RequestReason::empty, {});
    });
    _backendController =
        std::make_unique<BackendControllerBase>(std::string(Constants::BackendEndpoint), _appInfo, _hostData);
    _subscriptions.push_back(
        _backendController->OnTimeStampReceived.Subscribe([this](std::int64_t t) { _clock.UpdateTimeStamp(t); }));
    _subscriptions.push_back(_backendController->OnNextUpdateTimeStampReceived.Subscribe(
        [this](std::int64_t t) { _clock.UpdateNextUpdateTimeStamp(t); }));
    // Both senders feed the same clock, but only the main one also supplies the next update time.
    _backendTimestampController =
        std::make_unique<BackendControllerBase>(std::string(Constants::EndPointTimeStamp), _appInfo, _hostData);
    _subscriptions.push_back(_backendTimestampController->OnTimeStampReceived.Subscribe(
        [this](std::int64_t t) { _clock.UpdateTimeStamp(t); }));
    _gamesProvider = std::make_shared<SavedGamesProvider>(storage, _clock);
    if (_hostData->AppStateSender) {
        _subscriptions.push_back(
            _hostData->AppStateSender->OnLevelCompleted().Subscribe([this](int score) { OnLevelCompleted(score); }));
    }
    _subscriptions.push_back(_clock.OnTimestamp.Subscribe([this] { OnTimeStampReceived(); }));
    _tournamentIdToMigrate = _apiMigration->GetTournamentIdToMigrate();
    _subscriptions.push_back(_tournamentsAuthManager->OnUserLogOut.Subscribe([this] { LogOut(); }));
    _subscriptions.push_back(
        _tournamentsAuthManager->OnUserLogIn.Subscribe([this](const std::string& token) { LogIn(token); }));
    _subscriptions.push_back(
        _tournamentsAuthManager->OnUserSession.Subscribe([this](const std::string& token) { Session(token); }));
    _subscriptions.push_back(_tournamentsAuthManager->OnUserStartLogIn.Subscribe([this](const std::string& token) {
        // Token-less games take the new token first, so the pass over previous users skips them
        // with that token's own games instead of sending them under an empty token.
        _gamesProvider->OverrideEmptyTokensForSavedGameResults(token);
        SendSavedGameResultsForPreviousUsers(token);
    }));
}

// The clock and the host's events outlive this object and their handlers capture it, so they are
// detached before any member is destroyed.
TournamentsBackendController::~TournamentsBackendController() {
    _upgradeSubscription.Reset();
    _managerSubscriptions.clear();
    _subscriptions.clear();
}

void TournamentsBackendController::Initialize() {
    // The first authentication runs even without an app controller; only the later ones depend on
    // its events.
    _tournamentsAuthManager->OnAuth(_appInfo.Quid());
    if (!_hostData->AppController) return;
    _subscriptions.push_back(
        _hostData->AppController->SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
            if (state != Native::QuillSessionState::started) return;
            _clock.ResetTimeStamp();
            _tournamentsAuthManager->OnAuth(_appInfo.Quid());
        }));
    _subscriptions.push_back(_hostData->AppController->AppStateChanged().Subscribe([this](Native::QuillAppState state) {
        if (state != Native::QuillAppState::foreground) return;
        // The reset comes first because RequestServerTime returns at once while a server time is
        // known.
        _clock.ResetTimeStamp();
        RequestServerTime();
    }));
}

void TournamentsBackendController::TrySendRequestToServer(RequestReason reason) {
    if (!_manager) return;
    std::string id;
    // With no saved tournament, a click carries the same empty id as the other reasons.
    if (reason == RequestReason::click) id = GetLastTournamentUuid(_data->SingleResponse()).value_or(std::string());
    _manager->SendRequestToServer(reason, id);
}

void TournamentsBackendController::RequestTournamentInfo(RequestReason reason, std::function<void(bool)> callback) {
    if (callback) {
        // Shared by both event handlers, so whichever event comes first ends the wait for both.
        // Any raise of OnResponseUpdated counts as true, including those from
        // PrepareNextTournament and FinishCurrentTournament.
        struct Pending {
            std::function<void(bool)> callback;
            Core::Subscription updated;
            Core::Subscription failed;
            void Answer(bool result) {
                if (!callback) return;
                // The callback is moved out before anything else: a nested raise then finds it
                // empty and it runs only once. The local copy also stays valid after the
                // subscriptions are dropped, and may itself start a new request.
                auto call = std::exchange(callback, {});
                updated.Reset();
                failed.Reset();
                call(result);
            }
        };
        auto pending = std::make_shared<Pending>();
        pending->callback = std::move(callback);
        // Subscribed before the send below, so an answer raised during that call is not missed.
        pending->updated =
            OnResponseUpdated.Subscribe([pending](const TournamentsResponseData&) { pending->Answer(true); });
        pending->failed = OnTournamentSingleUpdatedFailed.Subscribe([pending] { pending->Answer(false); });
    }
    TrySendRequestToServer(reason);
}

void TournamentsBackendController::OnTournamentAssetsLoaded(const TournamentsResponseData& response) {
    const auto* actual = GetActualTournamentResponse(response);
    if (!actual || !IsValid(*actual)) return;
    _requestScheduler->ScheduleNextSingleRequest(&response);
    // Session raises the stored answer with this flag false, so the refresh from the server starts
    // here. OnTournamentResponse sets it to true, which keeps an accepted answer from causing
    // another request.
    if (!response.IsUpdatedFromServer && _manager) _manager->SendRequestToServer(RequestReason::session, {});
}

void TournamentsBackendController::ClearTournamentFinishData() {
    auto& saved = _data->SingleResponse();
    // Without a result there is nothing to drop, and the file is not rewritten.
    if (!IsFinished(saved)) return;
    ClearFinish(saved);
    _data->SaveSingleResponseData();
}

void TournamentsBackendController::FinishCurrentTournament() {
    TournamentsResponseData empty = Empty();
    // Marked fresh although no server sent it. The saved answer stays in place, so
    // PrepareNextTournament can raise it afterwards.
    empty.IsUpdatedFromServer = true;
    OnResponseUpdated.Raise(empty);
}

void TournamentsBackendController::PrepareNextTournament() {
    OnResponseUpdated.Raise(_data->SingleResponse());
}

void TournamentsBackendController::ProceedResponse(const TournamentsResponseData& response) {
    // Raises the given answer as it is; it is neither merged into the saved one nor written.
    OnResponseUpdated.Raise(response);
}

void TournamentsBackendController::OnLevelCompleted(int score) {
    // Saved before the send, so the game is kept even when nobody is logged in. It then carries an
    // empty stored token, which the next log-in start replaces with the player's.
    _gamesProvider->SavePassedLevel(score, _data->UserTokenData().Value);
    if (_manager) _manager->SendRequestToServer(RequestReason::game, {});
}

void TournamentsBackendController::OnTimeStampReceived() {
    _gamesProvider->TryApplyServerTimestamp();
}

void TournamentsBackendController::CreateRequestManager(const std::string& token) {
    // A null pointer tells the validator that no answer has been saved yet. The raw data pointer
    // stays valid because _data is declared before _manager and so is destroyed after it.
    SingleResponseBuilder validator([data = _data.get()]() -> const TournamentsResponseData* {
        return data->HasSavedBackendSingleResponse() ? &data->SingleResponse() : nullptr;
    });
    _manager = std::make_unique<TournamentsRequestManager>(
        token, _clock, *_data, std::move(validator), _hostData->AppStateSender, _gamesProvider, *_backendController);
    _managerSubscriptions.push_back(_manager->OnResponseSuccess.Subscribe(
        [this](const TournamentsResponseData& response) { OnTournamentResponse(response); }));
    _managerSubscriptions.push_back(_manager->OnResponseRetry.Subscribe(
        [this](const TournamentsResponseData& saved) { _requestScheduler->ScheduleNextSingleRequest(&saved); }));
    _managerSubscriptions.push_back(
        _manager->OnResponseFail.Subscribe([this] { OnTournamentSingleUpdatedFailed.Raise(); }));
    // The token is stored before OnUserLogIn is raised, so handlers see the new user and the next
    // OnAuth with the same token becomes a session.
    _data->UserTokenData().Value = token;
    _data->SaveUserTokenData();
    OnUserLogIn.Raise(token);
}

void TournamentsBackendController::LogIn(const std::string& token) {
    CreateRequestManager(token);
    _manager->SendRequestToServer(RequestReason::session, {});
}

void TournamentsBackendController::Session(const std::string& token) {
    // On a new run the token is stored but no manager exists yet, so a resumed session raises
    // OnUserLogIn too. Later session starts reuse the manager.
    if (!_manager) CreateRequestManager(token);
    // Nothing saved yet (an older save's first start): the tournament of the
    // older save, if any, is asked for.
    if (!_data->HasSavedBackendSingleResponse()) {
        _manager->SendRequestToServer(RequestReason::upgrade, _tournamentIdToMigrate.value_or(std::string()));
        return;
    }
    auto& saved = _data->SingleResponse();
    const auto uuid = GetLastTournamentUuid(saved);
    // An upgrade waits while a request is in flight, since the handler below would take that
    // request's answer for the upgrade's. For example, with the flag set, "t-7" saved and no
    // request active, "upgrade" goes out with "t-7"; otherwise the saved answer is raised.
    if (_commonPersistentDataWrapper && _commonPersistentDataWrapper->Data().ShouldUpgradeEvent && uuid &&
        !uuid->empty() && !_manager->HasActiveRequest()) {
        // Kept apart from the manager's other subscriptions because it ends after one accepted
        // answer. If the upgrade fails, the flag stays set and a later session can try again.
        _upgradeSubscription = _manager->OnResponseSuccess.Subscribe([this](const TournamentsResponseData&) {
            _upgradeSubscription.Reset();
            _commonPersistentDataWrapper->Data().ShouldUpgradeEvent = false;
            (void)_commonPersistentDataWrapper->Write();
        });
        _manager->SendRequestToServer(RequestReason::upgrade, *uuid);
        return;
    }
    saved.IsUpdatedFromServer = false;
    OnResponseUpdated.Raise(saved);
}

// The order matters: sending stops and the manager goes first, the saved tournament's id is read
// before the data is cleared, and OnUserLogOut comes last, when IsLoggedIn is already false.
void TournamentsBackendController::LogOut() {
    FinishMigration();
    _requestScheduler->TryStopScheduledRequest();
    if (_manager) {
        _manager->CancelActiveRequest();
        _manager->ResetAllActions();
        _upgradeSubscription.Reset();
        _managerSubscriptions.clear();
        _manager.reset();
    }
    if (const auto uuid = GetLastTournamentUuid(_data->SingleResponse()); uuid && !uuid->empty()) {
        auto progress = TournamentsEventProgressDataWrapper::Create(*_hostData->LocalStorage);
        // Progress is deleted only if it belongs to the saved tournament: with "t-7" saved,
        // progress for "t-8" stays.
        if (progress->Data().TournamentId == *uuid) progress->Delete();
    }
    _data->Clear();
    OnUserLogOut.Raise();
}

void TournamentsBackendController::FinishMigration() {
    // Runs at log-out and at each accepted answer, but only the first call with an id does any
    // work. Until then a failed upgrade leaves the id available for the next session.
    if (!_tournamentIdToMigrate) return;
    _apiMigration->FinishMigration();
    _tournamentIdToMigrate.reset();
}

void TournamentsBackendController::SendSavedGameResultsForPreviousUsers(const std::string& token) {
    auto perUser = _gamesProvider->GetGameResultsToSendPerUser();
    if (!perUser) return;
    for (const auto& [userToken, games] : *perUser) {
        // On a change from "a" to "b" this runs before the log-out: games of "a" go out under "a",
        // while those of "b" are skipped here.
        if (userToken == token || games.GameResults.empty()) continue;
        SimpleRequestManager(userToken, _gamesProvider, *_backendController).SendGamesRequestToServer(games);
    }
}

void TournamentsBackendController::OnTournamentResponse(const TournamentsResponseData& response) {
    FinishMigration();
    auto& saved = _data->SingleResponse();
    if (const auto* result = TournamentResult(response)) {
        // A withdrawal is stored whatever tournament is saved. Any other result must match the
        // saved one: with "t-7" saved, a result for "t-8" changes and raises nothing.
        if (IsForceKill(response)) {
            SetTournamentResult(saved, *result);
        } else {
            const auto* current = Tournament(saved);
            if (!current || current->Uuid != result->Uuid) return;
            auto merged = *result;
            // The saved tournament's info and games left replace whatever the result carries, so
            // with 2 games left before the result, the stored result also says 2.
            merged.InfoOptionalField = current->InfoOptionalField;
            merged.GamesLeft = current->GamesLeft;
            SetTournamentResult(saved, std::move(merged));
        }
        // Removing the closed tournament before the next check lets one answer both end "t-7" and
        // start "t-8"; otherwise the differing ids would reject the new one.
        SetTournament(saved, std::nullopt);
    }
    if (const auto* tournament = Tournament(response)) {
        const auto* current = Tournament(saved);
        // This return is reached only when the answer held no result, so the saved answer is not
        // left half changed.
        if (current && current->Uuid != tournament->Uuid) return;
        auto next = *tournament;
        // An answer may omit the info; the saved tournament's info is then carried over instead of
        // being lost.
        if (current && !Info(next)) next.InfoOptionalField = current->InfoOptionalField;
        SetTournament(saved, std::move(next));
    }
    // An answer with neither a result nor a tournament also gets here: the saved content stays,
    // but it is marked fresh, written and raised.
    saved.IsUpdatedFromServer = true;
    _data->SaveSingleResponseData();
    OnResponseUpdated.Raise(saved);
}

void TournamentsBackendController::RequestServerTime() {
    if (_clock.HasServerTimeStamp()) return;
    // A request in flight can bring the server time through the main sender, so no separate one is
    // made.
    if (!_manager || _manager->HasActiveRequest()) return;
    HeadersInfo info;
    info.reason = RequestReason::empty;
    info.authToken = _data->UserTokenData().Value;
    (void)_backendTimestampController->RequestGet(info);
}

}  // namespace Quillfern::Tournaments
