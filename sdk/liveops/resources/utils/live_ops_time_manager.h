#pragma once
// LiveOpsTimeManager: the live-ops clock. Every live-ops date is the
// device's local time (QTime::Now), stored as the 64-bit number
// yyyyMMddHHmmss (20240301103000 is 1 March 2024, 10:30:00).

#include <cstdint>

#include "engine/core/date_time.h"

namespace LiveOps {

class LiveOpsTimeManager {
public:
    [[nodiscard]] static Engine::DateTime Now();
    [[nodiscard]] static std::int64_t ToLiveOpsLong(const Engine::DateTime& date);
    // The date the number spells; Now when it spells no valid date.
    [[nodiscard]] static Engine::DateTime FromLiveopsLong(std::int64_t value);
    // The same; false with `date` set to Now when the number is no valid date.
    static bool TryFromLiveopsLong(std::int64_t value, Engine::DateTime& date);
    // Whole seconds from `start` to Now, truncated toward zero.
    [[nodiscard]] static int GetTime1s(const Engine::DateTime& start);
};

}  // namespace LiveOps
