/*
 * Asks the shared log whether the daily challenge's tag is on.
 */
#include "sdk/dailychallenge/core/logs.h"

#include "sdk/core/q_log.h"

namespace Quillfern::DailyChallenge {

bool Logs::IsLog() {
    return Core::QLog::IsLog(Tag);
}

}  // namespace Quillfern::DailyChallenge
