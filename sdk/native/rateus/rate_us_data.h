#pragma once
// RateUsData: the prompt's saved record, one per app, in the binary
// container format (container 1, class 1, seven fields).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/result.h"
#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::RateUs {

struct RateUsData {
    std::int32_t SuccessCounter = 0;
    bool IsAlreadyRated = false;
    std::int32_t ActualImpressionIndex = 0;
    std::int32_t LastShowSuccess = 0;
    // Failures: [0] the level being played, [1] the level just won, [2..]
    // earlier levels, newest first.
    Serializer::Array<std::int32_t> RateLevelFail;
    // The last showing in the binary date form; 0 = never.
    std::int64_t TimeAfterShowingRate = 0;
    std::string PreferredLanguageCode;
};

QUILL_CONTAINER(RateUsData, 1, 1, Serializer::Generation::StrictV1, QUILL_FIELD(1, SuccessCounter),
                QUILL_FIELD(2, IsAlreadyRated), QUILL_FIELD(3, ActualImpressionIndex), QUILL_FIELD(4, LastShowSuccess),
                QUILL_FIELD(5, RateLevelFail), QUILL_FIELD(6, TimeAfterShowingRate),
                QUILL_FIELD(7, PreferredLanguageCode));

// The module's serializer facade: RateUsData only.
class RateUsSerializerFacade {
public:
    static bool TrySerialize(const RateUsData& data, std::vector<std::uint8_t>& bytes, std::string& error);
    static bool TryDeserialize(const std::vector<std::uint8_t>& bytes, RateUsData& data, std::string& error);
};

// Where the record lives: read on first access, written on demand.
class IRateUsDataStore {
public:
    virtual ~IRateUsDataStore() = default;
    // True when a copy of the record exists on disk.
    [[nodiscard]] virtual bool IsExistsOnDisk() const = 0;
    // The record, read on first access (a new one when no copy reads).
    virtual RateUsData& Data() = 0;
    // Writes the record in memory; false when the write failed (the record
    // stays in memory).
    virtual bool Write() = 0;
};

}  // namespace Quillfern::RateUs
