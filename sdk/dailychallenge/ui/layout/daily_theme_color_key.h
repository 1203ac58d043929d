/*
 * Declares the colour keys from a single macro list, which is expanded three times with a
 * different X: into the enumerators, into an array of their values and into one string of their
 * names. The three therefore cannot drift apart in content or order. A key's number is its place
 * in the list, so inserting, removing or moving one renumbers those after it, while its text
 * follows its spelling. The setting class ties such names to the module's block in a theme.
 */
#pragma once
// The daily challenge's block in every theme ("DailyChallenge"): its colour
// keys, numbered 0 to 106 in this order (a key's name is the string under
// which a theme holds the colour), and no sprite keys.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"

// clang-format off
#define HD_DAILY_THEME_COLOR_KEYS(X) \
    X(button_default) X(button_default_disabled) X(button_shadow) X(button_text) X(button_text_disabled) \
    X(back_calendar_cup) X(back_calendar_month) X(back_tutorial) X(back_tutorial_cup) \
    X(back_tutorial_star_shadow) X(cup_locked) X(cup_unlocked) X(cup_tutorial_back) X(pagination_disable) \
    X(pagination_enable) X(day_progress_locked) X(day_progress_unlocked) X(text_default) X(text_calendar_title) \
    X(text_calendar_day_short) X(text_calendar_day_selected) X(text_calendar_day_locked) \
    X(text_calendar_day_unlocked) X(text_calendar_month_info) X(text_tutorial_title) \
    X(text_tutorial_description) X(text_cup_title) X(text_cup_description) X(banner_shadow) \
    X(banner_button_default) X(banner_play_button) X(banner_back) X(banner_title_text) X(banner_star_locked) \
    X(banner_star_unlocked) X(banner_content_progress_bar) X(banner_content_progress_bar_back) \
    X(nav_bar_enable) X(nav_bar_disable) X(nav_bar_separator) X(nav_bar_background) X(win_screen_rays_color) \
    X(win_screen_description_text_color) X(win_screen_title_text_color) X(win_screen_flares_color) \
    X(win_screen_button_text_color) X(win_screen_button_image_color) X(calendar_day_progress_bar_default) \
    X(calendar_day_progress_bar_select) X(calendar_day_progress_bar_back_default) \
    X(calendar_day_progress_bar_back_selected) X(calendar_day_text_default) X(calendar_day_text_selected) \
    X(calendar_day_selected) X(calendar_arrow) X(bg_gradient_top) X(bg_gradient_bottom) \
    X(bg_gradient_top_transparent) X(foreground_win_screen_fade) X(calendar_popover_text) \
    X(calendar_popover_background) X(calendar_popover_shadow) X(calendar_image_progress) \
    X(calendar_play_button_text) X(calendar_play_button_shadow) X(button_shadow_inactive) \
    X(button_label_inactive) X(button_small_bg) X(white_button_bg_active) X(white_button_bg_pressed) \
    X(white_button_bg_inactive) X(white_button_shadow) X(lose_screen_restart_button_text_color) \
    X(lose_screen_restart_button_image_color) X(lose_screen_menu_button_text_color) \
    X(lose_screen_menu_button_image_color) X(cup_screen_collect_button_text) X(calendar_fade) \
    X(calendar_progress_bar_star_empty) X(calendar_progress_bar_star_small_empty) \
    X(calendar_progress_bar_star_outer_shadow) X(calendar_progress_bar_small_star_outer_shadow) \
    X(calendar_progress_bar_star_inner_shadow) X(calendar_progress_bar_small_star_inner_shadow) \
    X(calendar_progress_bar_star_back) X(calendar_progress_bar_small_star_back) X(calendar_progress_bar_back) \
    X(calendar_progress_bar) X(dc_banner_gradient_bottom) X(dc_banner_gradient_top) \
    X(dc_banner_button_text_completed) X(dc_calendar_placeholder) X(dc_calendar_placeholder_loading) \
    X(dc_calendar_placeholder_offline_icon) X(text_banner_default) X(dc_toast_offline_icon_background) \
    X(dc_toast_offline_icon) X(cup_screen_inactive_star_top) X(cup_screen_inactive_star_bottom) \
    X(cup_screen_inactive_star) X(cup_screen_active_star_top) X(cup_screen_active_star_bottom) \
    X(cup_screen_active_star) X(calendar_cup_back_sprite1) X(calendar_cup_back_sprite2) \
    X(calendar_cup_back_sprite3) X(calendar_cup_back_sprite4)
// clang-format on

namespace Quillfern::DailyChallenge {

// Turns each list entry into an enumerator followed by a comma; the comma left after the last one
// is allowed in an enum.
#define HD_DAILY_KEY_VALUE(name) name,
// No enumerator has an explicit value, so counting starts at 0 and follows the list:
// button_default is 0, button_default_disabled is 1, button_shadow is 2.
enum class DailyThemeColorKey : std::int32_t { HD_DAILY_THEME_COLOR_KEYS(HD_DAILY_KEY_VALUE) };
#undef HD_DAILY_KEY_VALUE

// The names of all keys, in their order.
[[nodiscard]] const std::vector<std::string>& DailyThemeColorKeyNames();

// The module's setting in a theme, keyed by the key names.
class ThemeSettingsDaily : public Themes::ThemeSettingBase {
public:
    // Being static, the name exists before any object does, so the constructor can hand it to the
    // base class.
    static constexpr const char* SettingName = "DailyChallenge";
    // Both lists are taken by value and moved on, so a caller that passes temporaries or moves its
    // own vectors in avoids a copy at this step.
    ThemeSettingsDaily(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(SettingName, std::move(colors), std::move(sprites)) {}
};

}  // namespace Quillfern::DailyChallenge

// The same macro name is defined anew, now with the full qualification, because the specialization
// below stands outside the enum's namespace.
#define HD_DAILY_KEY_VALUE(name) Quillfern::DailyChallenge::DailyThemeColorKey::name,
// Makes a string literal of the key and a comma. Neighbouring literals join into one, so the list
// becomes "button_default,button_default_disabled," and so on, with a comma after the last name
// too.
#define HD_DAILY_KEY_TEXT(name) #name ","
// Gives the enum helpers the members of this enum, which the language itself cannot list. It stays
// in the header beside the enum so that code using the helpers on these keys sees it before the
// template is instantiated for them.
template <>
struct Quillfern::Extensions::EnumMembers<Quillfern::DailyChallenge::DailyThemeColorKey> {
    // Holds the values in list order, so here the position in the array and the key's number are
    // the same.
    static constexpr Quillfern::DailyChallenge::DailyThemeColorKey Values[] = {
        HD_DAILY_THEME_COLOR_KEYS(HD_DAILY_KEY_VALUE)};
    // The names come in the same order as Values, so the n-th name belongs to the n-th value.
    static constexpr const char* Names = HD_DAILY_THEME_COLOR_KEYS(HD_DAILY_KEY_TEXT);
};
#undef HD_DAILY_KEY_TEXT
#undef HD_DAILY_KEY_VALUE
