#pragma once
// AwardsDataModelsSerializer: one call per saved root (the module save file
// and the cloud-sync blob) to write or read its container, with the same
// rules as AwardsSystemSerializer.

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/awards/formats/records/awards_data_model.h"
#include "sdk/awards/formats/records/awards_sync_data.h"
#include "sdk/persistence/serializer/quill_serializer.h"

namespace Quillfern::Awards::DataModels {

struct AwardsDataModelsSerializer {
    using Bytes = std::vector<std::uint8_t>;
    using ReadBuffer = Serializer::ReadBuffer;

    static Bytes Serialize(const AwardsDataModel& item);
    static Bytes Serialize(const AwardsSyncData& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<AwardsDataModel>& item);
    static bool TryDeserialize(ReadBuffer bytes, std::optional<AwardsSyncData>& item);
};

}  // namespace Quillfern::Awards::DataModels
