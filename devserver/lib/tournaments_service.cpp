#include "devserver/lib/tournaments_service.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {

using namespace RecordEncoder;

namespace {

// The request's classes: 23 (time zone, score group, games of class 10) and
// 10 (time, score).
const std::string RequestDescription = Bytes({23, 3, 1, Int, 2, Int, 3, Array, 10, 10, 2, 1, Long, 2, Int});

// The answer's classes, root first, then depth first in field order.
const std::string AnswerDescription = Bytes({
    9,     2, 1,     Array, 5, 2,    Array, 5,  // answer
    5,     9, 1,     Text,  2, Text, 3,     Int,  4, Int,  5, Int,  6, Array, 14, 7,     Array, 15, 8,
    Array,                // tournament
    12,    9, Array, 25,  //
    14,    9, 1,     Text,  2, Text, 3,     Bool, 4, Long, 5, Long, 6, Bool,  7,  Array, 11,    8,  Array,  // info
    24,    9, Bool,                                                                                         //
    11,    4, 1,     UInt,  2, Text, 3,     Text, 4, Int,                                                   // trophy
    24,    5, 1,     UInt,  2, Text, 3,     Int,  4, Int,  5, Int,                                          // avatar
    15,    7, 1,     Text,  2, Bool, 3,     Int,  4, Long, 5, Int,  6, Long,  7,  UInt,                     // row
    12,    6, 1,     Text,  2, UInt, 3,     Text, 4, Text, 5, Bool, 6, Long,  // achievement
    25,    4, 1,     UInt,  2, Text, 3,     Long, 4, Int,                     // avatar won
});

void I32(std::string& out, std::int32_t v) {
    U32(out, static_cast<std::uint32_t>(v));
}
void I64(std::string& out, std::int64_t v) {
    U64(out, static_cast<std::uint64_t>(v));
}
void Flag(std::string& out, bool v) {
    U8(out, v ? 1 : 0);
}
template <typename T, typename Write>
void Each(std::string& out, const std::vector<T>& items, Write write) {
    U16(out, static_cast<std::uint16_t>(items.size()));
    for (const auto& item : items) write(out, item);
}

void WriteInfo(std::string& out, const TournamentsServiceInfo& i) {
    Str(out, i.Name);
    Str(out, i.Vexa);
    Flag(out, i.IsSilent);
    I64(out, i.StartTime);
    I64(out, i.EndTime);
    Flag(out, i.HasMaxScore);
    Each(out, i.Trophies, [](std::string& o, const TournamentsServiceTrophy& t) {
        U32(o, t.AwardResourceId);
        Str(o, t.Type);
        Str(o, t.Medal);
        I32(o, t.MaxPlace);
    });
    Each(out, i.Avatars, [](std::string& o, const TournamentsServiceAvatar& a) {
        U32(o, a.Id);
        Str(o, a.BoardType);
        I32(o, a.MaxPlace);
        I32(o, a.MinScore);
        I32(o, a.GiveType);
    });
    Flag(out, i.HasTotalScore);
}

void WriteTournament(std::string& out, const TournamentsServiceTournament& t) {
    Str(out, t.Uuid);
    Str(out, t.Status);
    I32(out, t.GamesLeft);
    I32(out, t.TimeZone);
    I32(out, t.ScoreGroup);
    U16(out, t.Info ? 1 : 0);
    if (t.Info) WriteInfo(out, *t.Info);
    Each(out, t.Scores, [](std::string& o, const TournamentsServiceRow& r) {
        Str(o, r.U);
        Flag(o, r.P);
        I32(o, r.Ms);
        I64(o, r.Mt);
        I32(o, r.Ts);
        I64(o, r.Tt);
        U32(o, r.AvatarId);
    });
    Each(out, t.Achievements, [](std::string& o, const TournamentsServiceAchievement& a) {
        Str(o, a.Trophy);
        U32(o, a.Award);
        Str(o, a.Type);
        Str(o, a.Medal);
        Flag(o, a.IsSilent);
        I64(o, a.ClaimedAt);
    });
    Each(out, t.AchievedAvatars, [](std::string& o, const TournamentsServiceAchievedAvatar& a) {
        U32(o, a.Id);
        Str(o, a.BoardType);
        I64(o, a.ClaimedAt);
        I32(o, a.GiveType);
    });
}

// Adds the games to the player's row: total and best score with their times,
// one calibration game less per game.
void Apply(TournamentsServiceTournament& t, const std::vector<TournamentsServiceGame>& games) {
    auto row = std::find_if(t.Scores.begin(), t.Scores.end(), [](const auto& r) { return r.P; });
    if (row == t.Scores.end() || games.empty()) return;
    for (const auto& g : games) {
        row->Ts += g.Score;
        row->Tt = std::max(row->Tt, g.Time);
        if (g.Score > row->Ms) {
            row->Ms = g.Score;
            row->Mt = g.Time;
        }
    }
    t.GamesLeft = std::max(0, t.GamesLeft - static_cast<std::int32_t>(games.size()));
}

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

template <typename T>
std::vector<T> Items(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j.at(key).get<std::vector<T>>() : std::vector<T>{};
}

}  // namespace

