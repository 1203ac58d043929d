#pragma once
// MigrateToTournamentModuleCommand: takes over the tournament state a host
// kept itself (its saved games, token, tutorial flag, tournament and that
// tournament's progress) into the module's files.

#include <optional>
#include <string>

#include "sdk/tournaments/data/file_records.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

// What the host hands over.
struct TournamentsMigrationData {
    bool IsTutorialPopUpShown = false;
    TournamentsSavedGameResultsData SavedGames;
    std::string SavedUserToken;
    std::string SavedTournament;
    std::optional<Data::Models::TournamentsEventProgressData> SavedTournamentProgress;
};

struct MigrateToTournamentModuleCommand {
    // Nothing without a record. The valid games are saved (and the games
    // marked migrated); without a token nothing more; then the token and
    // the tutorial flag; without a tournament nothing more; then the
    // tournament and its progress, when given.
    static void Execute(const TournamentsMigrationData* record, LocalData::LocalStorage& storage,
                        const std::string& directory = {});
};

}  // namespace Quillfern::Tournaments
