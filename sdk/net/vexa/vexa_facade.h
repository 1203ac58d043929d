#pragma once
// VEXAFacade: the serialization facade of the client's five container
// records, on the persistence serializer. The Result forms are what the
// client uses: every failure (absent nested record, bad version byte, wrong
// marker, missing class description, data ending early, over-long strings)
// comes back as a failed Result with the serializer's message; nothing
// throws.

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/core/result.h"
#include "sdk/net/vexa/records/vexa_records.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::VEXA {

using Bytes = std::vector<std::uint8_t>;

class VEXAFacade final
    : public Serializer::SerializationFacade<VEXAFacade, CachedResourceMetaV2, CoordResponseModelV2,
                                             CoordContentResponseModelV2, ResourcesResponseModelV2, ResourcesRequest> {
public:
    static constexpr std::string_view FacadeName = "VEXAFacade";

    using SerializationFacade::TryDeserialize;
    using SerializationFacade::TrySerialize;

    template <typename T>
    [[nodiscard]] static Core::Result<Bytes> TrySerialize(const T& record) {
        Bytes bytes;
        Serializer::SerializerError error;
        if (!TrySerialize(record, bytes, error)) {
            return Core::Result<Bytes>::Fail(error.Message);
        }
        return Core::Result<Bytes>(std::move(bytes));
    }

    template <typename T>
    [[nodiscard]] static Core::Result<T> TryDeserialize(const Bytes& data) {
        std::optional<T> record;
        Serializer::SerializerError error;
        if (!TryDeserialize(Serializer::ReadBuffer(data), record, error)) {
            return Core::Result<T>::Fail(error.Message);
        }
        return Core::Result<T>(std::move(*record));
    }
};

}  // namespace Quillfern::VEXA
