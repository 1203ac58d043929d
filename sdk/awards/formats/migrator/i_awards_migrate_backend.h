#pragma once
// JOIN: the migrate call of the awards backend controller, as the migrator
// uses it. The join makes the backend controller implement it (or hands the
// migrator the controller itself).

#include <functional>
#include <string>
#include <vector>

#include "sdk/awards/formats/containers/awards_migration_models.h"

namespace Quillfern::Awards::Migration {

class IAwardsMigrateBackend {
public:
    using MigratedAwards = Serializer::Array<AwardsSystem::RequestsModels::AwardsMigrationResponseAwardModel>;

    virtual ~IAwardsMigrateBackend() = default;
    // POSTs the migrate request with these legacy ids; `onSuccess` gets the
    // answer's awards (empty when it had none), `onFailed` runs when the
    // request failed, its body was empty or did not read, or the service is
    // closed. Exactly one of them runs, on the main thread.
    virtual void Migrate(const std::vector<std::string>& legacyIds,
                         std::function<void(const MigratedAwards&)> onSuccess, std::function<void()> onFailed) = 0;
};

}  // namespace Quillfern::Awards::Migration
