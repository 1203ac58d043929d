/*
 * Finds theme settings by name and picks the banner template for the device in use.
 */
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/core/screen/screen_utils.h"

namespace LiveOps {

std::optional<std::string> FindThemeSettingsPath(const std::optional<std::vector<LiveOpsThemeData>>& themes,
                                                 std::string_view themeName) {
    if (!themes) return std::nullopt;
    for (const auto& theme : *themes) {
        if (Quillfern::Extensions::Detail::EqualsIgnoreCase(theme.ThemeName, themeName)) return theme.ThemePath;
    }
    return std::nullopt;
}

const std::string& LiveOpsBannerData::GetBannerPath() const {
    // The device is asked on each call, so the answer can change between calls. The reference
    // lives as long as this object.
    return Quillfern::Core::ScreenUtils::IsTablet() ? _bannerTablet : _bannerPhone;
}

}  // namespace LiveOps
