#pragma once
// TournamentsStatsEventsController: the two notices that leave the module:
// the player became a participant of a tournament, and finished one.

#include <functional>
#include <string>

namespace Quillfern::Tournaments {

class TournamentEvent;

class TournamentsStatsEventsController {
public:
    void Initialize(std::function<void(const std::string&)> becameParticipant,
                    std::function<void(const std::string&, int)> finished);

    // After each applied running update: once per tournament (its
    // "IsParticipant" flag), when it is not silent, calibrated and has points.
    void ProceedTournamentUpdated(TournamentEvent* tournament);
    // Once, when the result is applied: the player's 0-based rank on the
    // first board, when not silent, calibrated, with points and a rank.
    void ProceedTournamentFinished(TournamentEvent* tournament);

private:
    std::function<void(const std::string&)> _becameTournamentParticipantCallback;
    std::function<void(const std::string&, int)> _tournamentFinishedCallback;
};

}  // namespace Quillfern::Tournaments
