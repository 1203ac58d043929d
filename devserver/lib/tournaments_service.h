#pragma once
// The tournament service on the stand-in server, mounted under its own host
// folder (default "/tournaments"):
//   - "/2.0" (POST): takes the request record (container 22, root class 23:
//     time zone, score group, the finished games), adds each game to the
//     player's row of the current tournament (total score, best score, their
//     times; one calibration game less), and answers the answer record
//     (container 9: the current tournament and the result of an ended one)
//     with "X-Quill-Time", "X-Quill-Update-Time" and "X-Quill-State". A body
//     that is not a request record is answered 400.
//   - "/timestamp" (GET): "X-Quill-Time" only, an empty body.
// Both records are the client's own (sdk/tournaments/wire), written and read
// by the same serializer. Faults are the server's own (SetFault on
// PostPath() or TimestampPath(): a 5xx status, a damaged body, a delay).
//
//   TournamentsService tournaments(server);
//   tournaments.SetTournament(tournament);
//   ... POST tournaments.Host() + "/2.0" ...

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Harrowdeck::DevServer {

// The service speaks the client's own records: one definition of each, with
// its byte layout declared once (sdk/tournaments/wire).
using TournamentsServiceTrophy = Quillfern::Tournaments::TournamentsResponseTournamentTrophyData;
using TournamentsServiceAvatar = Quillfern::Tournaments::TournamentsResponseAvatarData;
using TournamentsServiceInfo = Quillfern::Tournaments::TournamentsResponseTournamentInfoData;
using TournamentsServiceRow = Quillfern::Tournaments::TournamentsResponseTournamentLeaderboardData;
using TournamentsServiceAchievement = Quillfern::Tournaments::TournamentsResponseTournamentAchievementData;
using TournamentsServiceAchievedAvatar = Quillfern::Tournaments::TournamentsResponseAchievementAvatarData;
// InfoOptionalField holds zero or one info record.
using TournamentsServiceTournament = Quillfern::Tournaments::TournamentsResponseTournamentData;
using TournamentsServiceGame = Quillfern::Tournaments::TournamentsRequestGameData;
// A decoded request body.
using TournamentsServiceRequest = Quillfern::Tournaments::TournamentsRequestData;

class TournamentsService {
public:
    static constexpr const char* PostRoute = "/2.0";
    static constexpr const char* TimestampRoute = "/timestamp";

    explicit TournamentsService(Server& server, std::string hostPath = "/tournaments");

    // The base link the client appends "/2.0" and "/timestamp" to.
    [[nodiscard]] std::string Host() const { return _server.BaseUrl() + _hostPath; }
    [[nodiscard]] std::string PostPath() const { return _hostPath + PostRoute; }
    [[nodiscard]] std::string TimestampPath() const { return _hostPath + TimestampRoute; }

    // The tournament the player is in (nullopt: none) and the result of an
    // ended one (nullopt: none).
    void SetTournament(std::optional<TournamentsServiceTournament> tournament);
    void SetResult(std::optional<TournamentsServiceTournament> result);
    [[nodiscard]] std::optional<TournamentsServiceTournament> Tournament() const;
    // "X-Quill-Time" and "X-Quill-Update-Time" values (nullopt: no header);
    // any text, to test parsing. Until SetServerTime, "X-Quill-Time" is the
    // machine's clock in unix seconds.
    void SetServerTime(std::optional<std::string> serverTime);
    void SetUpdateTime(std::optional<std::string> updateTime);
    // Headers added to every answer of both routes (to test parsing).
    void SetExtraHeaders(std::vector<std::pair<std::string, std::string>> headers);
    // The service's own failure: the next `times` answers of "/2.0" (-1:
    // all; status 0 clears) carry this status and a text body, with the
    // time headers but no state and no record. The server's status faults
    // answer without any of the service's headers.
    void SetFailure(int status, int times = -1);
    // The "X-Quill-State" of every answer of "/2.0" (empty: no header).
    void SetState(std::string state);
    // The request bodies decoded so far, oldest first.
    [[nodiscard]] std::vector<TournamentsServiceRequest> ReceivedRequests() const;

    // Reads "tournaments.json" of a fixtures folder (the tournament, the
    // times, the state); returns the number of tournaments (0 or 1), or -1
    // with a message naming the file when it cannot be used.
    int LoadFixtures(const std::string& dir, std::string& error);

    // Container 9 with the tournament and the result (each may be absent).
    static std::string EncodeAnswer(const std::optional<TournamentsServiceTournament>& tournament,
                                    const std::optional<TournamentsServiceTournament>& result);
    // Container 22 written as the client writes it; for tests and tools.
    static std::string EncodeRequest(const TournamentsServiceRequest& request);
    // nullopt unless the body is a complete container 22.
    static std::optional<TournamentsServiceRequest> DecodeRequest(const std::string& body);

private:
    struct State {
        mutable std::mutex mutex;
        std::optional<TournamentsServiceTournament> tournament;
        std::optional<TournamentsServiceTournament> result;
        bool useClock = true;
        std::optional<std::string> serverTime;
        std::optional<std::string> updateTime;
        std::string state;
        std::vector<std::pair<std::string, std::string>> extraHeaders;
        std::vector<TournamentsServiceRequest> received;
        int failureStatus = 0;
        int failureTimes = 0;
    };
    static Reply Post(State& state, const RecordedRequest& request);

    Server& _server;
    std::string _hostPath;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
