/*
 * Moves values from the host's key/value store into separate files in two steps, saved games first
 * and then everything else. Each step has its own flag in the migration record, so a run cut short
 * between them resumes with the values. Within a step, a value is read with a fallback, converted
 * if it is usable, and its key is deleted either way. Both steps report success even when a value
 * could not be used, so bad data does not hold up the migration.
 */
#include "sdk/tournaments/migration/tournaments_migrate_to_local_storage_command.h"

#include <exception>

#include "sdk/core/migration/migration_runner.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/migration/legacy_records.h"

namespace Quillfern::Tournaments {
namespace {

constexpr std::string_view AppVersionKey = "TournamentsAppVersion";
constexpr std::string_view CachedResourcesKey = "TournamentsCachedResources";

// The stored value, or `fallback` when it is missing or does not convert.
template <typename T>
T Read(DataManagement::IDataProvider& store, std::string_view key, T fallback) {
    // The fallback is given to the store for a missing key and returned again here when the
    // conversion throws, so callers need no error handling of their own.
    try {
        return store.GetValue<T>(std::string(key), fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

void TournamentsMigrateToLocalStorageCommand::Execute() {
    // The values' flag alone ends the work here. With only the games' flag set, execution goes on
    // and the runner is told that the first step is done.
    if (TournamentsMigrationDataWrapper::Create(_storage, _directory)->Data().IsDataMigratedToLocalStorage) return;
    // Both steps are marked in "migration_data", each with its own flag. The
    // saved games go first: the values' flag marks the whole as done.
    const auto flagOf = [](auto& data, const Core::MigrationStep& step) -> bool& {
        // Returning a reference lets one lambda serve both callbacks: the first reads the flag,
        // the second assigns true through it.
        return step.Target == GamesStep ? data.AreGamesMigrated : data.IsDataMigratedToLocalStorage;
    };
    Core::MigrationRunner steps({[&](const Core::MigrationStep& step) {
                                     // The wrapper must stay in a local variable while flagOf's
                                     // reference into its data is in use.
                                     auto file = TournamentsMigrationDataWrapper::Create(_storage, _directory);
                                     return flagOf(file->Data(), step);
                                 },
                                 [&](const Core::MigrationStep& step) {
                                     auto file = TournamentsMigrationDataWrapper::Create(_storage, _directory);
                                     flagOf(file->Data(), step) = true;
                                     (void)file->Write();
                                 }});
    steps.Add({"saved games to their file", GamesStep, [this] {
                   MigrateSavedGames();
                   return true;
               }});
    steps.Add({"values to files", ValuesStep, [this] {
                   MigrateValues();
                   return true;
               }});
    steps.Run();
}

void TournamentsMigrateToLocalStorageCommand::MigrateValues() {
    if (_store.HasKey(std::string(Constants::TokenKey))) {
        const auto token = Read<std::string>(_store, Constants::TokenKey, "");
        // An empty token, whether stored so or produced by the fallback, creates no file, but its
        // key is still removed below.
        if (!token.empty()) {
            auto file = UserTokenDataWrapper::Create(_storage, _directory);
            file->Data().Value = token;
            (void)file->Write();
        }
        // The key goes only after the file is written, so a run stopped in between finds the token
        // again next time.
        _store.Delete(std::string(Constants::TokenKey));
    }
    if (_store.HasKey(std::string(Constants::TournamentSaveKey))) {
        const auto id = Legacy::ReadTournamentId(Read<std::string>(_store, Constants::TournamentSaveKey, ""));
        // Two cases are turned away: text that yields no id, and an id that is empty.
        if (id && !id->empty()) {
            auto file = TournamentInfoDataWrapper::Create(_storage, _directory);
            file->Data().Id = *id;
            (void)file->Write();
        }
        _store.Delete(std::string(Constants::TournamentSaveKey));
    }
    {
        // Both flags share one record and one write. A flag whose key is absent keeps the value
        // the record already had.
        auto ui = TournamentsUiDataWrapper::Create(_storage, _directory);
        if (_store.HasKey(std::string(Constants::TutorialShownKey))) {
            ui->Data().IsTutorialShown = Read<bool>(_store, Constants::TutorialShownKey, false);
            _store.Delete(std::string(Constants::TutorialShownKey));
        }
        if (_store.HasKey(std::string(Constants::BannerShownKey))) {
            ui->Data().IsBannerShown = Read<bool>(_store, Constants::BannerShownKey, false);
            _store.Delete(std::string(Constants::BannerShownKey));
        }
        (void)ui->Write();
    }
    {
        auto cached = CachedResourcesDataWrapper::Create(_storage, _directory);
        if (_store.HasKey(std::string(AppVersionKey))) {
            cached->Data().CachedAppVersion = Read<std::string>(_store, AppVersionKey, "");
            _store.Delete(std::string(AppVersionKey));
        }
        if (_store.HasKey(std::string(CachedResourcesKey))) {
            // When the text cannot be read as a list, the record's current list stays in place and
            // only the key is dropped.
            if (auto list = Legacy::ReadCachedResources(Read<std::string>(_store, CachedResourcesKey, ""))) {
                cached->Data().CachedResources = std::move(*list);
            }
            _store.Delete(std::string(CachedResourcesKey));
        }
        (void)cached->Write();
    }
    if (_store.HasKey(std::string(Constants::TournamentSingleRequestInfoSaveKey))) {
        if (auto last =
                Legacy::ReadLastRequest(Read<std::string>(_store, Constants::TournamentSingleRequestInfoSaveKey, ""))) {
            auto file = LastRequestDataWrapper::Create(_storage, _directory);
            // The whole record is replaced, so nothing from an earlier last request survives
            // beside the migrated one.
            file->Data() = *last;
            (void)file->Write();
        }
        _store.Delete(std::string(Constants::TournamentSingleRequestInfoSaveKey));
    }
    if (_store.HasKey(std::string(Constants::TournamentSingleRequestSaveKey))) {
        // As with the last request, unreadable text writes no file and the answer is dropped
        // together with its key.
        if (auto response =
                Legacy::ReadResponse(Read<std::string>(_store, Constants::TournamentSingleRequestSaveKey, ""))) {
            auto file = TournamentsResponseDataWrapper::Create(_storage, _directory);
            file->Data() = *response;
            (void)file->Write();
        }
        _store.Delete(std::string(Constants::TournamentSingleRequestSaveKey));
    }
    // This flag's value is not consulted here; the key is just removed, without a HasKey check
    // first.
    _store.Delete<bool>(std::string(Constants::TournamentGamesMigratedKey));
}

void TournamentsMigrateToLocalStorageCommand::MigrateSavedGames() {
    const std::string key(Constants::TournamentsSavedGameResultsDataKey);
    // A missing key and an unconvertible value both become empty text, which skips both readers
    // and the report, and writes no file.
    const auto text = Read<std::string>(_store, key, "");
    std::vector<TournamentsSavedGameResultData> games;
    const auto firstForm = text.empty() ? std::nullopt : Legacy::ReadSavedGamesV0(text);
    if (firstForm) games = *firstForm;
    // A text of the first form is no list of the second; only other texts
    // are read (and reported) as the second form.
    if (!text.empty() && !firstForm) {
        std::string error;
        if (auto secondForm = Legacy::ReadSavedGamesV1(text, error)) {
            // The list is still empty at this point, because the second form is tried only when
            // the first was not recognised.
            games.insert(games.end(), secondForm->begin(), secondForm->end());
        } else {
            // The failure is reported and the method carries on: no games are written, the key is
            // deleted, and the step still counts as done, so the same text is not tried again.
            TournamentsAnalytics::GameHandledException(
                "tournaments_migration", TournamentsAnalytics::ExceptionReason::invalid_value,
                "TournamentsSavedGameResult", "Could not restore saved games from model v1. Exception " + error);
        }
    }
    // Skipping the write for an empty list matters on a repeated run: once the key is gone, games
    // already in the file are not replaced by nothing.
    if (!games.empty()) {
        auto file = TournamentsSavedGameResultsDataWrapper::Create(_storage, _directory);
        file->Data().GameResults = std::move(games);
        (void)file->Write();
    }
    _store.Delete(key);
    _store.Delete(key);
}

}  // namespace Quillfern::Tournaments
