#pragma once
// TournamentsEventController: owns the current tournament. It follows the
// user the back end logs in and out, turns every answer the back end
// raises into a change of the current TournamentEvent (create, update,
// finish, clear), makes sure the tournament's bundle is there first, arms
// the state timer and passes the host's games on as pending score.
//
// An answer of the back end:
// - is ignored while the finish popup shows;
// - with a result: a withdrawal ("not.found") ends the tournament; the
//   current tournament's result is applied (after the bundle gate), then a
//   silent or still calibrating tournament, or one with nothing to see, ends
//   at once, else the UI controller shows the finish popup;
// - without a usable tournament clears the current one, and asks for a
//   "session" when it was replayed;
// - otherwise updates the current tournament (the same uuid only), or
//   downloads the bundle and builds the tournament from the newest answer.
// The bundle gate runs a step at once for a tournament that has not started
// or when the bundle is installed; else the tournament's state is locked
// while the bundle loads (a failed load keeps it locked). An applied update
// arms the state timer, asks for the calibration popup, pre-loads the medal
// art and tells the back end the assets are loaded. The closed finish popup
// ends the tournament: the back end raises an empty answer and, unless the
// banner shows, the bundle is dropped and the saved answer raised again (the
// next tournament). Log-out clears the tournament, tells the root and drops
// all bundle data.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/tournaments/event/event_state_controller.h"
#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class TimeStampController;
class TournamentsBackendController;
class TournamentsInitializationData;

class TournamentsEventController {
public:
    struct Services {
        TournamentsBackendController* Backend = nullptr;
        TimeStampController* Clock = nullptr;
        ITournamentsEventResources* ResourcesLoader = nullptr;
        ITournamentsEventUi* Ui = nullptr;
        ITournamentsEventAwards* Awards = nullptr;
    };
    // `context` is handed to every tournament built (its clock is the
    // services' clock). Every service outlives this object.
    TournamentsEventController(Services services, std::shared_ptr<TournamentsInitializationData> data,
                               TournamentEventContext context);
    ~TournamentsEventController();
    TournamentsEventController(const TournamentsEventController&) = delete;
    TournamentsEventController& operator=(const TournamentsEventController&) = delete;

    // Keeps both callbacks and follows the back end's log-in and log-out.
    void Initialize(std::function<void()> tournamentUpdated, std::function<void()> userChanged);

    [[nodiscard]] const std::shared_ptr<TournamentEvent>& CurrentTournament() const { return _currentTournament; }
    // A current tournament that is not silent.
    [[nodiscard]] bool HasTournament() const;
    // ... and Active.
    [[nodiscard]] bool HasActiveAndVisibleTournament() const;
    [[nodiscard]] bool IsBannerActive() const { return _isBannerActive; }
    void IsBannerActive(bool active) { _isBannerActive = active; }
    [[nodiscard]] const std::string& CurrentUser() const { return _currentUser; }

    // Attaches or detaches OnResponseUpdated to the back end's answers.
    void SubscribeBackend(bool subscribe);
    void OnResponseUpdated(const TournamentsResponseData& response);
    // The finish popup shows: medals and avatars claimed once, later
    // answers held back until it closes, the stored result dropped.
    void OnEventEndedPopUpShown();
    // The finish popups closed: the tournament ends.
    void OnFinishPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament);
    void OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament);
    void OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>& tournament);
    void FinishEventAndClearFinishData();
    // Drops the installed bundle and asks for the next tournament.
    void UnloadResources();

private:
    void LogIn(const std::string& token);
    void LogOut();
    void ClearCurrentTournament();
    void CreateCurrentTournament(const std::string& resourceName);
    void UpdateCurrentTournament(const TournamentsResponseData& response);
    // Handles an answer with a result; false when it is not this one's.
    bool TryFinishOrForceEnd(const TournamentsResponseData& response);
    void PassBundleGate(const std::shared_ptr<TournamentEvent>& tournament, bool checkStart,
                        std::function<void()> then);
    void FinishEvent();
    void TournamentUpdatedCallback() const;

    Services _services;
    std::shared_ptr<TournamentsInitializationData> _data;
    TournamentEventContext _context;
    EventStateController _stateController;
    std::string _currentUser;
    std::optional<TournamentsResponseData> _lastResponse;
    bool _isBannerActive = false;
    std::shared_ptr<TournamentEvent> _currentTournament;
    std::function<void()> _tournamentUpdatedCallback;
    std::function<void()> _userChangedCallback;
    // Late bundle callbacks after this object is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Ended first, before what their handlers use.
    Core::Subscription _tournamentSubscription;
    Core::Subscription _responseSubscription;
    Core::Subscription _timestampSubscription;
    Core::Subscription _levelSubscription;
    std::vector<Core::Subscription> _backendSubscriptions;
};

}  // namespace Quillfern::Tournaments
