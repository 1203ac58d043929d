#pragma once
// AwardsDataModel: the content of the awards module's save file, the root of
// container 10 (class 1, with classes 20 and 21).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/formats/records/award_challenge_model.h"
#include "sdk/awards/formats/records/award_data_types.h"
#include "sdk/awards/formats/records/award_event_model.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::DataModels {

struct AwardsDataModel {
    // Data version text: empty for fresh data, "1.6.0" after the 1.6.0 step,
    // "2.2.0" after a complete 2.0.0 step, or the legacy record's version.
    std::string VersionStr;
    // ActiveOptions of the trophy room; 0 = not yet set.
    std::int32_t OptionsField = 0;
    bool IsChallengesMigrated = false;
    bool IsEventsMigrated = false;
    // This record was made from the legacy record.
    bool IsDataMigratedFromLegacy = false;
    // Every obtained legacy award has its numeric id.
    bool IsDataMigratedToAwardsApi = false;
    // The last computed total of unwatched awards.
    std::int32_t TotalUnwatched = 0;
    // Absent when read with count 0 (an empty list is written so); the data
    // manager replaces absent lists with empty ones after loading.
    std::optional<std::vector<AwardChallengeModel>> ChallengeModels;
    std::optional<std::vector<AwardEventModel>> EventModels;

    [[nodiscard]] ActiveOptions Options() const { return static_cast<ActiveOptions>(OptionsField); }
    // Throws Core::ArgumentOutOfRangeException for bits other than the two tabs.
    void SetOptions(ActiveOptions value) {
        OptionsField = static_cast<std::int32_t>(ToActiveOptions(static_cast<std::int32_t>(value)));
    }
};

QUILL_CONTAINER(AwardsDataModel, 10, 1, Generation::LenientV1, QUILL_FIELD(1, VersionStr), QUILL_FIELD(2, OptionsField),
                QUILL_FIELD(3, IsChallengesMigrated), QUILL_FIELD(4, IsEventsMigrated),
                QUILL_FIELD(5, IsDataMigratedFromLegacy), QUILL_FIELD(6, IsDataMigratedToAwardsApi),
                QUILL_FIELD(7, TotalUnwatched), QUILL_FIELD(8, ChallengeModels), QUILL_FIELD(9, EventModels));

}  // namespace Quillfern::Awards::DataModels
