#pragma once
// AwardsSystemSerializer: one call per service body to write or read its
// container.
//
//   auto body = AwardsSystemSerializer::Serialize(request);   // throws on a writer limit
//   std::optional<AwardsCatalogResponseModel> catalog;
//   if (AwardsSystemSerializer::TryDeserialize(bytes, catalog) && catalog) { ... }
//
// TryDeserialize gives false with no record when the bytes do not read (the
// failure is reported as "game_handled_exception" of module "serializer"),
// and true with no record when they read but hold no root record.

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/awards/formats/containers/awards_migration_models.h"
#include "sdk/awards/formats/containers/user_awards_models.h"

namespace Quillfern::Awards::AwardsSystem::Requests {

struct AwardsSystemSerializer {
    using Bytes = std::vector<std::uint8_t>;
    using ReadBuffer = Serializer::ReadBuffer;

    // Throw Serializer::SerializerException on a text of more than 65535
    // bytes or a collection of 65536 or more entries.
    static Bytes Serialize(const RequestsModels::AwardsCatalogRequestModel& item);
    static Bytes Serialize(const RequestsModels::AwardsCatalogResponseModel& item);
    static Bytes Serialize(const RequestsModels::AwardsMigrationRequestModel& item);
    static Bytes Serialize(const RequestsModels::AwardsMigrationResponseModel& item);
    static Bytes Serialize(const RequestsModels::UserAwardsResponseModel& item);
    static Bytes Serialize(const RequestsModels::UserClaimedAwardsModel& item);

    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::AwardsCatalogRequestModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::AwardsCatalogResponseModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::AwardsMigrationRequestModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::AwardsMigrationResponseModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::UserAwardsResponseModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<RequestsModels::UserClaimedAwardsModel>& item);
};

}  // namespace Quillfern::Awards::AwardsSystem::Requests
