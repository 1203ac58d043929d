#pragma once
// TournamentsBackendController: the module's traffic with the tournament
// service. It logs the player's token in and out, keeps one request
// manager for the logged-in user, folds accepted answers into the saved
// answer and raises it as OnResponseUpdated, sends other users' saved
// games under their own tokens, schedules the next request and asks for
// the server time when the app returns to the foreground. Main thread only.
//
// It owns the two senders ("/2.0" and "/timestamp"). A session start resets
// the clock and authenticates again; a return to the foreground resets the
// clock, then asks "/timestamp" unless a server time is known, nobody is
// logged in or a request is in flight.
// - Log-in (a new or different token): a request manager for it, the token
//   stored, OnUserLogIn, then a "session" request.
// - Session (the stored token): while no copy of "tournaments_response"
//   exists, an "upgrade" request with the older save's tournament id
//   ("session" without one); else an "upgrade" with the saved tournament's id
//   while "persistent_data"'s ShouldUpgradeEvent is set (cleared only when an
//   answer to it is accepted); otherwise the saved answer is raised again as
//   not fresh.
// - Log-out: the older save's tournament id is forgotten, the scheduled
//   request stopped, the request in flight aborted, the saved tournament's
//   "events_progress" and the three request files deleted, OnUserLogOut.
// - An accepted answer is merged into the saved answer (a result must close
//   the saved tournament unless it is a withdrawal; a running tournament must
//   be the saved one or the first), written and raised; the answer check is
//   SingleResponseBuilder (first-answer rule while "tournaments_response"
//   does not exist).
// Every start with a player id first gives token-less saved games that id and
// sends other tokens' ready games under their own tokens. Files are written
// with the storage's synchronous write.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/tournaments/backend/headers_info.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class AppInfoProvider;
class BackendControllerBase;
class CommonPersistentDataWrapper;
class SavedGamesProvider;
class TimeStampController;
class TournamentsApiMigration;
class TournamentsAuthManager;
class TournamentsInitializationData;
class TournamentsManagerData;
class TournamentsRequestManager;
class TournamentsRequestScheduler;

class TournamentsBackendController {
public:
    // Builds and wires everything; sends nothing. The clock, the app info
    // and the host data outlive this object.
    TournamentsBackendController(TimeStampController& clock, const AppInfoProvider& appInfo,
                                 std::shared_ptr<TournamentsInitializationData> data,
                                 std::shared_ptr<CommonPersistentDataWrapper> persistentData);
    ~TournamentsBackendController();
    TournamentsBackendController(const TournamentsBackendController&) = delete;
    TournamentsBackendController& operator=(const TournamentsBackendController&) = delete;

    // Logs the app's player id in (or resumes its session), then follows the
    // app's session starts and returns to the foreground.
    void Initialize();
    // Nothing while nobody is logged in; "click" carries the saved
    // tournament's id.
    void TrySendRequestToServer(RequestReason reason);
    // As TrySendRequestToServer; `callback` gets true at the next
    // OnResponseUpdated or false at the next OnTournamentSingleUpdatedFailed,
    // whichever comes first, even when nothing was sent now.
    void RequestTournamentInfo(RequestReason reason, std::function<void(bool)> callback = {});
    // The current tournament's assets are ready: schedules the next request
    // from `response`, and asks for a "session" when it was not fresh.
    void OnTournamentAssetsLoaded(const TournamentsResponseData& response);
    // Drops the saved answer's result and writes the file.
    void ClearTournamentFinishData();
    // Raises an empty, fresh answer; the saved one is not touched.
    void FinishCurrentTournament();
    // Raises the saved answer again.
    void PrepareNextTournament();
    void ProceedResponse(const TournamentsResponseData& response);
    // The host's finished game: saved for the stored token, then sent with
    // reason "game" when a user is logged in.
    void OnLevelCompleted(int score);
    void OnTimeStampReceived();

    [[nodiscard]] bool IsLoggedIn() const { return _manager != nullptr; }
    [[nodiscard]] TournamentsManagerData& ManagerData() { return *_data; }
    [[nodiscard]] const std::shared_ptr<SavedGamesProvider>& GamesProvider() const { return _gamesProvider; }
    // The id of an older save's tournament, until the migration finishes.
    [[nodiscard]] const std::optional<std::string>& TournamentIdToMigrate() const { return _tournamentIdToMigrate; }

    Core::Event<const TournamentsResponseData&> OnResponseUpdated;
    Core::Event<> OnTournamentSingleUpdatedFailed;
    Core::Event<const std::string&> OnUserLogIn;
    Core::Event<> OnUserLogOut;

private:
    void CreateRequestManager(const std::string& token);
    void LogIn(const std::string& token);
    void Session(const std::string& token);
    void LogOut();
    void FinishMigration();
    void SendSavedGameResultsForPreviousUsers(const std::string& token);
    void OnTournamentResponse(const TournamentsResponseData& response);
    void RequestServerTime();

    TimeStampController& _clock;
    const AppInfoProvider& _appInfo;
    std::shared_ptr<TournamentsInitializationData> _hostData;
    std::shared_ptr<CommonPersistentDataWrapper> _commonPersistentDataWrapper;
    std::unique_ptr<TournamentsApiMigration> _apiMigration;
    std::unique_ptr<TournamentsManagerData> _data;
    std::unique_ptr<TournamentsAuthManager> _tournamentsAuthManager;
    std::unique_ptr<TournamentsRequestScheduler> _requestScheduler;
    std::unique_ptr<BackendControllerBase> _backendController;
    std::unique_ptr<BackendControllerBase> _backendTimestampController;
    std::shared_ptr<SavedGamesProvider> _gamesProvider;
    std::optional<std::string> _tournamentIdToMigrate;
    std::unique_ptr<TournamentsRequestManager> _manager;
    // Subscriptions end first, before what their handlers use.
    std::vector<Core::Subscription> _subscriptions;
    std::vector<Core::Subscription> _managerSubscriptions;
    Core::Subscription _upgradeSubscription;
};

}  // namespace Quillfern::Tournaments
