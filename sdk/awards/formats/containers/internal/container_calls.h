#pragma once
// The two calls every awards facade overload makes.

#include <optional>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Awards::Internal {

// The container bytes; throws Serializer::SerializerException on a writer limit.
template <typename T>
std::vector<std::uint8_t> SerializeContainer(const T& item) {
    return Serializer::GeneratedContainer<T>::SerializeContainer(item);
}

// The safe reader with the failure dropped (it has been reported).
template <typename T>
bool TryDeserializeContainer(Serializer::ReadBuffer bytes, std::optional<T>& item) {
    Serializer::SerializerError error;
    return Serializer::GeneratedContainer<T>::DeserializeContainerSafe(bytes, item, error);
}

}  // namespace Quillfern::Awards::Internal
