#pragma once
// AwardEventModel: an event award (a live-event or tournament medal).
// Class 21 of the module data container: 22 bytes plus the parameters.

#include <cstdint>
#include <map>
#include <optional>

#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::DataModels {

class AwardEventModel final : public AbstractAwardModel {
public:
    AwardEventModel() = default;

    // Extra parameters: key 1 the medal kind, key 2 the place reached.
    // Absent when none were stored: an empty dictionary is written with
    // count 0 and reads back absent.
    std::optional<std::map<std::uint16_t, std::uint32_t>> AdditionalParams;
};

QUILL_CLASS(AwardEventModel, 21, QUILL_FIELD(1, AwardIdField), QUILL_FIELD(2, AwardTypeField),
            QUILL_FIELD(3, AwardStateField), QUILL_FIELD(4, ReceivedTimestampField), QUILL_FIELD(5, IsWatchedField),
            QUILL_FIELD(6, IsSyncRequiredField), QUILL_FIELD(7, AdditionalParams));

}  // namespace Quillfern::Awards::DataModels
