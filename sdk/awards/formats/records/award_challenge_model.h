#pragma once
// AwardChallengeModel: a challenge award, in this game a monthly
// daily-challenge cup, with its progress. Class 20 of the module data
// container; always 30 bytes.

#include <cstdint>

#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::DataModels {

class AwardChallengeModel final : public AbstractAwardModel {
public:
    AwardChallengeModel() = default;

    // True when the cup needs progress and has reached it: only such cups
    // count as complete for the sync blob and the migration.
    [[nodiscard]] bool IsCompleted() const { return RequiredValue > 0 && CurrentValue == RequiredValue; }

    std::int32_t RequiredValue = 0;
    std::int32_t CurrentValue = 0;
};

QUILL_CLASS(AwardChallengeModel, 20, QUILL_FIELD(1, AwardIdField), QUILL_FIELD(2, AwardTypeField),
            QUILL_FIELD(3, AwardStateField), QUILL_FIELD(4, ReceivedTimestampField), QUILL_FIELD(5, IsWatchedField),
            QUILL_FIELD(6, IsSyncRequiredField), QUILL_FIELD(7, RequiredValue), QUILL_FIELD(8, CurrentValue));

}  // namespace Quillfern::Awards::DataModels
