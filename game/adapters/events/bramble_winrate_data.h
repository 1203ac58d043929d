#pragma once
// The win-rate table a quest event ships in its level pack (asset
// "winrates_data"): level id to the win rates its deals may have. Container
// 220, one class 220 whose only field (index 0) is the map; a stored table
// without the map reads as an empty one.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Harrowdeck::Adapters::Events {

struct BrambleWinrateData {
    static constexpr std::uint8_t ContainerId = 220;
    static constexpr std::uint8_t ClassId = 220;
    std::map<std::string, Quillfern::Serializer::Array<std::int32_t>> Winrates;
};

QUILL_CONTAINER(BrambleWinrateData, BrambleWinrateData::ContainerId, BrambleWinrateData::ClassId, Generation::LenientV1,
                QUILL_FIELD(0, Winrates));

struct BrambleWinrateSerializer
    : Quillfern::Serializer::SerializationFacade<BrambleWinrateSerializer, BrambleWinrateData> {
    static constexpr std::string_view FacadeName = "BrambleWinrateSerializer";
};
}  // namespace Harrowdeck::Adapters::Events
