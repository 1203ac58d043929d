#pragma once
// TournamentsMigrateToLocalStorageCommand: moves every value older module
// versions kept in the host's key/value store into the module's files and
// deletes the key, once per install ("migration_data").

#include <memory>
#include <string>

namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class TournamentsMigrateToLocalStorageCommand {
public:
    // Files in `directory` (empty: the module's).
    TournamentsMigrateToLocalStorageCommand(DataManagement::IDataProvider& store, LocalData::LocalStorage& storage,
                                            std::string directory = {})
        : _store(store), _storage(storage), _directory(std::move(directory)) {}

    // The steps' marks in "migration_data".
    static constexpr const char* GamesStep = "AreGamesMigrated";
    static constexpr const char* ValuesStep = "IsDataMigratedToLocalStorage";

    // Nothing once done; else the steps not marked yet, on the migration
    // runner. A key whose value is unusable is still deleted and its file
    // keeps the fresh record's values. The values: the token, the tournament
    // id, the UI flags and the cached resources (these two files are written
    // even without a key), the last request and the last answer; then the
    // saved games of either older form (an unreadable list is reported).
    void Execute();

private:
    void MigrateValues();
    void MigrateSavedGames();

    DataManagement::IDataProvider& _store;
    LocalData::LocalStorage& _storage;
    std::string _directory;
};

}  // namespace Quillfern::Tournaments
