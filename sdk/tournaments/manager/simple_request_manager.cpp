/*
 * Sends a batch of saved games in one request under a fixed token, marks them as in flight
 * beforehand and settles them when the answer comes. The shared games provider holds that state.
 */
#include "sdk/tournaments/manager/simple_request_manager.h"

#include <utility>

#include "sdk/tournaments/backend/backend_controller_base.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

namespace Quillfern::Tournaments {

SimpleRequestManager::SimpleRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> gamesProvider,
                                           BackendControllerBase& backendController)
    : Token(std::move(token)), GamesProvider(std::move(gamesProvider)), BackendController(backendController) {}

void SimpleRequestManager::SendGamesRequestToServer(const TournamentsSavedGameResultsData& games) {
    TournamentsRequestData request;
    request.TimeZone = Constants::DefaultIntValue;
    request.ScoreGroup = Constants::DefaultIntValue;
    AddGamesToRequest(games, request);
    HeadersInfo info;
    info.reason = RequestReason::game;
    info.authToken = Token;
    // The handler captures a copy of the games and a weak provider, not this object, so the
    // manager can be a temporary. If the provider is gone when the answer comes, nothing is
    // settled.
    BackendController.Request(
        info, request,
        [provider = std::weak_ptr<SavedGamesProvider>(GamesProvider), games](
            bool success, const std::optional<BackendControllerBase::Body>&, const std::optional<HeadersMap>&) {
            if (auto games_provider = provider.lock()) games_provider->RemoveFromPending(success, games);
        });
}

void SimpleRequestManager::AddGamesToRequest(const TournamentsSavedGameResultsData& games,
                                             TournamentsRequestData& request) {
    // Marking happens before the request goes out, so RemoveFromPending finds these games already
    // in flight.
    GamesProvider->AppToPending(games);
    for (const auto& game : games.GameResults) request.Games.push_back(game.Result.GameInfo);
}

}  // namespace Quillfern::Tournaments
