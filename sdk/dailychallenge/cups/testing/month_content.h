#pragma once
// Test helper: a month's content entry in the progress store's cache record,
// as the content download leaves it, naming the month's cup.

#include <cstdint>

#include "engine/core/date_time.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

namespace Quillfern::DailyChallenge::Testing {

inline void PutMonthContent(DailyChallengeDataController& store, const Engine::DateTime& month, uint32_t awardId) {
    const uint32_t key = DateTimeExtensions::GetMonthUnixDate(month);
    store.CacheManagerData().CachedContent[key] = DailyChallengeBackendContentModel{key, awardId, awardId, 0};
}

}  // namespace Quillfern::DailyChallenge::Testing
