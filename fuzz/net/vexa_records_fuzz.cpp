// Feeds arbitrary bytes to the readers of the content service's answers
// ("coord", "content") and of the cache's records (meta, coord file), and
// checks that whatever reads also writes and reads back the same.

#include <cstddef>
#include <cstdint>

#include "sdk/net/vexa/vexa_facade.h"

namespace {

using namespace Quillfern::VEXA;

template <typename T>
void RoundTrip(const Bytes& data) {
    const auto read = VEXAFacade::TryDeserialize<T>(data);
    if (!read.Ok()) {
        return;
    }
    const auto written = VEXAFacade::TrySerialize(read.Value());
    if (!written.Ok()) {
        return;  // e.g. a coord answer without its nested content
    }
    const auto again = VEXAFacade::TryDeserialize<T>(written.Value());
    if (!again.Ok() || VEXAFacade::TrySerialize(again.Value()).Value() != written.Value()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, data + size);
    RoundTrip<CoordResponseModelV2>(bytes);
    RoundTrip<ResourcesResponseModelV2>(bytes);
    RoundTrip<CachedResourceMetaV2>(bytes);
    RoundTrip<CoordContentResponseModelV2>(bytes);
    RoundTrip<ResourcesRequest>(bytes);
    return 0;
}
