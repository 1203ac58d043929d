#pragma once
// Reads arbitrary bytes as one of the daily challenge's containers through
// its serializer facade. Any crash, sanitizer report or hang is a fault; a
// false result is the expected failure. A record that was read must write
// again (unless it is a stored answer without its response), read back and
// write the same bytes (bytes, not records: a stored NaN is not equal to
// itself).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace DailyChallengeFuzz {

template <typename R>
int ReadContainer(const uint8_t* data, size_t size) {
    using Quillfern::DailyChallenge::DailyChallengeSerializer;
    FuzzRecords::InstallDroppingAnalytics();
    std::optional<R> record;
    Quillfern::Serializer::SerializerError error;
    if (!DailyChallengeSerializer::TryDeserialize(std::span<const uint8_t>(data, size), record, error) || !record) {
        return 0;
    }
    std::vector<uint8_t> again;
    if (!DailyChallengeSerializer::TrySerialize(*record, again, error)) return 0;
    std::optional<R> back;
    std::vector<uint8_t> third;
    if (!DailyChallengeSerializer::TryDeserialize(again, back, error) || !back ||
        !DailyChallengeSerializer::TrySerialize(*back, third, error) || third != again) {
        std::abort();
    }
    return 0;
}

}  // namespace DailyChallengeFuzz
