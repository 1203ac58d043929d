/*
 * Copies a host's record into the module's files in stages: games, token and tutorial flag,
 * tournament, progress. Having no valid games only skips the first stage, while a missing token,
 * tournament or progress ends the run there. Each file is opened, changed and written by itself,
 * so what earlier stages wrote stays in place after an early return.
 */
#include "sdk/tournaments/migration/migrate_to_tournament_module_command.h"

#include <algorithm>

#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

namespace Quillfern::Tournaments {

void MigrateToTournamentModuleCommand::Execute(const TournamentsMigrationData* record, LocalData::LocalStorage& storage,
                                               const std::string& directory) {
    if (!record) return;
    std::vector<TournamentsSavedGameResultData> games;
    std::copy_if(record->SavedGames.GameResults.begin(), record->SavedGames.GameResults.end(),
                 std::back_inserter(games), &SavedGamesProvider::IsValid);
    if (!games.empty()) {
        auto file = TournamentsSavedGameResultsDataWrapper::Create(storage, directory);
        // Replaces the games the file may already hold; they are not merged.
        file->Data().GameResults = std::move(games);
        (void)file->Write();
        // The mark follows the games and is set only when there was a valid one to save.
        auto marks = TournamentsMigrationDataWrapper::Create(storage, directory);
        marks->Data().AreGamesMigrated = true;
        (void)marks->Write();
    }
    if (record->SavedUserToken.empty()) return;
    auto token = UserTokenDataWrapper::Create(storage, directory);
    token->Data().Value = record->SavedUserToken;
    (void)token->Write();
    auto ui = TournamentsUiDataWrapper::Create(storage, directory);
    ui->Data().IsTutorialShown = record->IsTutorialPopUpShown;
    (void)ui->Write();
    if (record->SavedTournament.empty()) return;
    auto info = TournamentInfoDataWrapper::Create(storage, directory);
    info->Data().Id = record->SavedTournament;
    (void)info->Write();
    if (!record->SavedTournamentProgress) return;
    auto progress = TournamentsEventProgressDataWrapper::Create(storage, directory);
    progress->Data() = *record->SavedTournamentProgress;
    // The progress may carry another id. The tournament's id is put over it after the copy, so
    // that the two files agree.
    progress->Data().TournamentId = record->SavedTournament;
    (void)progress->Write();
}

}  // namespace Quillfern::Tournaments
