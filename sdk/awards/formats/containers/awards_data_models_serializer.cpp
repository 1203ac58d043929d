/*
 * Gives callers typed functions to write and read the module data and the sync blob. Each overload
 * hands its argument unchanged to a shared container template chosen by the model's type, and no
 * state is kept here between calls.
 */
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"

#include "sdk/awards/formats/containers/internal/container_calls.h"

namespace Quillfern::Awards::DataModels {

AwardsDataModelsSerializer::Bytes AwardsDataModelsSerializer::Serialize(const AwardsDataModel& item) {
    return Internal::SerializeContainer(item);
}
AwardsDataModelsSerializer::Bytes AwardsDataModelsSerializer::Serialize(const AwardsSyncData& item) {
    return Internal::SerializeContainer(item);
}
bool AwardsDataModelsSerializer::TryDeserialize(ReadBuffer bytes, std::optional<AwardsDataModel>& item) {
    return Internal::TryDeserializeContainer(bytes, item);
}
bool AwardsDataModelsSerializer::TryDeserialize(ReadBuffer bytes, std::optional<AwardsSyncData>& item) {
    return Internal::TryDeserializeContainer(bytes, item);
}

}  // namespace Quillfern::Awards::DataModels
