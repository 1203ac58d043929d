/*
 * Refreshes the row colours from the current theme, one key per colour. The theme's row colour has
 * no key here and is left alone.
 */
#include "sdk/services/key_text.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

namespace Quillfern::Tournaments {

namespace {

void TakeColor(TournamentsThemeColorsKey key, bool forWidget, Engine::Color& into) {
    auto name = Services::KeyText(key);
    // For the widget, "tn_player" is looked up as "tn_player_widget", with no second try under the
    // plain name.
    if (forWidget) name += "_widget";
    Themes::Color color;
    // Written on success only, so after several updates a missing key leaves the last colour
    // found, not the built-in default.
    if (Themes::ThemeManager::GetColorStatic(name, color)) into = {color.r, color.g, color.b, color.a};
}

}  // namespace

void PlayerEntryTheme::UpdateColors(bool forWidget) {
    using Key = TournamentsThemeColorsKey;
    TakeColor(Key::tn_player, forWidget, _entryTitleColor);
    TakeColor(Key::tn_player_highlighted, forWidget, _entryTitleHighlightedColor);
    TakeColor(Key::tn_player_selector, forWidget, _entrySelectorColor);
    TakeColor(Key::tn_player_divider, forWidget, _entryDividerColor);
}

}  // namespace Quillfern::Tournaments
