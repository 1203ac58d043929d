#pragma once
// Theme colours by key for UI graphics: the UI kit looks a colour up by its
// key's name and paints a graphic with it.

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::UI {

// The current theme's colour for `key`, none when the theme lacks it.
inline std::optional<Engine::Color> ThemeColor(const std::string& key) {
    Themes::Color c;
    if (!Themes::ThemeManager::GetColorStatic(key, c)) return std::nullopt;
    return Engine::Color{c.r, c.g, c.b, c.a};
}

// Paints `graphic` only when the theme has the key.
inline void SetColorIfThemed(Engine::UI::Graphic* graphic, const std::string& key) {
    if (!graphic) return;
    if (auto color = ThemeColor(key)) graphic->SetColor(*color);
}

// Paints `graphic` with the key's colour, transparent black when it is missing.
inline void SetThemeColor(Engine::UI::Graphic* graphic, const std::string& key) {
    if (graphic) graphic->SetColor(ThemeColor(key).value_or(Engine::Color{0, 0, 0, 0}));
}

}  // namespace Quillfern::UI
