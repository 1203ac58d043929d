#pragma once
// The answer record's derived values and the validity of the service's
// records. The optional records are arrays of at most one element: reading
// gives the first element or none, writing gives one element or none.

#include <optional>
#include <string>

#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments::TournamentsResponse {

// The current tournament / the result of an ended one / a tournament's info.
[[nodiscard]] const TournamentsResponseTournamentData* Tournament(const TournamentsResponseData& data);
[[nodiscard]] const TournamentsResponseTournamentData* TournamentResult(const TournamentsResponseData& data);
[[nodiscard]] const TournamentsResponseTournamentInfoData* Info(const TournamentsResponseTournamentData& data);
void SetTournament(TournamentsResponseData& data, std::optional<TournamentsResponseTournamentData> tournament);
void SetTournamentResult(TournamentsResponseData& data, std::optional<TournamentsResponseTournamentData> result);
void SetInfo(TournamentsResponseTournamentData& data, std::optional<TournamentsResponseTournamentInfoData> info);

// A result is present.
[[nodiscard]] bool IsFinished(const TournamentsResponseData& data);
// A result with Status "not.found": the service withdrew the tournament.
[[nodiscard]] bool IsForceKill(const TournamentsResponseData& data);
// The current tournament's Uuid, or none.
[[nodiscard]] std::optional<std::string> GetLastTournamentUuid(const TournamentsResponseData& data);
// The result when present, else the current tournament.
[[nodiscard]] const TournamentsResponseTournamentData* GetActualTournamentResponse(const TournamentsResponseData& data);
[[nodiscard]] inline TournamentsResponseData Empty() {
    return {};
}
inline void ClearFinish(TournamentsResponseData& data) {
    data.TournamentResultOptionalField.clear();
}
// Empty name and bundle id, false flags, times 0, no trophies or avatars.
[[nodiscard]] inline TournamentsResponseTournamentInfoData EmptyInfo() {
    return {};
}

[[nodiscard]] bool IsValid(const TournamentsResponseTournamentData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseTournamentInfoData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseTournamentLeaderboardData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseTournamentTrophyData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseTournamentAchievementData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseAvatarData& data);
[[nodiscard]] bool IsValid(const TournamentsResponseAchievementAvatarData& data);
[[nodiscard]] bool IsValid(const TournamentsRequestGameData& data);
template <typename T>
[[nodiscard]] bool IsNotValid(const T& data) {
    return !IsValid(data);
}

}  // namespace Quillfern::Tournaments::TournamentsResponse
