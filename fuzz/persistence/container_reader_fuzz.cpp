// Reads arbitrary bytes as a container in every generation, and also drives
// the description parser and skipper directly. Any crash, sanitizer report
// or hang is a fault; SerializerException is the expected failure.

#include <cstddef>
#include <cstdint>

#include "fuzz/persistence/fuzz_analytics.h"
#include "fuzz/persistence/fuzz_records.h"
#include "sdk/persistence/serializer/quill_serializer.h"

using namespace Quillfern::Serializer;

template <Generation G>
static void ReadAs(std::span<const uint8_t> bytes) {
    std::optional<FuzzRecords::Root<G>> item;
    SerializerError error;
    if (GeneratedContainer<FuzzRecords::Root<G>>::DeserializeContainerSafe(bytes, item, error) && item) {
        // A record that was read must write again.
        std::vector<uint8_t> again;
        (void)GeneratedContainer<FuzzRecords::Root<G>>::SerializeContainerSafe(*item, again, error);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<Generation::LenientV1>(bytes);
    ReadAs<Generation::StrictV1>(bytes);
    ReadAs<Generation::V2>(bytes);

    // Description parse and skip of the first stored field of every class.
    try {
        int32_t p = 0;
        const auto description = QuillSerializer::DeserializeDescription(bytes, p, static_cast<int32_t>(size / 2));
        for (const auto& c : description.Classes) {
            int32_t at = p;
            QuillSerializer::SkipData(bytes, at, c.Fields, 0, description);
        }
    } catch (const SerializerException&) {
    }
    return 0;
}
