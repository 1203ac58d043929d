/*
 * Reads the old tournament's id from one stored record as often as asked, an empty id counting as
 * none; the record stays until FinishMigration deletes it.
 */
#include "sdk/tournaments/migration/tournaments_api_migration.h"

#include "sdk/tournaments/files/tournaments_file_wrappers.h"

namespace Quillfern::Tournaments {

TournamentsApiMigration::TournamentsApiMigration(LocalData::LocalStorage& storage, const std::string& directory)
    : _wrapper(TournamentInfoDataWrapper::Create(storage, directory)) {}

std::optional<std::string> TournamentsApiMigration::GetTournamentIdToMigrate() {
    const std::string& id = _wrapper->Data().Id;
    if (id.empty()) return std::nullopt;
    return id;
}

void TournamentsApiMigration::FinishMigration() {
    _wrapper->Delete();
}

}  // namespace Quillfern::Tournaments
