#include "sdk/ui/rateus/rate_us_templates.h"

#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/templates/window_components.h"

namespace Quillfern::RateUs {

void RegisterRateUsComponents(Engine::Assets::ComponentRegistry& registry) {
    UI::RegisterWindowView<RateUsFilteredWindowView>(registry, "RateUsFilteredWindowView");
    UI::RegisterWindowView<FeedbackWindowView>(registry, "FeedbackWindowView");
    UI::RegisterWindowView<ThanksWindowView>(registry, "ThanksWindowView");
}

}  // namespace Quillfern::RateUs
