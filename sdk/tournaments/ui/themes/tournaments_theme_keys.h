#pragma once
// The tournaments module's theme keys. Screens read their colours and the
// popup background by these names through the theme manager; the theme
// setting "Tournaments" serves them, and ThemedColorTournaments offers the
// colour names to the template editor.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"
#include "sdk/services/themes/themed_component.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

enum class TournamentsThemeSpritesKey : std::int32_t { tn_popup_bg = 0 };

enum class TournamentsThemeColorsKey : std::int32_t {
    tn_title = 0,
    tn_description,
    tn_window_bg,
    tn_popup_bg,
    tn_main,
    tn_btn_ok_shadow,
    tn_pagination_on,
    tn_pagination_off,
    tn_player_selector,
    tn_player_divider,
    tn_callout = 10,
    tn_header_color,
    tn_widget_asc,
    tn_widget_desc,
    tn_loader_color,
    tn_player,
    tn_player_highlighted,
    tn_player_widget,
    tn_player_highlighted_widget,
    tn_player_selector_widget,
    tn_player_divider_widget,
    tn_segmented_controls_bg = 21,
    tn_segmented_controls_deselect_text,
    tn_segmented_controls_counter_bg,
    tn_segmented_controls_counter_text,
    tn_segmented_controls_separator,
    tn_player_avatar_background = 26,
    tn_player_avatar_inner_background,
    tn_player_empty_avatar_inner_background,
    tn_player_empty_avatar,
    tn_player_avatar,
    tn_segmented_controls_avatars_bg = 31,
    tn_segmented_controls_deselect_avatars_text,
    tn_segmented_controls_select_avatars_text,
    tn_segmented_controls_select_avatars_background,
    tn_player_entry_gift_avatar_shadow = 35,
    tn_player_entry_gift_avatar_popover_background,
    tn_player_entry_gift_avatar_popover_shadow,
    tn_player_entry_gift_avatar_popover_avatar_shadow,
    tn_player_entry_loader,
    tn_button_empty_color = 40,
    tn_promotion_avatar_shadow,
    tn_promotion_background,
    tn_award_avatar_page_shadow,
};

// The module's theme setting asset, keyed by the value names of the two
// enumerations.
class ThemeSettingTournaments : public Themes::ThemeSettingBase {
public:
    static constexpr const char* Name = "Tournaments";
    ThemeSettingTournaments(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(Name, std::move(colors), std::move(sprites)) {}
};

// The themed colour of the module's templates: paints the UI graphic on its
// object with its key's colour when it becomes active and after every theme
// change while active; a key the theme lacks leaves the graphic's colour.
class ThemedColorTournaments : public Themes::ThemedColorCommon {
public:
    ThemedColorTournaments() = default;
    // A template copy takes the key and the alpha rule, and finds its own
    // object's graphic.
    ThemedColorTournaments(const ThemedColorTournaments& other) : ThemedColorCommon() {
        SetKey(other.Key());
        SetUseAlpha(other.UseAlpha());
    }
    ThemedColorTournaments& operator=(const ThemedColorTournaments&) = delete;

    // The names of every TournamentsThemeColorsKey, in value order.
    std::vector<std::string> GetOptions() override;
    // Without a graphic given, the UI graphic on its own object.
    void SelectItem() override;
    // Puts a themed colour of `key` on `object` (a template part with a graphic).
    static void AddTo(Engine::GameObject& object, TournamentsThemeColorsKey key, bool useAlpha = true);
};

}  // namespace Quillfern::Tournaments

QF_ENUM_MEMBERS(Quillfern::Tournaments::TournamentsThemeSpritesKey, tn_popup_bg);
QF_ENUM_MEMBERS(Quillfern::Tournaments::TournamentsThemeColorsKey, tn_title, tn_description, tn_window_bg, tn_popup_bg,
                tn_main, tn_btn_ok_shadow, tn_pagination_on, tn_pagination_off, tn_player_selector, tn_player_divider,
                tn_callout, tn_header_color, tn_widget_asc, tn_widget_desc, tn_loader_color, tn_player,
                tn_player_highlighted, tn_player_widget, tn_player_highlighted_widget, tn_player_selector_widget,
                tn_player_divider_widget, tn_segmented_controls_bg, tn_segmented_controls_deselect_text,
                tn_segmented_controls_counter_bg, tn_segmented_controls_counter_text, tn_segmented_controls_separator,
                tn_player_avatar_background, tn_player_avatar_inner_background, tn_player_empty_avatar_inner_background,
                tn_player_empty_avatar, tn_player_avatar, tn_segmented_controls_avatars_bg,
                tn_segmented_controls_deselect_avatars_text, tn_segmented_controls_select_avatars_text,
                tn_segmented_controls_select_avatars_background, tn_player_entry_gift_avatar_shadow,
                tn_player_entry_gift_avatar_popover_background, tn_player_entry_gift_avatar_popover_shadow,
                tn_player_entry_gift_avatar_popover_avatar_shadow, tn_player_entry_loader, tn_button_empty_color,
                tn_promotion_avatar_shadow, tn_promotion_background, tn_award_avatar_page_shadow);
