/*
 * Gives the kit's colours and sprite a number in code and a name in theme data. The enumerations
 * hold the numbers; the member lists at the end, outside the namespace, hold the names, and a
 * lookup by key turns the enumerator into its name to find the entry. The setting class passes a
 * theme's colour and sprite data to the base under one fixed name. Adding a key therefore means
 * adding it to the enumeration, to the member list and to the theme data, spelled alike.
 */
#pragma once
// The UI kit's block in every theme: the colour keys (a key's name is the
// string under which a theme holds the colour) and its one sprite key.

#include <cstdint>
#include <utility>
#include <vector>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::UI::Elements {

// Values are implicit and run from 0 to 74, so a new key belongs at the end. One inserted ahead of
// button_background, for example, would move it from 46 to 47, the value that stood for
// button_text, and a number stored earlier would then pick the wrong colour.
enum class UiElementsThemeColorKey : std::int32_t {
    main_color,
    tab_bar_enable,
    tab_bar_disable,
    tab_bar_separator,
    tab_bar_background,
    tab_bar_button_background,
    segmented_controls_bg,
    segmented_controls_deselect_text,
    segmented_controls_counter_bg,
    segmented_controls_counter_text,
    segmented_controls_separator,
    modal_blackout_full,
    modal_blackout_content,
    popup_background,
    popup_title,
    popup_text,
    button_color,
    ui_elements_button_shadow,
    button_empty_color,
    screen_loader_bg,
    screen_loader_text,
    screen_loader_icon,
    toast_background,
    toast_offline_icon_background,
    toast_offline_icon,
    toast_cross_icon_background,
    toast_cross_icon,
    toast_title_text,
    toast_description_text,
    toast_shadow,
    me_window_background,
    me_window_title_background,
    me_window_title_text,
    me_window_button_background,
    me_window_button_title,
    me_window_button_subtitle,
    me_window_description,
    me_window_button_chevron,
    me_window_horizontal_separator,
    me_window_vertical_separator,
    me_window_tablet_selected_color,
    me_window_big_button_icon_background,
    me_window_title_text_selected,
    me_window_button_badge_color,
    me_window_back_button_background,
    me_window_fade,
    // Button styles name these keys as plain strings, which the compiler does not check, so a
    // renamed enumerator needs the same change in the styles and in the theme data.
    button_background,
    button_text,
    button_filled_shadow,
    button_disabled_background,
    button_disabled_text,
    button_disabled_shadow,
    button_elevated_background,
    button_elevated_text,
    button_elevated_shadow,
    button_tonal_background,
    button_tonal_text,
    // This group's prefix already contains button_text: button_text_text (58) is a separate key
    // from button_text (47).
    button_text_background,
    button_text_text,
    button_text_disabled_background,
    emoji_base_component_background,
    emoji_base_component_text,
    emoji_base_component_shadow,
    booster_button_accent_color,
    booster_button_background_color,
    booster_button_text,
    booster_button_text_badge,
    booster_button_pressed_accent_color,
    booster_button_pressed_background_color,
    booster_button_pressed_text,
    booster_button_pressed_text_badge,
    booster_button_disabled_accent_color,
    booster_button_disabled_background_color,
    booster_button_disabled_text,
    booster_button_disabled_text_badge,
};

// The zero is written out here; a further key would count on from it.
enum class UiElementsThemeSpriteKey : std::int32_t { ui_elements_quill_popup_back = 0 };

// The kit's setting in a theme, keyed by the names of the two key enumerations.
class ThemeSettingsUiElements : public Themes::ThemeSettingBase {
public:
    // Static, so it can be passed to the base, which is built before this object's own members.
    static constexpr const char* Name = "UiElements";
    // The lists are taken by value and moved on, so a caller that hands over temporaries causes no
    // copy here.
    ThemeSettingsUiElements(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(Name, std::move(colors), std::move(sprites)) {}
};

}  // namespace Quillfern::UI::Elements

// Listed in the same order as the enumeration. A C++ enumerator has no name at run time, so a key
// left out here would have no string to look up its colour by.
QF_ENUM_MEMBERS(Quillfern::UI::Elements::UiElementsThemeColorKey, main_color, tab_bar_enable, tab_bar_disable,
                tab_bar_separator, tab_bar_background, tab_bar_button_background, segmented_controls_bg,
                segmented_controls_deselect_text, segmented_controls_counter_bg, segmented_controls_counter_text,
                segmented_controls_separator, modal_blackout_full, modal_blackout_content, popup_background,
                popup_title, popup_text, button_color, ui_elements_button_shadow, button_empty_color, screen_loader_bg,
                screen_loader_text, screen_loader_icon, toast_background, toast_offline_icon_background,
                toast_offline_icon, toast_cross_icon_background, toast_cross_icon, toast_title_text,
                toast_description_text, toast_shadow, me_window_background, me_window_title_background,
                me_window_title_text, me_window_button_background, me_window_button_title, me_window_button_subtitle,
                me_window_description, me_window_button_chevron, me_window_horizontal_separator,
                me_window_vertical_separator, me_window_tablet_selected_color, me_window_big_button_icon_background,
                me_window_title_text_selected, me_window_button_badge_color, me_window_back_button_background,
                me_window_fade, button_background, button_text, button_filled_shadow, button_disabled_background,
                button_disabled_text, button_disabled_shadow, button_elevated_background, button_elevated_text,
                button_elevated_shadow, button_tonal_background, button_tonal_text, button_text_background,
                button_text_text, button_text_disabled_background, emoji_base_component_background,
                emoji_base_component_text, emoji_base_component_shadow, booster_button_accent_color,
                booster_button_background_color, booster_button_text, booster_button_text_badge,
                booster_button_pressed_accent_color, booster_button_pressed_background_color,
                booster_button_pressed_text, booster_button_pressed_text_badge, booster_button_disabled_accent_color,
                booster_button_disabled_background_color, booster_button_disabled_text,
                booster_button_disabled_text_badge);
QF_ENUM_MEMBERS(Quillfern::UI::Elements::UiElementsThemeSpriteKey, ui_elements_quill_popup_back);
