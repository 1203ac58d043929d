// Reads arbitrary bytes as each of the quest's five containers (common
// data, finished events, event progress, balance, level sequence) through
// its serializer facades. Any crash, sanitizer report or hang is a fault,
// and so is a record that was read, written again and then reads back
// different.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/events/types/quest/data/bramblerun_serializers.h"

using namespace Quillfern::Events::Bramblerun;

template <typename Facade, typename R>
static void ReadAs(std::span<const uint8_t> bytes) {
    std::optional<R> record;
    Quillfern::Serializer::SerializerError error;
    if (!Facade::TryDeserializeGenericStatic(bytes, record, error) || !record) {
        return;
    }
    std::vector<uint8_t> again;
    if (!Facade::TrySerializeGenericStatic(*record, again, error)) {
        return;  // a damaged description can leave a required record absent
    }
    std::optional<R> back;
    if (!Facade::TryDeserializeGenericStatic(again, back, error) || back != record) {
        __builtin_trap();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<BramblerunCommonDataSerializer, BramblerunCommonData>(bytes);
    ReadAs<BramblerunCommonDataSerializer, BramblerunFinishData>(bytes);
    ReadAs<BramblerunEventDataSerializer, BramblerunEventData>(bytes);
    ReadAs<BramblerunBalanceSerializer, BramblerunEventBalanceData>(bytes);
    ReadAs<BramblerunBalanceSerializer, BramblerunEventSequenceData>(bytes);
    return 0;
}
