/*
 * Plays the tournament service from one mutex-guarded state shared by the two route handlers and
 * the setters. A POST passes through the configured failure, the decoding of the body, the update
 * of the player's row and the recording of the request, and is then answered with the updated
 * tournament. The timestamp route sends only the time and extra headers. LoadFixtures reads a JSON
 * file into records and hands them to the same setters that tests call.
 */
#include "devserver/lib/tournaments_service.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "devserver/lib/client_records.h"
#include "sdk/persistence/serializer/generated_container.h"

namespace Harrowdeck::DevServer {

namespace {

using RequestContainer = Quillfern::Serializer::GeneratedContainer<TournamentsServiceRequest>;

// Adds the games to the player's row: total and best score with their times,
// one calibration game less per game.
void Apply(TournamentsServiceTournament& t, const std::vector<TournamentsServiceGame>& games) {
    auto row = std::find_if(t.Scores.begin(), t.Scores.end(), [](const auto& r) { return r.P; });
    // Without a player's row or without games nothing changes, GamesLeft included.
    if (row == t.Scores.end() || games.empty()) return;
    for (const auto& g : games) {
        row->Ts += g.Score;
        // The later time is kept, so games that arrive out of order never move it back.
        row->Tt = std::max(row->Tt, g.Time);
        // Only a higher score counts, so an equal one keeps the time of the earlier best. With Ts
        // 100 and Ms 60, games of 50 and 70 give Ts 220 and Ms 70, with Mt from the second game.
        if (g.Score > row->Ms) {
            row->Ms = g.Score;
            row->Mt = g.Time;
        }
    }
    // The cast keeps the subtraction signed, so one game left and three played gives -2, which is
    // then raised to 0.
    t.GamesLeft = std::max(0, t.GamesLeft - static_cast<std::int32_t>(games.size()));
}

// Takes references into the shared state, so the handlers call it with the mutex held. The extra
// headers go first and the time is appended, not replaced: an extra "X-Quill-Time" is listed
// beside the service's own.
Reply WithTime(bool useClock, const std::optional<std::string>& serverTime,
               const std::vector<std::pair<std::string, std::string>>& extraHeaders) {
    Reply reply;
    reply.Headers = extraHeaders;
    if (useClock) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        reply.Headers.emplace_back("X-Quill-Time",
                                   std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
    } else if (serverTime) {
        reply.Headers.emplace_back("X-Quill-Time", *serverTime);
    }
    return reply;
}

// The fixture file's field names are the records' own.
template <typename T>
Quillfern::Serializer::Array<T> Items(const nlohmann::json& j, const char* key, T (*read)(const nlohmann::json&)) {
    // A missing key gives an empty array, while a key with anything but an array, null included,
    // throws and fails the load.
    Quillfern::Serializer::Array<T> out;
    if (!j.contains(key)) return out;
    if (!j.at(key).is_array()) throw std::runtime_error(std::string(key) + " is not an array");
    for (const auto& item : j.at(key)) out.push_back(read(item));
    return out;
}

// value() uses the default only when the key is missing. A value of the wrong kind, such as a text
// for MaxPlace, throws, and LoadFixtures turns that into its error message.
TournamentsServiceTrophy TrophyOf(const nlohmann::json& j) {
    TournamentsServiceTrophy t;
    t.AwardResourceId = j.value("AwardResourceId", 0u);
    t.Type = j.value("Type", "");
    t.Medal = j.value("Medal", "");
    t.MaxPlace = j.value("MaxPlace", 0);
    return t;
}

TournamentsServiceAvatar AvatarOf(const nlohmann::json& j) {
    TournamentsServiceAvatar a;
    a.Id = j.value("Id", 0u);
    a.BoardType = j.value("BoardType", "");
    a.MaxPlace = j.value("MaxPlace", 0);
    a.MinScore = j.value("MinScore", 0);
    a.GiveType = j.value("GiveType", 0);
    return a;
}

TournamentsServiceRow RowOf(const nlohmann::json& j) {
    TournamentsServiceRow r;
    r.U = j.value("U", "");
    r.P = j.value("P", false);
    r.Ms = j.value("Ms", 0);
    // The type of the default decides the type that is read, so a plain 0 here would read the time
    // as an int.
    r.Mt = j.value("Mt", std::int64_t{0});
    r.Ts = j.value("Ts", 0);
    r.Tt = j.value("Tt", std::int64_t{0});
    r.AvatarId = j.value("AvatarId", 0u);
    return r;
}

TournamentsServiceTournament TournamentOf(const nlohmann::json& j) {
    TournamentsServiceTournament t;
    t.Uuid = j.value("Uuid", "");
    t.Status = j.value("Status", "");
    t.GamesLeft = j.value("GamesLeft", 0);
    t.TimeZone = j.value("TimeZone", 0);
    t.ScoreGroup = j.value("ScoreGroup", 0);
    // Without "Info" the field stays empty, while an empty "Info" object gives one record full of
    // defaults.
    if (j.contains("Info")) {
        const auto& i = j.at("Info");
        TournamentsServiceInfo info;
        info.Name = i.value("Name", "");
        info.Vexa = i.value("Vexa", "");
        info.IsSilent = i.value("IsSilent", false);
        info.StartTime = i.value("StartTime", std::int64_t{0});
        info.EndTime = i.value("EndTime", std::int64_t{0});
        info.HasMaxScore = i.value("HasMaxScore", false);
        info.HasTotalScore = i.value("HasTotalScore", false);
        info.Trophies = Items(i, "Trophies", &TrophyOf);
        info.Avatars = Items(i, "Avatars", &AvatarOf);
        t.InfoOptionalField = {std::move(info)};
    }
    t.Scores = Items(j, "Scores", &RowOf);
    return t;
}

}  // namespace

TournamentsService::TournamentsService(Server& server, std::string hostPath)
    : _server(server), _hostPath(std::move(hostPath)) {
    // Post is static and gets only the state, so the route does not depend on this object's
    // lifetime.
    _server.SetRoute("POST", PostPath(),
                     [state = _state](const RecordedRequest& request) { return Post(*state, request); });
    _server.SetRoute("GET", TimestampPath(), [state = _state](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        return WithTime(state->useClock, state->serverTime, state->extraHeaders);
    });
}

Reply TournamentsService::Post(State& state, const RecordedRequest& request) {
    // The lock is held until the answer is encoded, so concurrent posts are applied one after
    // another and each answer shows the totals right after its own games.
    std::lock_guard lock(state.mutex);
    Reply reply = WithTime(state.useClock, state.serverTime, state.extraHeaders);
    if (state.updateTime) reply.Headers.emplace_back("X-Quill-Update-Time", *state.updateTime);
    // A positive count runs down to 0, which ends the failure, and a negative one never changes.
    // After SetFailure(503, 2) two posts get 503 and the third is handled normally. The return
    // comes before decoding, so a failed post is neither applied nor recorded, and a client that
    // sends its games again has them counted once.
    if (state.failureStatus != 0 && state.failureTimes != 0) {
        if (state.failureTimes > 0) --state.failureTimes;
        reply.Status = state.failureStatus;
        reply.Body = "failure " + std::to_string(state.failureStatus);
        reply.ContentType = "text/plain";
        return reply;
    }
    auto decoded = DecodeRequest(request.Body);
    if (!decoded) {
        reply.Status = 400;
        reply.Body = "not a request record";
        return reply;
    }
    // The games must be applied before the request is moved into the received list, since the move
    // takes them out of decoded.
    if (state.tournament) Apply(*state.tournament, decoded->Games);
    state.received.push_back(std::move(*decoded));
    if (!state.state.empty()) reply.Headers.emplace_back("X-Quill-State", state.state);
    reply.Body = EncodeAnswer(state.tournament, state.result);
    return reply;
}

void TournamentsService::SetTournament(std::optional<TournamentsServiceTournament> tournament) {
    std::lock_guard lock(_state->mutex);
    _state->tournament = std::move(tournament);
}

void TournamentsService::SetResult(std::optional<TournamentsServiceTournament> result) {
    std::lock_guard lock(_state->mutex);
    _state->result = std::move(result);
}

// Returns a copy that includes the games posted so far. Changes to it reach the service only
// through SetTournament.
std::optional<TournamentsServiceTournament> TournamentsService::Tournament() const {
    std::lock_guard lock(_state->mutex);
    return _state->tournament;
}

void TournamentsService::SetServerTime(std::optional<std::string> serverTime) {
    std::lock_guard lock(_state->mutex);
    // No setter turns the clock back on, so nullopt here means no time header and not a return to
    // the machine's time.
    _state->useClock = false;
    _state->serverTime = std::move(serverTime);
}

void TournamentsService::SetUpdateTime(std::optional<std::string> updateTime) {
    std::lock_guard lock(_state->mutex);
    _state->updateTime = std::move(updateTime);
}

void TournamentsService::SetExtraHeaders(std::vector<std::pair<std::string, std::string>> headers) {
    std::lock_guard lock(_state->mutex);
    _state->extraHeaders = std::move(headers);
}

void TournamentsService::SetFailure(int status, int times) {
    std::lock_guard lock(_state->mutex);
    _state->failureStatus = status;
    _state->failureTimes = times;
}

void TournamentsService::SetState(std::string state) {
    std::lock_guard lock(_state->mutex);
    _state->state = std::move(state);
}

std::vector<TournamentsServiceRequest> TournamentsService::ReceivedRequests() const {
    std::lock_guard lock(_state->mutex);
    return _state->received;
}

// Post calls this while it holds the mutex, which is not recursive, so nothing in here may lock
// the state.
std::string TournamentsService::EncodeAnswer(const std::optional<TournamentsServiceTournament>& tournament,
                                             const std::optional<TournamentsServiceTournament>& result) {
    Quillfern::Tournaments::TournamentsResponseData answer;
    if (tournament) answer.TournamentOptionalField = {*tournament};
    if (result) answer.TournamentResultOptionalField = {*result};
    return WriteRecord(answer);
}

std::string TournamentsService::EncodeRequest(const TournamentsServiceRequest& request) {
    return WriteRecord(request);
}

std::optional<TournamentsServiceRequest> TournamentsService::DecodeRequest(const std::string& body) {
    // The frame must be container 22 with the request's own description: the
    // reader alone would take another record whose fields happen to fit.
    const auto& description = RequestContainer::DescriptionBytes();
    // The size is checked first because the tests after it read bytes 1 and 2 and the description
    // from byte 19 on. The id is stored low byte first, so container 22 is 0x16, 0x00. Body bytes
    // are cast to unsigned before the comparison, since a char may be signed and 0xC8 would then
    // read as -56.
    if (body.size() < 19 + description.size() ||
        static_cast<std::uint8_t>(body[1]) != (RequestContainer::ContainerId & 0xFF) ||
        static_cast<std::uint8_t>(body[2]) != (RequestContainer::ContainerId >> 8) ||
        !std::equal(description.begin(), description.end(), body.begin() + 19,
                    [](std::uint8_t d, char b) { return d == static_cast<std::uint8_t>(b); })) {
        return std::nullopt;
    }
    return ReadRecord<TournamentsServiceRequest>(body);
}

int TournamentsService::LoadFixtures(const std::string& dir, std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dir) / "tournaments.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Kept aside until the whole file has been read, so a file that throws leaves the current
    // tournament as it was. The times and the state are set as they are read.
    std::optional<TournamentsServiceTournament> tournament;
    try {
        const auto root = nlohmann::json::parse(text);
        if (root.contains("tournament")) tournament = TournamentOf(root.at("tournament"));
        // A missing "server_time" keeps the current time source, the clock at first, while a
        // missing "update_time" or "state" clears the earlier value.
        if (root.contains("server_time")) {
            SetServerTime(std::to_string(root.at("server_time").get<std::int64_t>()));
        }
        SetUpdateTime(root.contains("update_time")
                          ? std::optional(std::to_string(root.at("update_time").get<std::int64_t>()))
                          : std::nullopt);
        SetState(root.value("state", std::string()));
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return -1;
    }
    // A file without a "tournament" is valid: it returns 0 and removes the current tournament.
    const int count = tournament ? 1 : 0;
    SetTournament(std::move(tournament));
    return count;
}

}  // namespace Harrowdeck::DevServer
