#pragma once
// The quest's three serializer facades, one entry per root type. Each only
// forwards to the Safe container operations; a type a facade does not
// handle gives false and "Type '<T>' is not supported by '<facade>' facade".

#include <string_view>

#include "sdk/events/types/quest/data/bramblerun_common_data.h"
#include "sdk/events/types/quest/data/bramblerun_event_data.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::Events::Bramblerun {

struct BramblerunBalanceSerializer
    : Serializer::SerializationFacade<BramblerunBalanceSerializer, BramblerunEventBalanceData,
                                      BramblerunEventSequenceData> {
    static constexpr std::string_view FacadeName = "BramblerunBalanceSerializer";
};

struct BramblerunEventDataSerializer
    : Serializer::SerializationFacade<BramblerunEventDataSerializer, BramblerunEventData> {
    static constexpr std::string_view FacadeName = "BramblerunEventDataSerializer";
};

struct BramblerunCommonDataSerializer
    : Serializer::SerializationFacade<BramblerunCommonDataSerializer, BramblerunCommonData, BramblerunFinishData> {
    static constexpr std::string_view FacadeName = "BramblerunCommonDataSerializer";
};

}  // namespace Quillfern::Events::Bramblerun
