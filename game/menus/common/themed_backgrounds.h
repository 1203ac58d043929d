#pragma once
// The menus' themed backgrounds: an object's image takes its colour (and,
// for a backdrop, its sprite) from the current theme when the window shows
// and again after each theme change. Without a theme, or with a key the
// theme lacks, the image keeps the look its template painted.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace Harrowdeck::Menus {

// The theme keys of the menus' backgrounds (the "Menus" setting of a theme).
struct MenuThemeKeys {
    // The main screen's backdrop: a tile sprite and its tint.
    static constexpr const char* MainScreenBackground = "main_screen_background";
    // The settings windows' page colour.
    static constexpr const char* SettingsBackground = "settings_background";
    // The pictures of the coin and of the three boosters (white, tinted by their images).
    static constexpr const char* Coin = "menu_coin";
    static constexpr const char* Joker = "menu_booster_joker";
    static constexpr const char* Hint = "menu_booster_hint";
    static constexpr const char* Undo = "menu_booster_undo";
    // The Me hub's entry pictures and the tab bar's.
    static constexpr const char* HowToPlay = "menu_how_to_play";
    static constexpr const char* Settings = "menu_settings";
    static constexpr const char* About = "menu_about";
    static constexpr const char* Awards = "menu_awards";
    static constexpr const char* Help = "menu_help";
    static constexpr const char* Tickets = "menu_tickets";
    static constexpr const char* Privacy = "menu_privacy";
    static constexpr const char* PrivacyRights = "menu_privacy_rights";
    static constexpr const char* TabMain = "menu_tab_main";
    static constexpr const char* TabDaily = "menu_tab_daily";
    static constexpr const char* TabMe = "menu_tab_me";
};

// Themes the colour of the image on `o` by `key`.
void ThemeBackgroundColor(Engine::GameObject& o, const char* key);
// Themes the colour and the sprite of the image on `o` by `key`; the image
// tiles the sprite, so that a backdrop fills any screen without stretching.
void ThemeBackdrop(Engine::GameObject& o, const char* key);
// Themes the sprite of the image on `o` by `key`, keeping the colour that tints it.
void ThemePicture(Engine::GameObject& o, const char* key);
// The current theme's picture of `key` as the engine draws it; null without a theme or picture.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> ThemeSprite(const char* key);

}  // namespace Harrowdeck::Menus
