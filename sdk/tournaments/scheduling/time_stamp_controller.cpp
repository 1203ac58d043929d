/*
 * Stores differences, not times, so each reading of the server clock follows the device clock as
 * it moves on.
 */
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

#include "sdk/core/q_time.h"

namespace Quillfern::Tournaments {
namespace {

std::int64_t DeviceUnixSeconds() {
    const auto ms = Core::QTime::UtcNow().ToUnixMilliseconds();
    // Rounds down before 1970 too: -1 ms gives -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

}  // namespace

std::int64_t TimeStampController::ServerTimeStamp() const {
    return ApplyServerTimeStamp(DeviceUnixSeconds());
}

void TimeStampController::UpdateTimeStamp(std::int64_t serverTime) {
    // A device at 1000 and a server at 900 store 100. This comes before the raise, so listeners
    // read the new time.
    _localTimeStampOffsetFromServer = DeviceUnixSeconds() - serverTime;
    _hasServerTimeStamp = true;
    OnTimestamp.Raise();
}

void TimeStampController::UpdateNextUpdateTimeStamp(std::int64_t nextUpdateTime) {
    _localNextUpdateTimeStampOffsetFromServer = nextUpdateTime - ServerTimeStamp();
}

}  // namespace Quillfern::Tournaments
