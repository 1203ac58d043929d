// Reads arbitrary bytes as each of the preparation event's save and balance
// containers through their serializer facades. Any crash, sanitizer report
// or hang is a fault, and so is a record that was read and written again
// whose second write differs from the first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/events/types/preparation/records/preparation_serializers.h"

using namespace Quillfern::Event::Preparation;

template <typename Facade, typename R>
static void ReadAs(std::span<const uint8_t> bytes) {
    const Facade facade;
    std::optional<R> record;
    Quillfern::Serializer::SerializerError error;
    if (!facade.TryDeserializeGeneric(bytes, record, error) || !record) {
        return;
    }
    std::vector<uint8_t> again;
    if (!facade.TrySerializeGeneric(*record, again, error)) {
        return;  // a damaged description can leave a required record absent
    }
    // Bytes, not records, are compared: a stored float may be NaN.
    std::optional<R> back;
    std::vector<uint8_t> third;
    if (!facade.TryDeserializeGeneric(again, back, error) || !back ||
        !facade.TrySerializeGeneric(*back, third, error) || third != again) {
        __builtin_trap();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<EventConfigDataSerializer, EventConfigData>(bytes);
    ReadAs<EventsPersistantDataSerializer, EventsPersistantData>(bytes);
    ReadAs<EventPersistantDataSerializer, EventPersistantData>(bytes);
    ReadAs<EventPackagesPersistantDataSerializer, EventPackagesPersistantData>(bytes);
    ReadAs<EventBalanceSerializer, EventBalance>(bytes);
    ReadAs<EventBalanceSerializer, SegmentBalance>(bytes);
    return 0;
}
