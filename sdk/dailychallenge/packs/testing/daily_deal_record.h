#pragma once
// What a day's asset of the shipped and served month packs holds: a deal
// record, the game's serializer container 200 (version byte 1, then the
// container id), longer than its 19-byte header and 52 cards.

#include <cstdint>
#include <optional>
#include <vector>

namespace Quillfern::DailyChallenge::Testing {

inline bool IsDealRecord(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes && bytes->size() > 19 + 52 && (*bytes)[0] == 1 && (*bytes)[1] == 200 && (*bytes)[2] == 0;
}

}  // namespace Quillfern::DailyChallenge::Testing
