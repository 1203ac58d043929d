#pragma once
// The rate prompt's window views under the names its screen templates use
// ("RateUsWindowView", "RateUsFilteredWindowView", "FeedbackWindowView",
// "ThanksWindowView"; templates "RateUs", "RateUsFiltered", "RateUsFeedback",
// "RateUsThanks"), its localized texts ("RateUsLocalizedText" with the field
// "key") and its themed colours ("ThemedColorRateUs").

#include "engine/assets/component_registry.h"

namespace Quillfern::RateUs {

void RegisterRateUsComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::RateUs
