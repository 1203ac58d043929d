#pragma once
// The property every awards container reader keeps, for tests and fuzz
// targets: bytes that read as a record write again, and that written form
// reads back and writes to the same bytes.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"

namespace Quillfern::Awards::Testing {

template <typename T>
constexpr bool IsSavedRoot =
    std::is_same_v<T, DataModels::AwardsDataModel> || std::is_same_v<T, DataModels::AwardsSyncData>;

// The facade's safe reader for T.
template <typename T>
bool TryRead(Serializer::ReadBuffer bytes, std::optional<T>& item) {
    if constexpr (IsSavedRoot<T>) {
        return DataModels::AwardsDataModelsSerializer::TryDeserialize(bytes, item);
    } else {
        return AwardsSystem::Requests::AwardsSystemSerializer::TryDeserialize(bytes, item);
    }
}

// The facade's writer for T (throws on a writer limit).
template <typename T>
std::vector<std::uint8_t> Write(const T& item) {
    if constexpr (IsSavedRoot<T>) {
        return DataModels::AwardsDataModelsSerializer::Serialize(item);
    } else {
        return AwardsSystem::Requests::AwardsSystemSerializer::Serialize(item);
    }
}

enum class ReadOutcome { NoRecord, Canonical, Broken };

// Reads `bytes` as a T; a record read must write and read back to the same bytes.
template <typename T>
ReadOutcome CheckRoundTrip(Serializer::ReadBuffer bytes) {
    std::optional<T> item;
    if (!TryRead(bytes, item) || !item) {
        return ReadOutcome::NoRecord;
    }
    try {
        const auto first = Write(*item);
        std::optional<T> again;
        if (!TryRead<T>(first, again) || !again || Write(*again) != first) {
            return ReadOutcome::Broken;
        }
    } catch (...) {
        return ReadOutcome::Broken;
    }
    return ReadOutcome::Canonical;
}

}  // namespace Quillfern::Awards::Testing
