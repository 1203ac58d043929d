#pragma once
// The colours of the awards views, read by key from the current theme and
// read again after every theme change. Views take them when they are set up;
// views already set up keep theirs until set up again. Main thread only.
//
//   Palette::Configure();                 // on the first showing of awards content
//   image->SetColor(Palette::awards_dc_progress_bar);

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/color.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/core/subscription.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Awards {

// The theme keys the palette reads; each equals its field's name.
struct PaletteKeys {
    static constexpr const char* MainColor = "MainColor";
    static constexpr const char* Label = "Label";
    static constexpr const char* Label2 = "Label2";
    static constexpr const char* awards_cell_no_wifi = "awards_cell_no_wifi";
    static constexpr const char* awards_cell_skeleton = "awards_cell_skeleton";
    static constexpr const char* awards_cell_skeleton_light = "awards_cell_skeleton_light";
    static constexpr const char* awards_toast_bg = "awards_toast_bg";
    static constexpr const char* awards_toast_icon_bg = "awards_toast_icon_bg";
    static constexpr const char* awards_toast_icon = "awards_toast_icon";
    static constexpr const char* awards_toast_title = "awards_toast_title";
    static constexpr const char* awards_toast_description = "awards_toast_description";
    static constexpr const char* awards_toast_btn_bg = "awards_toast_btn_bg";
    static constexpr const char* awards_toast_btn_icon = "awards_toast_btn_icon";
    static constexpr const char* awards_dc_locked_cup = "awards_dc_locked_cup";
    static constexpr const char* awards_dc_progress_background = "awards_dc_progress_background";
    static constexpr const char* awards_dc_progress_bar = "awards_dc_progress_bar";
    static constexpr const char* awards_dc_complete_mark = "awards_dc_complete_mark";
    static constexpr const char* awards_dc_background_row_top = "awards_dc_background_row_top";
    static constexpr const char* awards_dc_background_row_down = "awards_dc_background_row_down";
};

class Palette {
public:
    // A key the theme lacks reads as transparent black.
    static inline Engine::Color MainColor, Label, Label2, awards_cell_no_wifi, awards_cell_skeleton,
        awards_cell_skeleton_light, awards_toast_bg, awards_toast_icon_bg, awards_toast_icon, awards_toast_title,
        awards_toast_description, awards_toast_btn_bg, awards_toast_btn_icon, awards_dc_locked_cup,
        awards_dc_progress_background, awards_dc_progress_bar, awards_dc_complete_mark, awards_dc_background_row_top,
        awards_dc_background_row_down;

    // Once per process: follows the theme-changed event and reads the colours.
    static void Configure();
    // Reads every colour from the current theme.
    static void ConfigureInternal();
    [[nodiscard]] static bool IsConfigured() { return _configured; }

private:
    static inline bool _configured = false;
    static inline Core::Subscription _themeChanged;
};

// The module's theme setting: the colour keys a theme holds for the awards
// templates (the palette reads some; the templates colour the rest).
enum class AwardsThemeColorsKey : std::int32_t {
    awards_cell_no_wifi = 0,
    awards_cell_skeleton = 1,
    awards_cell_skeleton_light = 2,
    awards_dc_background_row_top = 3,
    awards_dc_background_row_down = 4,
    awards_dc_locked_cup = 5,
    awards_dc_progress_background = 6,
    awards_dc_complete_mark = 7,
    awards_events_empty_icon = 8,
    awards_standard_separator_line = 9,
    awards_toast_bg = 10,
    awards_toast_icon_bg = 11,
    awards_toast_icon = 12,
    awards_toast_title = 13,
    awards_toast_description = 14,
    awards_toast_btn_bg = 15,
    awards_toast_btn_icon = 16,
    awards_inner_bg = 17,
    awards_dc_progress_bar = 18,
    awards_screen_loader_icon = 19,
    awards_screen_loader_text = 20,
    awards_try_again = 21,
    awards_try_again_text = 22,
};

class ThemeSettingAwards : public Themes::ThemeSettingBase {
public:
    static constexpr const char* Name = "Awards";
    ThemeSettingAwards(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(Name, std::move(colors), std::move(sprites)) {}
};

}  // namespace Quillfern::Awards

QF_ENUM_MEMBERS(Quillfern::Awards::AwardsThemeColorsKey, awards_cell_no_wifi, awards_cell_skeleton,
                awards_cell_skeleton_light, awards_dc_background_row_top, awards_dc_background_row_down,
                awards_dc_locked_cup, awards_dc_progress_background, awards_dc_complete_mark, awards_events_empty_icon,
                awards_standard_separator_line, awards_toast_bg, awards_toast_icon_bg, awards_toast_icon,
                awards_toast_title, awards_toast_description, awards_toast_btn_bg, awards_toast_btn_icon,
                awards_inner_bg, awards_dc_progress_bar, awards_screen_loader_icon, awards_screen_loader_text,
                awards_try_again, awards_try_again_text);
