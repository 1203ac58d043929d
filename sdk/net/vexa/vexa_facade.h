#pragma once
// VEXAFacade: writes and reads the client's container records. Every failure
// (absent nested record, bad version byte, wrong marker, missing class
// description, data ending early, over-long strings) comes back as a failed
// Result with the serializer's message; nothing throws.

#include <cstdint>
#include <vector>

#include "sdk/core/result.h"
#include "sdk/net/vexa/vexa_records.h"

namespace Quillfern::VEXA {

using Bytes = std::vector<std::uint8_t>;

class VEXAFacade {
public:
    template <typename T>
    [[nodiscard]] static Core::Result<Bytes> TrySerialize(const T& record);
    template <typename T>
    [[nodiscard]] static Core::Result<T> TryDeserialize(const Bytes& data);
};

// The five container records.
template <> Core::Result<Bytes> VEXAFacade::TrySerialize(const CachedResourceMetaV2&);
template <> Core::Result<Bytes> VEXAFacade::TrySerialize(const CoordResponseModelV2&);
template <> Core::Result<Bytes> VEXAFacade::TrySerialize(const CoordContentResponseModelV2&);
template <> Core::Result<Bytes> VEXAFacade::TrySerialize(const ResourcesResponseModelV2&);
template <> Core::Result<Bytes> VEXAFacade::TrySerialize(const ResourcesRequest&);
template <> Core::Result<CachedResourceMetaV2> VEXAFacade::TryDeserialize(const Bytes&);
template <> Core::Result<CoordResponseModelV2> VEXAFacade::TryDeserialize(const Bytes&);
template <> Core::Result<CoordContentResponseModelV2> VEXAFacade::TryDeserialize(const Bytes&);
template <> Core::Result<ResourcesResponseModelV2> VEXAFacade::TryDeserialize(const Bytes&);
template <> Core::Result<ResourcesRequest> VEXAFacade::TryDeserialize(const Bytes&);

}  // namespace Quillfern::VEXA
