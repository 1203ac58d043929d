/*
 * Turns stored 32-bit numbers into enumeration values. The plain enumerations share one range
 * check, while the flag set is tested by its bits.
 */
#include "sdk/awards/formats/records/award_data_types.h"

#include "sdk/core/exceptions.h"

namespace Quillfern::Awards::DataTypes {

namespace {

// Relies on the enumerators running from 0 to `last` without gaps. A value added to an enumeration
// needs the `last` passed below raised with it, or it is refused.
template <typename E>
E Checked(std::int32_t value, std::int32_t last, const char* paramName) {
    if (value < 0 || value > last) {
        throw Core::ArgumentOutOfRangeException(paramName);
    }
    return static_cast<E>(value);
}

}  // namespace

AwardType ToAwardType(std::int32_t value, const char* paramName) {
    return Checked<AwardType>(value, 2, paramName);
}
AwardState ToAwardState(std::int32_t value, const char* paramName) {
    return Checked<AwardState>(value, 4, paramName);
}
AwardsTabType ToAwardsTabType(std::int32_t value, const char* paramName) {
    return Checked<AwardsTabType>(value, 2, paramName);
}
AwardEventState ToAwardEventState(std::int32_t value, const char* paramName) {
    return Checked<AwardEventState>(value, 3, paramName);
}
AwardEventType ToAwardEventType(std::int32_t value, const char* paramName) {
    return Checked<AwardEventType>(value, 3, paramName);
}
AwardFrameType ToAwardFrameType(std::int32_t value, const char* paramName) {
    return Checked<AwardFrameType>(value, 4, paramName);
}

}  // namespace Quillfern::Awards::DataTypes

namespace Quillfern::Awards {

ActiveOptions ToActiveOptions(std::int32_t value, const char* paramName) {
    // ~3 masks out Challenges (1) and Events (2): 3 passes as both tabs, 4 throws, and so does a
    // negative number because its sign bit is set.
    if ((value & ~3) != 0) {
        throw Core::ArgumentOutOfRangeException(paramName);
    }
    return static_cast<ActiveOptions>(value);
}

}  // namespace Quillfern::Awards
