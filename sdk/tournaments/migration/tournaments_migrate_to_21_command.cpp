/*
 * Parses dotted versions and uses them to decide whether files saved by an older 2.1.x version
 * need repair. Execute hands the repair to the migration runner, with ShouldRun as the test for
 * being done. Repair leaves the stored version alone, so ShouldRun keeps its answer until that
 * version is changed elsewhere.
 */
#include "sdk/tournaments/migration/tournaments_migrate_to_21_command.h"

#include <charconv>

#include "sdk/core/migration/migration_runner.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"

namespace Quillfern::Tournaments {

std::optional<ModuleVersion> ModuleVersion::Parse(std::string_view text) {
    ModuleVersion version;
    std::size_t count = 0;
    while (true) {
        const auto dot = text.find('.');
        const auto part = text.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number: "2.1b" stops early, "2." leaves an empty part, and an
        // overflowing number sets the error. The count test rejects a fifth part before it could
        // be written past the array.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0 || count == 4) {
            return std::nullopt;
        }
        version.Parts[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    // A lone "2" is refused; "2.1" passes and keeps -1 in its last two parts.
    if (count < 2) return std::nullopt;
    return version;
}

TournamentsMigrateTo21Command::TournamentsMigrateTo21Command(
    LocalData::LocalStorage& storage, std::shared_ptr<CommonPersistentDataWrapper> persistentData,
    ModuleVersion current, std::string directory)
    : _storage(storage),
      _persistentData(std::move(persistentData)),
      _current(current),
      _directory(std::move(directory)) {}

bool TournamentsMigrateTo21Command::ShouldRun() const {
    const std::string& saved = _persistentData->Data().ModuleVersion;
    // Without a saved version the running one decides. Dereferencing is fine here because the
    // literal always parses.
    if (saved.empty()) return _current >= *ModuleVersion::Parse("2.1.2");
    const auto version = ModuleVersion::Parse(saved);
    // Saved "2.1" and "2.1.7" qualify, while "2.1.8", "2.0.9" and unreadable text do not.
    return version && version->Parts[0] == 2 && version->Parts[1] == 1 && *version < *ModuleVersion::Parse("2.1.8");
}

void TournamentsMigrateTo21Command::Execute() {
    // Marked by the module version of the common record, which the module
    // writes once its migrations are through.
    Core::MigrationRunner steps({[this](const Core::MigrationStep&) { return !ShouldRun(); }, nullptr});
    steps.Add({"2.1.x repairs", "2.1.8", [this] {
                   Repair();
                   return true;
               }});
    steps.Run();
}

void TournamentsMigrateTo21Command::Repair() {
    auto lastRequest = LastRequestDataWrapper::Create(_storage, _directory);
    // Files that do not exist are left uncreated, and the upgrade flag is set only when there is a
    // last request.
    if (lastRequest->IsExistsOnDisk()) {
        lastRequest->Data().ServerState.clear();
        (void)lastRequest->Write();
        _persistentData->Data().ShouldUpgradeEvent = true;
        (void)_persistentData->Write();
    }
    auto response = TournamentsResponseDataWrapper::Create(_storage, _directory);
    if (response->IsExistsOnDisk()) {
        for (auto* list :
             {&response->Data().TournamentOptionalField, &response->Data().TournamentResultOptionalField}) {
            for (auto& tournament : *list) {
                for (auto& info : tournament.InfoOptionalField) info.HasTotalScore = true;
            }
        }
        (void)response->Write();
    }
}

}  // namespace Quillfern::Tournaments
