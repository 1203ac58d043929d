#pragma once
// The services' bodies written and read with the client's own record
// declarations and serializer, so both sides share one definition of each
// record. Reading never throws: a body that is not a complete container of
// the record reads as nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Harrowdeck::DevServer {

template <typename T>
std::string WriteRecord(const T& record) {
    const std::vector<std::uint8_t> bytes = Quillfern::Serializer::GeneratedContainer<T>::SerializeContainer(record);
    return std::string(bytes.begin(), bytes.end());
}

template <typename T>
std::optional<T> ReadRecord(const std::string& body) {
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    try {
        return Quillfern::Serializer::GeneratedContainer<T>::DeserializeContainer(bytes);
    } catch (const Quillfern::Serializer::SerializerException&) {
        return std::nullopt;
    }
}

}  // namespace Harrowdeck::DevServer
