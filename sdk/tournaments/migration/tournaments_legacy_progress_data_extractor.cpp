/*
 * Turns the host's legacy record into a progress record, giving up before any copying when the
 * getter, the id or the getter's answer is missing.
 */
#include "sdk/tournaments/migration/tournaments_legacy_progress_data_extractor.h"

#include "sdk/tournaments/migration/legacy_records.h"

namespace Quillfern::Tournaments {

std::optional<Data::Models::TournamentsEventProgressData> TournamentsLegacyProgressDataExtractor::Extract(
    const GetLegacyProgress& getter, const std::string& tournamentId) {
    if (!getter || tournamentId.empty()) return std::nullopt;
    const auto legacy = getter(tournamentId);
    if (!legacy) return std::nullopt;
    Data::Models::TournamentsEventProgressData data;
    // An absent list counts as empty. value_or returns the vector by value, and the loop keeps
    // that temporary alive until it ends.
    for (const auto& entry : legacy->CustomValues.value_or(std::vector<SimpleKeyValue>{})) {
        // Of two entries with the same key, the later one wins.
        data.CustomValues[entry.Key] = entry.Value;
    }
    data.SeenPlayerRanks = legacy->SeenPlayerRanks.value_or(std::vector<std::int32_t>{});
    data.SeenPlayerScores = legacy->SeenPlayerScores.value_or(std::vector<std::int32_t>{});
    data.VisitedTournamentScreen = legacy->VisitedTournamentScreen;
    data.VisitedLeaderboards = legacy->VisitedLeaderboards;
    data.InitialGamesToCalibrate = legacy->InitialGamesToCalibrate;
    data.PendingScore = legacy->PendingScore;
    data.CalibrationEventSend = legacy->CalibrationEventSend;
    data.NewTournamentEventSend = legacy->NewTournamentEventSend;
    data.FinishEventSend = legacy->FinishEventSend;
    // The id is the one the getter was asked for, not one read from the legacy record.
    data.TournamentId = tournamentId;
    return data;
}

}  // namespace Quillfern::Tournaments
