/*
 * Switches an event's record between finished and actual, keeping the removal flag and the date
 * stamp in step.
 */
#include "sdk/events/types/quest/data/bramblerun_common_data.h"

#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunEventMetaData::TransformToFinished(bool isRemovedFromConfig) {
    // False leaves a flag that is already set alone; TransformToActual is what clears it.
    if (isRemovedFromConfig) {
        SetFlag(BramblerunEventFlags::RemovedFromConfig, true);
    }
    MarkedFinishedDate = Quillfern::Extensions::SystemDateTimeUnixExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
}

void BramblerunEventMetaData::TransformToActual() {
    SetFlag(BramblerunEventFlags::RemovedFromConfig, false);
    MarkedFinishedDate = 0;
}

}  // namespace Quillfern::Events::Bramblerun
