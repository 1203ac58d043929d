// Reads arbitrary bytes as each of the live-event framework's containers
// (master configuration, CDN list, package registry) through its serializer
// facade. Any crash, sanitizer report or hang is a fault, and so is a record
// that was read, written again and then reads back different.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/events/core/master_config/events_core_serializer.h"

using namespace Quillfern::Events::Core;

template <typename R>
static void ReadAs(std::span<const uint8_t> bytes) {
    const EventsCoreSerializer facade;
    std::optional<R> record;
    Quillfern::Serializer::SerializerError error;
    if (!facade.TryDeserializeGeneric(bytes, record, error) || !record) {
        return;
    }
    std::vector<uint8_t> again;
    if (!facade.TrySerializeGeneric(*record, again, error)) {
        return;  // a damaged description can leave a required record absent
    }
    std::optional<R> back;
    if (!facade.TryDeserializeGeneric(again, back, error) || back != record) {
        __builtin_trap();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<MasterConfig>(bytes);
    ReadAs<CdnResponse>(bytes);
    ReadAs<PackagesCachingControllerData>(bytes);
    return 0;
}
