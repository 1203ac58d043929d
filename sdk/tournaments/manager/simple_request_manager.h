#pragma once
// SimpleRequestManager: sends one user's saved games with reason "game"
// under that user's token. Its answer is not read: the games leave flight
// and, on success, the queue; nothing is retried.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/event.h"
#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class BackendControllerBase;
class SavedGamesProvider;

class SimpleRequestManager {
public:
    SimpleRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> gamesProvider,
                         BackendControllerBase& backendController);
    virtual ~SimpleRequestManager() = default;
    SimpleRequestManager(const SimpleRequestManager&) = delete;
    SimpleRequestManager& operator=(const SimpleRequestManager&) = delete;

    // Time zone and score group "unchanged" (-100), the games, reason
    // "game", no state, tournament or last error. The request may outlive
    // this object.
    void SendGamesRequestToServer(const TournamentsSavedGameResultsData& games);
    // Marks the games as in flight and appends their game records in order.
    void AddGamesToRequest(const TournamentsSavedGameResultsData& games, TournamentsRequestData& request);

    const std::string Token;
    Core::Event<const TournamentsResponseData&> OnResponseSuccess;

protected:
    std::shared_ptr<SavedGamesProvider> GamesProvider;
    BackendControllerBase& BackendController;
};

}  // namespace Quillfern::Tournaments
