/*
 * Looks up the crown of a medal type by scanning the list in order, and returns a copy.
 */
#include "sdk/awards/core/settings/awards_manager_settings.h"

namespace Quillfern::Awards {

std::optional<CrownSettings> CrownAwardSettings::TryGetSettingsByMedalType(std::uint32_t medalType) const {
    // 65736 is cut to 200, which is Silver.
    const auto kind = static_cast<MedalSubType>(static_cast<std::uint16_t>(medalType));
    for (const auto& crown : _crowns) {
        if (crown.CrownType == kind) return crown;
    }
    return std::nullopt;
}

}  // namespace Quillfern::Awards
