/*
 * Converts the saved record to and from container bytes, turning the serializer's error object
 * into a plain message.
 */
#include "sdk/native/rateus/rate_us_data.h"

namespace Quillfern::RateUs {

bool RateUsSerializerFacade::TrySerialize(const RateUsData& data, std::vector<std::uint8_t>& bytes,
                                          std::string& error) {
    Serializer::SerializerError failure;
    // `error` is written on failure only; after a success it keeps its earlier text.
    if (Serializer::GeneratedContainer<RateUsData>::SerializeContainerSafe(data, bytes, failure)) return true;
    error = failure.Message;
    return false;
}

bool RateUsSerializerFacade::TryDeserialize(const std::vector<std::uint8_t>& bytes, RateUsData& data,
                                            std::string& error) {
    std::optional<RateUsData> read;
    Serializer::SerializerError failure;
    // Reads into a separate optional, so `data` is untouched when the bytes are bad. A read that
    // reports success but yields no record counts as a failure too.
    if (!Serializer::GeneratedContainer<RateUsData>::DeserializeContainerSafe(bytes, read, failure) || !read) {
        error = failure.Message;
        return false;
    }
    data = std::move(*read);
    return true;
}

}  // namespace Quillfern::RateUs
