#pragma once
// Template helpers of the daily screens: graphics whose colours come from
// theme keys (a flat or two-key gradient, or a disc of the circle mesh).

#include <memory>
#include <string>

#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_circle_mesh_effect.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_colors.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge::ThemedParts {

// The graphic on `o` tinted by two theme keys, bottom to top (one key: flat).
inline void Tint(Engine::GameObject& o, const std::string& bottom, const std::string& top) {
    o.AddComponent<Engine::UI::Gradient>();
    auto themed = o.AddComponent<DailyThemedGradient>();
    themed->Key1 = bottom;
    themed->Key2 = top;
}
inline void Tint(Engine::GameObject& o, const std::string& key) {
    Tint(o, key, key);
}

// A white image coloured by the theme.
inline std::shared_ptr<Engine::UI::Image> Themed(Engine::GameObject& o, const std::string& bottom,
                                                 const std::string& top) {
    auto image = UI::Templates::Paint(o, {1, 1, 1, 1})->GetComponent<Engine::UI::Image>();
    Tint(o, bottom, top);
    return image;
}
inline std::shared_ptr<Engine::UI::Image> Themed(Engine::GameObject& o, const std::string& key) {
    return Themed(o, key, key);
}

// The current theme's colour of a key; transparent black when it resolves nowhere.
inline Engine::Color Color(const std::string& key) {
    Themes::Color c;
    Themes::ThemeManager::GetColorStatic(key, c);
    return {c.r, c.g, c.b, c.a};
}

// A text coloured by a theme key now (texts take no gradient).
inline void TextColor(Engine::UI::Text& text, const std::string& key) {
    text.SetColor(Color(key));
}

// The theme's star picture on a white image of `o` (the caller colours it); without the picture a
// square turned by 45 degrees stands for it. The daily screens' stars, large and small.
inline Engine::UI::Image* StarPicture(Engine::GameObject& o, Engine::UI::Image* image) {
    if (image != nullptr && UI::Elements::ThemedUiImage::Dress(*image, "calendar_star")) {
        o.GetTransform().SetLocalEulerAngles({0, 0, 0});
    } else {
        o.GetTransform().SetLocalEulerAngles({0, 0, 45});
    }
    return image;
}
// A star in a theme colour.
inline Engine::UI::Image* ThemedStar(Engine::GameObject& o, const std::string& key) {
    return StarPicture(o, Themed(o, key).get());
}

// A disc in a theme colour.
inline Engine::UI::Image* Disc(Engine::GameObject& o, const std::string& key) {
    auto* image = UI::Templates::Paint(o, {1, 1, 1, 1});
    o.AddComponent<DailyChallengeCircleMeshEffect>();
    auto colour = o.AddComponent<DailyThemedMeshEffectColor>();
    colour->ColorKeyTop = key;
    colour->ColorKeyBottom = key;
    return image;
}

}  // namespace Quillfern::DailyChallenge::ThemedParts
