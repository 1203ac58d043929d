/*
 * Decides when the host hears that the player joined or finished a tournament. Both notices pass
 * the same filter on the tournament's state, and only the first one leaves a mark in the
 * tournament's data. Without a callback from Initialize a notice is dropped, not kept for later.
 */
#include "sdk/tournaments/awards/tournaments_stats_events_controller.h"

#include <utility>

#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/model/tournament_event.h"

namespace Quillfern::Tournaments {

void TournamentsStatsEventsController::Initialize(std::function<void(const std::string&)> becameParticipant,
                                                  std::function<void(const std::string&, int)> finished) {
    _becameTournamentParticipantCallback = std::move(becameParticipant);
    _tournamentFinishedCallback = std::move(finished);
}

void TournamentsStatsEventsController::ProceedTournamentUpdated(TournamentEvent* tournament) {
    if (!tournament || tournament->Silent || !tournament->IsCalibrated() || !tournament->HasPoints) return;
    if (tournament->Data.IsParticipant()) return;
    // Set before the callback runs, so a nested call for the same tournament stops at the check
    // above.
    tournament->Data.SetFlag(Constants::IsParticipant);
    if (_becameTournamentParticipantCallback) _becameTournamentParticipantCallback(tournament->Id);
}

void TournamentsStatsEventsController::ProceedTournamentFinished(TournamentEvent* tournament) {
    if (!tournament || tournament->Silent || !tournament->IsCalibrated() || !tournament->HasPoints) return;
    const int rank = tournament->GetPlayerRank(0);
    // Rank 0 is first place, so the test must accept zero; a negative rank sends nothing.
    if (rank >= 0 && _tournamentFinishedCallback) _tournamentFinishedCallback(tournament->Id, rank);
}

}  // namespace Quillfern::Tournaments
