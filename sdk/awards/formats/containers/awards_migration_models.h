#pragma once
// The awards service's migrate bodies: the request (container 6, class 12)
// and its answer (container 7, classes 14 and 13).

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::AwardsSystem::RequestsModels {

struct AwardsMigrationRequestModel {
    // Text ids of legacy awards that still lack a numeric id.
    std::optional<Serializer::Array<std::string>> legacy_awards_ids;
};

struct AwardsMigrationResponseAwardModel {
    std::uint32_t award_id = 0;
    std::string legacy_award_id;  // the legacy text id it replaces; empty when absent
};

struct AwardsMigrationResponseModel {
    std::optional<Serializer::Array<AwardsMigrationResponseAwardModel>> awards;
};

QUILL_CONTAINER(AwardsMigrationRequestModel, 6, 12, Generation::LenientV1, QUILL_FIELD(1, legacy_awards_ids));
QUILL_CLASS(AwardsMigrationResponseAwardModel, 13, QUILL_FIELD(1, award_id), QUILL_FIELD(2, legacy_award_id));
QUILL_CONTAINER(AwardsMigrationResponseModel, 7, 14, Generation::LenientV1, QUILL_FIELD(1, awards));

}  // namespace Quillfern::Awards::AwardsSystem::RequestsModels
