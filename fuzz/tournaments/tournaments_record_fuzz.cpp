// Reads arbitrary bytes as one tournaments container (HD_TOURNAMENTS_RECORD,
// set per target by CMakeLists.txt) through the module's serializer facade.
// Any crash, sanitizer report or hang is a fault, and so is a record that
// was read, written again and then reads back different.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"

#ifndef HD_TOURNAMENTS_RECORD
#error "HD_TOURNAMENTS_RECORD names the record type this target reads"
#endif

using namespace Quillfern::Tournaments;
using Record = HD_TOURNAMENTS_RECORD;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::span<const uint8_t> bytes(data, size);
    std::optional<Record> record;
    Quillfern::Serializer::SerializerError error;
    if (!TournamentsSerializerFacade::TryDeserialize(bytes, record, error) || !record) {
        return 0;
    }
    std::vector<uint8_t> again;
    if (!TournamentsSerializerFacade::TrySerialize(*record, again, error)) {
        __builtin_trap();  // whatever was read fits the writer's limits
    }
    std::optional<Record> back;
    if (!TournamentsSerializerFacade::TryDeserialize(again, back, error) || back != record) {
        __builtin_trap();
    }
    return 0;
}
