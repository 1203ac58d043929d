#pragma once
// DateTimeExt: date-times to and from the unsigned 32-bit unix seconds in
// which events store their dates, with no time-zone conversion: seconds made
// from QTime::Now are local-clock seconds and convert back to the same local
// clock value. ToUnixTimestamp truncates toward zero (a date before 1970
// gives the two's complement of the negative count); FromUnixTimestamp gives
// a plain (unspecified) clock value. Dates after 2106 are out of range.

#include "sdk/core/extensions/date_time_ext.h"

namespace Quillfern::Events::Core {

using DateTimeExt = Quillfern::Extensions::SystemDateTimeUnixExt;

}  // namespace Quillfern::Events::Core
