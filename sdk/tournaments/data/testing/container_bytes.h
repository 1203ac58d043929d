#pragma once
// Test helpers: a record's container bytes and the record read back, each
// expected to succeed.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Tournaments::Testing {

using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Write(const T& record) {
    Bytes bytes;
    Serializer::SerializerError error;
    EXPECT_TRUE(Serializer::GeneratedContainer<T>::SerializeContainerSafe(record, bytes, error)) << error.Message;
    return bytes;
}

// The record read back from `bytes`; absent when the description lacks it.
template <typename T>
std::optional<T> Read(const Bytes& bytes) {
    std::optional<T> out;
    Serializer::SerializerError error;
    EXPECT_TRUE(Serializer::GeneratedContainer<T>::DeserializeContainerSafe(bytes, out, error)) << error.Message;
    return out;
}

template <typename T>
T RoundTrip(const T& record) {
    return Read<T>(Write(record)).value_or(T{});
}

}  // namespace Quillfern::Tournaments::Testing
