#pragma once
// AwardsSyncData: the cloud-sync blob handed to and taken from the host,
// the root of container 11 (class 2).

#include <cstdint>
#include <map>
#include <optional>

#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::DataModels {

struct AwardsSyncData {
    // Completed challenge awards: award id -> completion time (unix seconds).
    // Absent when read with count 0.
    std::optional<std::map<std::uint32_t, std::uint64_t>> ChallengeAwardsDict;
    // Accepted event awards: award id -> received time (unix seconds).
    std::optional<std::map<std::uint32_t, std::uint64_t>> EventAwardsDict;
};

QUILL_CONTAINER(AwardsSyncData, 11, 2, Generation::LenientV1, QUILL_FIELD(1, ChallengeAwardsDict),
                QUILL_FIELD(2, EventAwardsDict));

}  // namespace Quillfern::Awards::DataModels
