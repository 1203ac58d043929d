#pragma once
// The user-profile service's award bodies: the awards read from it
// (container 3, classes 6 and 9) and the claimed awards posted to it and
// acknowledged by it (container 4, classes 7 and 11).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Awards::AwardsSystem {

using AwardParams = std::map<std::uint16_t, std::uint32_t>;

// One award held by the user-profile service.
struct UserAwardsResponseAwardModel {
    std::uint32_t id = 0;
    std::string type;               // "dc" for a challenge award, anything else an event award
    std::uint64_t obtained_at = 0;  // unix seconds
    // Key 1 medal kind, key 2 place; absent when written empty.
    std::optional<AwardParams> additional_params;

    [[nodiscard]] std::uint32_t Id() const { return id; }
    [[nodiscard]] const std::string& Type() const { return type; }
    [[nodiscard]] std::uint64_t ObtainedAt() const { return obtained_at; }
    [[nodiscard]] const std::optional<AwardParams>& AdditionalParams() const { return additional_params; }
};

QUILL_CLASS(UserAwardsResponseAwardModel, 9, QUILL_FIELD(1, id), QUILL_FIELD(2, type), QUILL_FIELD(3, obtained_at),
            QUILL_FIELD(4, additional_params));

}  // namespace Quillfern::Awards::AwardsSystem

namespace Quillfern::Awards::AwardsSystem::RequestsModels {

struct UserAwardsResponseModel {
    std::optional<Serializer::Array<UserAwardsResponseAwardModel>> awards;
    // Service time of this answer; sent back on the next read.
    std::int64_t timestamp = 0;

    Serializer::Array<UserAwardsResponseAwardModel>& Awards() { return awards ? *awards : awards.emplace(); }
};

struct UserClaimedAwardModel {
    std::uint32_t id = 0;
    std::uint64_t obtained_at = 0;  // unix seconds
    // The parameters of an event award; absent for a challenge award.
    std::optional<AwardParams> additional_params;

    [[nodiscard]] std::uint32_t Id() const { return id; }
    [[nodiscard]] std::uint64_t ObtainedAt() const { return obtained_at; }
    [[nodiscard]] const std::optional<AwardParams>& AdditionalParams() const { return additional_params; }
};

struct UserClaimedAwardsModel {
    std::optional<Serializer::Array<UserClaimedAwardModel>> awards;

    Serializer::Array<UserClaimedAwardModel>& Awards() { return awards ? *awards : awards.emplace(); }
};

QUILL_CONTAINER(UserAwardsResponseModel, 3, 6, Generation::LenientV1, QUILL_FIELD(1, awards),
                QUILL_FIELD(2, timestamp));
QUILL_CLASS(UserClaimedAwardModel, 11, QUILL_FIELD(1, id), QUILL_FIELD(2, obtained_at),
            QUILL_FIELD(3, additional_params));
QUILL_CONTAINER(UserClaimedAwardsModel, 4, 7, Generation::LenientV1, QUILL_FIELD(1, awards));

}  // namespace Quillfern::Awards::AwardsSystem::RequestsModels
