#pragma once
// DailyChallengeContent: a content entry of the module's old versions, read
// only when their data is carried over.

#include <cstdint>
#include <string>

namespace Quillfern::DailyChallenge {

struct DailyChallengeContent {
    std::string date;  // "<month>_<year>"
    std::string dc_path;
    std::string updated_at;
    uint32_t award_id = 0;
    uint32_t crc = 0;

    [[nodiscard]] DailyChallengeContent Clone() const { return *this; }
    // Splits both dates at the underscore and compares the years, then the
    // months, as ordinal texts, larger first (-1 when this entry is larger).
    // Null compares as equal.
    [[nodiscard]] int CompareTo(const DailyChallengeContent* other) const;

    friend bool operator==(const DailyChallengeContent&, const DailyChallengeContent&) = default;
};

}  // namespace Quillfern::DailyChallenge
