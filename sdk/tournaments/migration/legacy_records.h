#pragma once
// The records of older module versions: the per-tournament progress the
// host hands over, and the readers of the JSON texts the key/value store
// kept. A text that is not JSON or whose members have the wrong kinds gives
// none; null elements of lists are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

struct SimpleKeyValue {
    std::string Key;
    std::string Value;
};

// The progress of one tournament as older versions kept it.
struct TournamentsEventProgress {
    std::optional<std::vector<std::int32_t>> SeenPlayerRanks = std::vector<std::int32_t>{};
    std::optional<std::vector<std::int32_t>> SeenPlayerScores = std::vector<std::int32_t>{};
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    std::int32_t InitialGamesToCalibrate = 0;
    std::int32_t PendingScore = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    std::optional<std::vector<SimpleKeyValue>> CustomValues = std::vector<SimpleKeyValue>{};
};

namespace Legacy {

// "TournamentsTournament": the `id` of a `TournamentInfo`.
[[nodiscard]] std::optional<std::string> ReadTournamentId(std::string_view json);
// "TournamentsCachedResources": its `Resources` (none when missing).
[[nodiscard]] std::optional<std::vector<std::string>> ReadCachedResources(std::string_view json);
// "TournamentsSingleRequestInfo": `timezone` (0), `score_group` (-1), `serverState`.
[[nodiscard]] std::optional<Data::Models::LastRequestData> ReadLastRequest(std::string_view json);
// "TournamentsSingleRequest": the old answer as the current record, not
// fresh; `has_max_score` of `application` goes to every info.
[[nodiscard]] std::optional<TournamentsResponseData> ReadResponse(std::string_view json);
// "TournamentsSavedGameResults", first form: the valid games of `Results`;
// none when the text is not that form.
[[nodiscard]] std::optional<std::vector<TournamentsSavedGameResultData>> ReadSavedGamesV0(std::string_view json);
// Second form: the valid games of the list; none with the failure's
// message when the text is not a list.
[[nodiscard]] std::optional<std::vector<TournamentsSavedGameResultData>> ReadSavedGamesV1(std::string_view json,
                                                                                          std::string& error);
// A decimal unsigned 32-bit number; 0 for anything else.
[[nodiscard]] std::uint32_t ParseAwardId(std::string_view text);

}  // namespace Legacy
}  // namespace Quillfern::Tournaments
