#pragma once
// The completion keys of the save-migration steps that have run on this
// installation ("migrations_keys"), each key once, in order of completion.

#include <algorithm>
#include <string>
#include <vector>

#include "game/save/records/after_serialization_validate.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

struct MigrationKeys : IAfterSerializationValidate {
    std::vector<std::string> MigrationsCompleted;

    // An absent list reads back empty; nothing else to repair.
    void Validate() override {}

    // Exact, case-sensitive.
    [[nodiscard]] bool IsMigrated(const std::string& key) const {
        return std::find(MigrationsCompleted.begin(), MigrationsCompleted.end(), key) != MigrationsCompleted.end();
    }
    void AddCompletedMigration(const std::string& key) {
        if (!IsMigrated(key)) MigrationsCompleted.push_back(key);
    }

    bool operator==(const MigrationKeys& other) const { return MigrationsCompleted == other.MigrationsCompleted; }
};
QUILL_RECORD_FIELDS(MigrationKeys, QUILL_RECORD_FIELD_AT(0, MigrationsCompleted))

}  // namespace Harrowdeck::Core::Data
