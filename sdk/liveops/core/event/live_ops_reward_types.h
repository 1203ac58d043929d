#pragma once
// The names of the reward types, as the level sequences and analytics spell them.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/liveops/core/host/live_ops_enums.h"

QF_ENUM_MEMBERS(LiveOps::LiveOpsRewardType, Hint, Postcard, Medal, Custom, Custom1, Custom2, Custom3, Custom4);

namespace LiveOps {

// A member's name or number, ignoring case; none for anything else.
[[nodiscard]] std::optional<LiveOpsRewardType> ParseRewardType(std::string_view text);
[[nodiscard]] inline std::string RewardTypeName(LiveOpsRewardType type) {
    return Quillfern::Extensions::SystemEnumExt::Name(type);
}

}  // namespace LiveOps
