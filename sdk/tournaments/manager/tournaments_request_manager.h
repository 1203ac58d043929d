#pragma once
// TournamentsRequestManager: the logged-in user's requests. One request is
// in flight at a time; a request asked for meanwhile is dropped. Accepted
// answers update the echoed request state and are raised as
// OnResponseSuccess; failures and rejected answers go through the retry
// plan.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/event.h"
#include "sdk/tournaments/backend/headers_info.h"
#include "sdk/tournaments/backend/request_headers_builder.h"
#include "sdk/tournaments/backend/single_response_builder.h"
#include "sdk/tournaments/manager/simple_request_manager.h"
#include "sdk/tournaments/scheduling/backend_error_response_controller.h"

namespace Quillfern::Tournaments {

class ITournamentsAppStateSender;
class TimeStampController;
class TournamentsManagerData;

class TournamentsRequestManager final : public SimpleRequestManager {
public:
    TournamentsRequestManager(std::string token, TimeStampController& clock, TournamentsManagerData& data,
                              SingleResponseBuilder validator, std::shared_ptr<ITournamentsAppStateSender> appState,
                              std::shared_ptr<SavedGamesProvider> gamesProvider,
                              BackendControllerBase& backendController,
                              BackendErrorResponseController::DelayDraw draw = {});
    ~TournamentsRequestManager() override;

    // Nothing while a request is in flight. `tournamentId` goes with
    // "click" and "upgrade" only; an upgrade without one is sent as
    // "session".
    void SendRequestToServer(RequestReason reason, const std::string& tournamentId);
    // Time zone (whole hours towards zero, clamped to -12..12) and score group,
    // each -100 when it equals the stored one (or the group is below 1); no games.
    [[nodiscard]] TournamentsRequestData CreateRequestWithGeneralData();
    // This token's games ready to send, or none.
    [[nodiscard]] std::optional<TournamentsSavedGameResultsData> GetUserGamesByToken(const std::string& token);
    // Stores the sent time zone and score group (unless -100) and the
    // answer's "X-Quill-State" (empty without one), then writes the file.
    void UpdateLastRequestData(const TournamentsRequestData& request, const std::optional<HeadersMap>& headers);
    // Aborts the request in flight; its answer never comes.
    void CancelActiveRequest();
    // Drops every subscriber of the three notices.
    void ResetAllActions();

    [[nodiscard]] bool HasActiveRequest() const { return _activeRequestId > 0; }
    [[nodiscard]] const std::string& GetUserToken() const { return Token; }
    [[nodiscard]] const BackendErrorResponseController& ErrorResponseController() const {
        return _errorResponseController;
    }

    // The saved answer, after a failure's retry plan or a rejected answer.
    Core::Event<const TournamentsResponseData&> OnResponseRetry;
    Core::Event<> OnResponseFail;

private:
    void OnResponse(RequestReason reason, const TournamentsRequestData& request,
                    const TournamentsSavedGameResultsData& games, bool success,
                    const std::optional<std::vector<std::uint8_t>>& body, const std::optional<HeadersMap>& headers);

    BackendErrorResponseController _errorResponseController;
    SingleResponseBuilder _validator;
    TournamentsManagerData& _data;
    std::shared_ptr<ITournamentsAppStateSender> _appStateSender;
    std::int64_t _activeRequestId = 0;
    // Answers that come after this manager is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
