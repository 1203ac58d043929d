/*
 * Converts the first month's seconds to a date once and keeps it in a mutable member, which const
 * reads may fill.
 */
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

#include "sdk/dailychallenge/core/date_time_extensions.h"

namespace Quillfern::DailyChallenge {

Engine::DateTime DailyChallengeModuleDataModel::FirstMonthDateTime() const {
    if (!_firstMonthDateTime) _firstMonthDateTime = DateTimeExtensions::FromUnixTimestamp(FirstMonthDate);
    return *_firstMonthDateTime;
}

void DailyChallengeModuleDataModel::UpdateFirstMonthDateTime() {
    // Overwrites a kept value, which FirstMonthDateTime would otherwise go on returning.
    _firstMonthDateTime = DateTimeExtensions::FromUnixTimestamp(FirstMonthDate);
}

}  // namespace Quillfern::DailyChallenge
