/*
 * Connects the prompt's colour keys to the theme system. ThemedColorRateUs offers the key names
 * and finds the graphic to paint, RateThemeColor looks up a single colour for code that paints by
 * itself, and the registration lets a template set the key and the alpha rule.
 */
#include "sdk/ui/rateus/rate_us_theme_keys.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/weak_graphic_target.h"

namespace Quillfern::RateUs {

std::vector<std::string> ThemedColorRateUs::GetOptions() {
    auto names = ThemedColorCommon::GetOptions();
    for (const auto key : Extensions::SystemEnumExt::GetEnumValues<RateThemeColorsKey>())
        names.push_back(Extensions::SystemEnumExt::Name(key));
    return names;
}

void ThemedColorRateUs::SelectItem() {
    ThemedColorCommon::SelectItem();
    // A graphic set beforehand wins; otherwise the one on the same object is wrapped weakly, and
    // an object without one is left with no target.
    if (Graphic()) return;
    if (auto graphic = GetComponent<Engine::UI::Graphic>())
        SetGraphic(std::make_shared<Themes::WeakGraphicTarget<Engine::UI::Graphic>>(graphic));
}

Engine::Color RateThemeColor(RateThemeColorsKey key, Engine::Color fallback) {
    Themes::Color color;
    if (!Themes::ThemeManager::GetColorStatic(key, color)) return fallback;
    return {color.r, color.g, color.b, color.a};
}

void RegisterRateUsThemedColor(Engine::Assets::ComponentRegistry& registry) {
    auto& themed = Engine::Assets::RegisterType<ThemedColorRateUs>(registry, "ThemedColorRateUs");
    Engine::Assets::Field<ThemedColorRateUs>(themed, "key", [](ThemedColorRateUs& c, const nlohmann::json& j) {
        std::string key;
        auto error = Engine::Assets::ReadString(j, key);
        c.SetKey(std::move(key));
        return error;
    });
    Engine::Assets::Field<ThemedColorRateUs>(themed, "useAlpha", [](ThemedColorRateUs& c, const nlohmann::json& j) {
        // Starts as true, which stays in force unless ReadBool writes another value; SetUseAlpha
        // runs even when an error is returned.
        bool value = true;
        auto error = Engine::Assets::ReadBool(j, value);
        c.SetUseAlpha(value);
        return error;
    });
}

}  // namespace Quillfern::RateUs
