/*
 * Builds a request from the stored state and the token's ready games, hands it to the backend
 * controller and sorts the answer in OnResponse. The request id doubles as the in-flight mark: it
 * is set from the controller's return value and zeroed by the answer or a cancel. The request and
 * its games are copied into the answer callback, so what is stored and released afterwards matches
 * what was sent.
 */
#include "sdk/tournaments/manager/tournaments_request_manager.h"

#include <algorithm>
#include <utility>

#include "sdk/tournaments/backend/backend_controller_base.h"
#include "sdk/tournaments/backend/optimize.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/manager/tournaments_manager_data.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

namespace Quillfern::Tournaments {

TournamentsRequestManager::TournamentsRequestManager(std::string token, TimeStampController& clock,
                                                     TournamentsManagerData& data, SingleResponseBuilder validator,
                                                     std::shared_ptr<ITournamentsAppStateSender> appState,
                                                     std::shared_ptr<SavedGamesProvider> gamesProvider,
                                                     BackendControllerBase& backendController,
                                                     BackendErrorResponseController::DelayDraw draw)
    : SimpleRequestManager(std::move(token), std::move(gamesProvider), backendController),
      _errorResponseController(clock, std::move(draw)),
      _validator(std::move(validator)),
      _data(data),
      _appStateSender(std::move(appState)) {}

TournamentsRequestManager::~TournamentsRequestManager() {
    *_alive = false;
}

void TournamentsRequestManager::SendRequestToServer(RequestReason reason, const std::string& tournamentId) {
    if (HasActiveRequest()) return;
    TournamentsRequestData request = CreateRequestWithGeneralData();
    TournamentsSavedGameResultsData games;
    // Games are optional: without any the request still goes out, and the empty set is what is
    // later released.
    if (auto ready = GetUserGamesByToken(Token)) {
        games = std::move(*ready);
        AddGamesToRequest(games, request);
    }
    HeadersInfo info;
    info.reason = reason;
    if (reason == RequestReason::click) {
        info.tournamentId = tournamentId;
    } else if (reason == RequestReason::upgrade) {
        if (tournamentId.empty()) {
            info.reason = RequestReason::session;
        } else {
            info.tournamentId = tournamentId;
        }
    }
    info.authToken = Token;
    info.lastState = _data.LastRequestData().ServerState;
    info.lastErrorCode = _errorResponseController.LastErrorCode();
    info.lastErrorMessage = _errorResponseController.LastErrorMessage().value_or(std::string());

    // The callback keeps info.reason, not the argument, so an upgrade that was turned into a
    // session is also handled as a session when it fails.
    _activeRequestId = BackendController.Request(
        info, request,
        [this, alive = std::weak_ptr<bool>(_alive), provider = std::weak_ptr<SavedGamesProvider>(GamesProvider),
         sentReason = info.reason, request, games](bool success, const std::optional<BackendControllerBase::Body>& body,
                                                   const std::optional<HeadersMap>& headers) {
            // The games are released even when the manager is gone, since OnResponse, which does
            // it otherwise, can no longer run. The provider is held weakly because it may be gone
            // too.
            if (alive.expired()) {
                if (auto gamesProvider = provider.lock()) gamesProvider->RemoveFromPending(success, games);
                return;
            }
            OnResponse(sentReason, request, games, success, body, headers);
        });
}

TournamentsRequestData TournamentsRequestManager::CreateRequestWithGeneralData() {
    const auto& stored = _data.LastRequestData();
    TournamentsRequestData request;
    // Whole hours of the offset, towards zero.
    const auto hours =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(Optimize::GetTimeZoneOffset() / 3600, -12, 12));
    // An offset of 19800 seconds gives 5 hours. If 5 is already stored, the default value is sent
    // instead, which UpdateLastRequestData later reads as "not sent".
    request.TimeZone = hours == stored.TimeZone ? Constants::DefaultIntValue : hours;
    // Without a sender the group is 0, which is below 1 and so goes out as the default value.
    const int group = _appStateSender ? _appStateSender->ScoreGroup() : 0;
    request.ScoreGroup = group < 1 || group == stored.ScoreGroup ? Constants::DefaultIntValue : group;
    return request;
}

std::optional<TournamentsSavedGameResultsData> TournamentsRequestManager::GetUserGamesByToken(
    const std::string& token) {
    auto perUser = GamesProvider->GetGameResultsToSendPerUser();
    if (!perUser) return std::nullopt;
    const auto it = perUser->find(token);
    if (it == perUser->end() || it->second.GameResults.empty()) return std::nullopt;
    return std::move(it->second);
}

void TournamentsRequestManager::UpdateLastRequestData(const TournamentsRequestData& request,
                                                      const std::optional<HeadersMap>& headers) {
    auto& stored = _data.LastRequestData();
    // The default value must not reach the stored record: with 5 stored and an unchanged zone, the
    // request carries the default and 5 has to stay for the next comparison.
    if (request.TimeZone != Constants::DefaultIntValue) stored.TimeZone = request.TimeZone;
    if (request.ScoreGroup != Constants::DefaultIntValue) stored.ScoreGroup = request.ScoreGroup;
    std::string state;
    // A missing header replaces the previous state with an empty one; the old state is not kept.
    if (!RequestHeadersBuilder::RetrieveStringHeader(headers, std::string(Constants::StateHeader), state)) {
        state.clear();
    }
    stored.ServerState = std::move(state);
    _data.SaveLastRequestData();
}

void TournamentsRequestManager::CancelActiveRequest() {
    if (_activeRequestId > 0) BackendController.Abort(_activeRequestId);
    _activeRequestId = 0;
}

void TournamentsRequestManager::ResetAllActions() {
    OnResponseSuccess.Clear();
    OnResponseRetry.Clear();
    OnResponseFail.Clear();
}

void TournamentsRequestManager::OnResponse(RequestReason reason, const TournamentsRequestData& request,
                                           const TournamentsSavedGameResultsData& games, bool success,
                                           const std::optional<std::vector<std::uint8_t>>& body,
                                           const std::optional<HeadersMap>& headers) {
    // Cleared before any notice is raised, because a subscriber that sends the next request from
    // its handler would otherwise have it dropped as a second one in flight.
    _activeRequestId = 0;
    GamesProvider->RemoveFromPending(success, games);
    // The error controller may run this later, so it checks that the manager still lives. It
    // raises the saved answer, not the one just received.
    const auto retry = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) OnResponseRetry.Raise(_data.SingleResponse());
    };
    if (!success) {
        OnResponseFail.Raise();
        // A failure of any reason but empty starts the count of retries anew before it is
        // registered; a failed empty request goes on with the current count.
        if (reason != RequestReason::empty) _errorResponseController.ResetRetries();
        _errorResponseController.RegisterFail(body.value_or(std::vector<std::uint8_t>{}), headers ? &*headers : nullptr,
                                              retry);
        return;
    }
    // Registered before the body is checked: an answer that arrives but is rejected counts as a
    // success for the error controller, and the retry notice is raised at once instead of after a
    // delay.
    _errorResponseController.RegisterSuccess();
    auto answer = _validator.BuildResponseData(body);
    if (!answer) {
        OnResponseFail.Raise();
        retry();
        return;
    }
    // Stored before the notice, so a request sent by a subscriber is already compared with the new
    // zone, group and state.
    UpdateLastRequestData(request, headers);
    OnResponseSuccess.Raise(*answer);
}

}  // namespace Quillfern::Tournaments
