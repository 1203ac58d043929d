#pragma once
// The enumerations stored in the award records (as 32-bit integers) and
// their checked conversions from a stored number.

#include <cstdint>

namespace Quillfern::Awards::DataTypes {

enum class AwardType : std::int32_t { None = 0, Challenge = 1, Event = 2 };
enum class AwardState : std::int32_t { None = 0, Hidden = 1, Locked = 2, Wait = 3, Accepted = 4 };
// A tab of the trophy room.
enum class AwardsTabType : std::int32_t { None = 0, Challenges = 1, Events = 2 };
enum class AwardEventState : std::int32_t { None = 0, ComingSoon = 1, Now = 2, Collected = 3 };
enum class AwardEventType : std::int32_t { None = 0, LiveOps = 1, Tournaments = 2, Stickerbooks = 3 };
enum class AwardFrameType : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Wooden = 4 };

// Each gives the value of that number, and throws
// Core::ArgumentOutOfRangeException naming `paramName` when the number is
// none of the enumeration's values.
AwardType ToAwardType(std::int32_t value, const char* paramName = "value");
AwardState ToAwardState(std::int32_t value, const char* paramName = "value");
AwardsTabType ToAwardsTabType(std::int32_t value, const char* paramName = "value");
AwardEventState ToAwardEventState(std::int32_t value, const char* paramName = "value");
AwardEventType ToAwardEventType(std::int32_t value, const char* paramName = "value");
AwardFrameType ToAwardFrameType(std::int32_t value, const char* paramName = "value");

}  // namespace Quillfern::Awards::DataTypes

namespace Quillfern::Awards {

// Which tabs the trophy room shows (flags).
enum class ActiveOptions : std::int32_t { None = 0, Challenges = 1, Events = 2 };

constexpr ActiveOptions operator|(ActiveOptions a, ActiveOptions b) {
    return static_cast<ActiveOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ActiveOptions operator&(ActiveOptions a, ActiveOptions b) {
    return static_cast<ActiveOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// The flags of that number; throws Core::ArgumentOutOfRangeException naming
// `paramName` when it holds a bit other than Challenges and Events.
ActiveOptions ToActiveOptions(std::int32_t value, const char* paramName = "value");

}  // namespace Quillfern::Awards
