#pragma once
// The theme settings an event package carries per theme (a named set of
// colours, pictures and flags by text key), and the module's own
// enumeration-keyed theme setting "LiveOps".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/themes/theme_settings.h"

namespace LiveOps {

// Bundle asset "ThemeStringKeysSetting": JSON
// {"SettingName":"dark","Colors":{"key":"#RRGGBB[AA]"},
//  "Sprites":{"key":{"Atlas":"a","Name":"n"}},"States":{"key":true}}.
struct LiveOpsThemeSettingsAsset {
    static constexpr std::string_view BundleAssetType = "ThemeStringKeysSetting";
    std::shared_ptr<Quillfern::Themes::ThemeStringKeysSetting> Setting;
    static std::shared_ptr<LiveOpsThemeSettingsAsset> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                      std::string& error);
};

enum class LiveOpsThemeColorsKey : std::int32_t {
    lo_popup_bg = 0,
    lo_popup_text = 1,
    lo_popup_btn_shadow = 2,
    lo_popup_paginator_inactive = 3,
    lo_popup_main_color = 4,
    lo_popup_title = 5,
    lo_award_placeholder = 6,
    lo_award_placeholder_side = 7,
    lo_award_skeleton = 8,
    lo_award_no_wifi = 9,
    lo_reward_bg = 10,
    lo_counter_text = 11,
    lo_icon_frame = 12,
    lo_icon_shadow = 13,
    lo_main_btn_text = 14,
    lo_postcard_paginator_inactive = 15,
    lo_postcard_elements_active = 16,
    lo_postcard_elements_pressed = 17,
    lo_tutorial_element_bg = 18,
    lo_map_elements_pressed = 19,
};

enum class LiveOpsThemeSpritesKey : std::int32_t { lo_popup_bg = 0, lo_postcard_bg = 1 };

// The module's theme setting asset, keyed by the two enumerations' value
// names (as the theme manager spells an enumeration key).
class ThemeSettingLiveOps : public Quillfern::Themes::ThemeSettingBase {
public:
    static constexpr const char* Name = "LiveOps";
    ThemeSettingLiveOps(std::vector<Quillfern::Themes::ThemeDataColor> colors,
                        std::vector<Quillfern::Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(Name, std::move(colors), std::move(sprites)) {}
};

}  // namespace LiveOps
