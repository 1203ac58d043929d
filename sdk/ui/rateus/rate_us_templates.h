#pragma once
// The rate prompt's window views under the names its screen templates use
// ("RateUsFilteredWindowView", "FeedbackWindowView", "ThanksWindowView";
// templates "RateUsFiltered", "RateUsFeedback", "RateUsThanks"), and its
// localized texts ("RateUsLocalizedText" with the field "key").

#include "engine/assets/component_registry.h"

namespace Quillfern::RateUs {

void RegisterRateUsComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::RateUs
