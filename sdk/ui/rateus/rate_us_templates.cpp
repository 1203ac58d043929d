/*
 * Makes the rate prompt's component types known to a template registry, so that templates can
 * create them by name and fill their fields; the views go through the window helper, while the
 * themed colour is registered by its own function.
 */
#include "sdk/ui/rateus/rate_us_templates.h"

#include "engine/assets/template_fields.h"
#include "sdk/ui/rateus/feedback_window_input_field.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/rateus/rate_us_theme_keys.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/templates/window_components.h"

namespace Quillfern::RateUs {

void RegisterRateUsComponents(Engine::Assets::ComponentRegistry& registry) {
    UI::RegisterWindowView<RateUsWindowView>(registry, "RateUsWindowView");
    UI::RegisterWindowView<RateUsFilteredWindowView>(registry, "RateUsFilteredWindowView");
    UI::RegisterWindowView<FeedbackWindowView>(registry, "FeedbackWindowView");
    UI::RegisterWindowView<ThanksWindowView>(registry, "ThanksWindowView");
    auto& text = Engine::Assets::RegisterType<RateUsLocalizedText>(registry, "RateUsLocalizedText");
    // Reads straight into the component's Key and passes ReadString's result back as the field's
    // error.
    Engine::Assets::Field<RateUsLocalizedText>(text, "key", [](RateUsLocalizedText& t, const nlohmann::json& j) {
        return Engine::Assets::ReadString(j, t.Key);
    });
    Engine::Assets::RegisterType<FeedbackWindowInputField>(registry, "FeedbackWindowInputField");
    RegisterRateUsThemedColor(registry);
}

}  // namespace Quillfern::RateUs
