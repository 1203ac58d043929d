/*
 * Gives access to the optional records of an answer and decides whether records are valid. The
 * accessors wrap the one-element arrays through First and Put, and the derived values are built on
 * those accessors. Validity runs from the outside in: a tournament checks its info and its rows,
 * and the info checks its trophies and avatars. The checks only read their argument and report no
 * reason for a refusal.
 */
#include "sdk/tournaments/backend/tournaments_response.h"

#include <algorithm>

#include "sdk/tournaments/integration/tournaments_helper.h"

namespace Quillfern::Tournaments::TournamentsResponse {

namespace {

constexpr std::string_view ForceKillStatus = "not.found";

template <typename T>
const T* First(const Serializer::Array<T>& items) {
    // The pointer leads into the array itself, so it must not be used after the matching setter
    // has replaced the element.
    return items.empty() ? nullptr : &items.front();
}
template <typename T>
void Put(Serializer::Array<T>& items, std::optional<T> item) {
    // Clearing first keeps the array at one element at most, and makes nullopt remove the record.
    items.clear();
    if (item) items.push_back(std::move(*item));
}
template <typename T>
bool AllValid(const Serializer::Array<T>& items) {
    // Picks the IsValid overload for T. An empty array passes, so a caller that needs at least one
    // element must test for that itself.
    return std::all_of(items.begin(), items.end(), [](const T& item) { return IsValid(item); });
}
bool IsBoard(const std::string& name) {
    return TournamentsHelper::IsLeaderboardTypeValid(name);
}
bool IsMedal(const std::string& name) {
    return TournamentsHelper::IsTrophyTypeValid(name);
}

}  // namespace

const TournamentsResponseTournamentData* Tournament(const TournamentsResponseData& data) {
    return First(data.TournamentOptionalField);
}
const TournamentsResponseTournamentData* TournamentResult(const TournamentsResponseData& data) {
    return First(data.TournamentResultOptionalField);
}
const TournamentsResponseTournamentInfoData* Info(const TournamentsResponseTournamentData& data) {
    return First(data.InfoOptionalField);
}
void SetTournament(TournamentsResponseData& data, std::optional<TournamentsResponseTournamentData> tournament) {
    Put(data.TournamentOptionalField, std::move(tournament));
}
void SetTournamentResult(TournamentsResponseData& data, std::optional<TournamentsResponseTournamentData> result) {
    Put(data.TournamentResultOptionalField, std::move(result));
}
void SetInfo(TournamentsResponseTournamentData& data, std::optional<TournamentsResponseTournamentInfoData> info) {
    Put(data.InfoOptionalField, std::move(info));
}

bool IsFinished(const TournamentsResponseData& data) {
    return TournamentResult(data) != nullptr;
}
bool IsForceKill(const TournamentsResponseData& data) {
    const auto* result = TournamentResult(data);
    // An exact, case-sensitive comparison; without a result the answer is no withdrawal.
    return result && result->Status == ForceKillStatus;
}
std::optional<std::string> GetLastTournamentUuid(const TournamentsResponseData& data) {
    const auto* tournament = Tournament(data);
    // Copies the uuid, so the returned value does not depend on the record's lifetime.
    return tournament ? std::optional(tournament->Uuid) : std::nullopt;
}
const TournamentsResponseTournamentData* GetActualTournamentResponse(const TournamentsResponseData& data) {
    const auto* result = TournamentResult(data);
    return result ? result : Tournament(data);
}

// Status, achievements and avatars won have no say here; a tournament with a broken achievement is
// still valid.
bool IsValid(const TournamentsResponseTournamentData& data) {
    if (data.Uuid.empty() || data.TimeZone < -12 || data.TimeZone > 12) return false;
    // Missing info is accepted, but info that is present must be valid.
    if (const auto* info = Info(data); info && !IsValid(*info)) return false;
    // Must come before the search for the player's row, which finds nothing in an empty list and
    // would refuse it.
    if (data.Scores.empty()) return true;
    return AllValid(data.Scores) &&
           std::any_of(data.Scores.begin(), data.Scores.end(), [](const auto& row) { return row.P; });
}

bool IsValid(const TournamentsResponseTournamentInfoData& data) {
    // The start must lie strictly before the end, so equal times fail. Trophies are required,
    // while an empty avatar list passes through AllValid.
    return !data.Name.empty() && data.StartTime > 0 && data.EndTime > 0 && data.StartTime < data.EndTime &&
           !data.Trophies.empty() && AllValid(data.Trophies) && AllValid(data.Avatars);
}

bool IsValid(const TournamentsResponseTournamentLeaderboardData& data) {
    return !data.U.empty() && data.Ms >= 0 && data.Mt >= 0 && data.Ts >= 0 && data.Tt >= 0;
}

bool IsValid(const TournamentsResponseTournamentTrophyData& data) {
    // Places count from 1 here, so a MaxPlace of 0 is refused.
    return data.MaxPlace > 0 && IsBoard(data.Type) && IsMedal(data.Medal) && data.AwardResourceId != 0;
}

bool IsValid(const TournamentsResponseTournamentAchievementData& data) {
    return !data.Trophy.empty() && data.ClaimedAt > 0 && IsBoard(data.Type) && IsMedal(data.Medal);
}

bool IsValid(const TournamentsResponseAvatarData& data) {
    // Unlike for a trophy, a MaxPlace of 0 is accepted, as is a MinScore of 0; only negative
    // values fail.
    return data.Id != 0 && IsBoard(data.BoardType) && data.MaxPlace >= 0 && data.MinScore >= 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(data.GiveType);
}

bool IsValid(const TournamentsResponseAchievementAvatarData& data) {
    // An avatar already won needs a claim time instead of the place and score limits.
    return data.Id != 0 && IsBoard(data.BoardType) && data.ClaimedAt > 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(data.GiveType);
}

bool IsValid(const TournamentsRequestGameData& data) {
    return data.Time >= 1 && data.Score >= 0;
}

}  // namespace Quillfern::Tournaments::TournamentsResponse