// The fixture file's field names are the records' own.
void from_json(const nlohmann::json& j, TournamentsServiceTrophy& t) {
    t.AwardResourceId = j.value("AwardResourceId", 0u);
    t.Type = j.value("Type", "");
    t.Medal = j.value("Medal", "");
    t.MaxPlace = j.value("MaxPlace", 0);
}
void from_json(const nlohmann::json& j, TournamentsServiceAvatar& a) {
    a.Id = j.value("Id", 0u);
    a.BoardType = j.value("BoardType", "");
    a.MaxPlace = j.value("MaxPlace", 0);
    a.MinScore = j.value("MinScore", 0);
    a.GiveType = j.value("GiveType", 0);
}
void from_json(const nlohmann::json& j, TournamentsServiceRow& r) {
    r.U = j.value("U", "");
    r.P = j.value("P", false);
    r.Ms = j.value("Ms", 0);
    r.Mt = j.value("Mt", std::int64_t{0});
    r.Ts = j.value("Ts", 0);
    r.Tt = j.value("Tt", std::int64_t{0});
    r.AvatarId = j.value("AvatarId", 0u);
}
void from_json(const nlohmann::json& j, TournamentsServiceTournament& t) {
    t.Uuid = j.value("Uuid", "");
    t.Status = j.value("Status", "");
    t.GamesLeft = j.value("GamesLeft", 0);
    t.TimeZone = j.value("TimeZone", 0);
    t.ScoreGroup = j.value("ScoreGroup", 0);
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
        info.Trophies = Items<TournamentsServiceTrophy>(i, "Trophies");
        info.Avatars = Items<TournamentsServiceAvatar>(i, "Avatars");
        t.Info = std::move(info);
    }
    t.Scores = Items<TournamentsServiceRow>(j, "Scores");
}

TournamentsService::TournamentsService(Server& server, std::string hostPath)
    : _server(server), _hostPath(std::move(hostPath)) {
    _server.SetRoute("POST", PostPath(),
                     [state = _state](const RecordedRequest& request) { return Post(*state, request); });
    _server.SetRoute("GET", TimestampPath(), [state = _state](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        return WithTime(state->useClock, state->serverTime, state->extraHeaders);
    });
}

Reply TournamentsService::Post(State& state, const RecordedRequest& request) {
    std::lock_guard lock(state.mutex);
    Reply reply = WithTime(state.useClock, state.serverTime, state.extraHeaders);
    if (state.updateTime) reply.Headers.emplace_back("X-Quill-Update-Time", *state.updateTime);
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

std::optional<TournamentsServiceTournament> TournamentsService::Tournament() const {
    std::lock_guard lock(_state->mutex);
    return _state->tournament;
}

void TournamentsService::SetServerTime(std::optional<std::string> serverTime) {
    std::lock_guard lock(_state->mutex);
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

std::string TournamentsService::EncodeAnswer(const std::optional<TournamentsServiceTournament>& tournament,
                                             const std::optional<TournamentsServiceTournament>& result) {
    std::string body;
    for (const auto* t : {&tournament, &result}) {
        U16(body, t->has_value() ? 1 : 0);
        if (t->has_value()) WriteTournament(body, **t);
    }
    return Container(9, AnswerDescription, 9, body);
}

std::string TournamentsService::EncodeRequest(const TournamentsServiceRequest& request) {
    std::string body;
    I32(body, request.TimeZone);
    I32(body, request.ScoreGroup);
    Each(body, request.Games, [](std::string& o, const TournamentsServiceGame& g) {
        I64(o, g.Time);
        I32(o, g.Score);
    });
    return Container(22, RequestDescription, 23, body);
}

std::optional<TournamentsServiceRequest> TournamentsService::DecodeRequest(const std::string& body) {
    // The frame must be container 22 with the request's own description.
    if (body.size() < 19 + RequestDescription.size() || body.substr(1, 2) != Bytes({22, 0}) ||
        body.compare(19, RequestDescription.size(), RequestDescription) != 0) {
        return std::nullopt;
    }
    try {
        Reader reader(body, 23);
        TournamentsServiceRequest out;
        out.TimeZone = static_cast<std::int32_t>(reader.U32());
        out.ScoreGroup = static_cast<std::int32_t>(reader.U32());
        out.Games.resize(reader.U16());
        for (auto& g : out.Games) {
            g.Time = static_cast<std::int64_t>(reader.U64());
            g.Score = static_cast<std::int32_t>(reader.U32());
        }
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int TournamentsService::LoadFixtures(const std::string& dir, std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dir) / "tournaments.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<TournamentsServiceTournament> tournament;
    try {
        const auto root = nlohmann::json::parse(text);
        if (root.contains("tournament")) tournament = root.at("tournament").get<TournamentsServiceTournament>();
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
    const int count = tournament ? 1 : 0;
    SetTournament(std::move(tournament));
    return count;
}

}  // namespace Harrowdeck::DevServer
