#pragma once
// The menus' themed backgrounds: an object's image takes its colour (and,
// for a backdrop, its sprite) from the current theme when the window shows
// and again after each theme change. Without a theme, or with a key the
// theme lacks, the image keeps the look its template painted.

#include "engine/core/game_object.h"

namespace Harrowdeck::Menus {

// The theme keys of the menus' backgrounds (the "Menus" setting of a theme).
struct MenuThemeKeys {
    // The main screen's backdrop: a tile sprite and its tint.
    static constexpr const char* MainScreenBackground = "main_screen_background";
    // The settings windows' page colour.
    static constexpr const char* SettingsBackground = "settings_background";
};

// Themes the colour of the image on `o` by `key`.
void ThemeBackgroundColor(Engine::GameObject& o, const char* key);
// Themes the colour and the sprite of the image on `o` by `key`; the image
// tiles the sprite, so that a backdrop fills any screen without stretching.
void ThemeBackdrop(Engine::GameObject& o, const char* key);

}  // namespace Harrowdeck::Menus
