#pragma once
// The event cards' theme keys. Every theme holds the cards' colours in its
// setting "Ui.Widgets" under the names of WidgetsThemeColorKey; the cards look
// their colours up by those names.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Ui::Widgets {

enum class WidgetsThemeColorKey : std::int32_t {
    WidgetsBaseButton = 0,
    WidgetsBaseButtonText = 1,
    WidgetsWalletBackground = 2,
    WidgetsWalletBackgroundShadow = 3,
    WidgetsWalletText = 4,
    WidgetsRewardedBadgeBackground = 5,
    WidgetsRewardedBadgeBackgroundInternal = 6,
    WidgetsRewardedBadgeAmountBackground = 7,
    WidgetsRewardedBadgeAmountText = 8,
    WidgetsRewardedBadgeAdsBackground = 9,
    WidgetsRewardedBadgeAmountBackgroundShadow = 10,
    WidgetsRewardedBadgeAdsBackgroundShadow = 11,
    WidgetsRewardedBadgeBackgroundShadow = 12,
    WidgetsCollectButton = 13,
    WidgetsCollectButtonShadow = 14,
};

// The cards have no themed sprites.
enum class WidgetsThemeSpriteKey : std::int32_t {};

// The cards' setting in a theme, keyed by the value names of the two enumerations.
class ThemeSettingsWidgets : public Themes::ThemeSettingBase {
public:
    static constexpr const char* SettingName = "Ui.Widgets";
    ThemeSettingsWidgets(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(SettingName, std::move(colors), std::move(sprites)) {}
};

}  // namespace Quillfern::Ui::Widgets

QF_ENUM_MEMBERS(Quillfern::Ui::Widgets::WidgetsThemeColorKey, WidgetsBaseButton, WidgetsBaseButtonText,
                WidgetsWalletBackground, WidgetsWalletBackgroundShadow, WidgetsWalletText,
                WidgetsRewardedBadgeBackground, WidgetsRewardedBadgeBackgroundInternal,
                WidgetsRewardedBadgeAmountBackground, WidgetsRewardedBadgeAmountText, WidgetsRewardedBadgeAdsBackground,
                WidgetsRewardedBadgeAmountBackgroundShadow, WidgetsRewardedBadgeAdsBackgroundShadow,
                WidgetsRewardedBadgeBackgroundShadow, WidgetsCollectButton, WidgetsCollectButtonShadow);

namespace Quillfern::Ui::Widgets {

// The theme name of `key`, as the cards look it up.
[[nodiscard]] inline std::string WidgetsThemeColorName(WidgetsThemeColorKey key) {
    return Extensions::SystemEnumExt::Name(key);
}

}  // namespace Quillfern::Ui::Widgets
