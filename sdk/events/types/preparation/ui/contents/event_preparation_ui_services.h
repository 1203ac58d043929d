#pragma once
// The framework services the preparation event's views take from the type's
// controller (`EventPreparationController::Instance()`): null without a
// controller, before its initialization, or when the framework runs other
// sub-controllers than its own. Views given their own service keep it.

#include <cstdint>
#include <string>

#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {
class SubControllerThemes;
class SubControllerAwards;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

[[nodiscard]] Events::Core::SubControllerThemes* PreparationThemes();
[[nodiscard]] Events::Core::SubControllerAwards* PreparationAwards();

// The event's theme colour of `key` in its Resources package's themes
// (falling back to the event's own theme, not to the app's), as the views of
// the event look it up. False when `themes` is null or has no such colour.
[[nodiscard]] bool GetPreparationColor(const Events::Core::SubControllerThemes* themes, std::uint32_t eventId,
                                       const std::string& key, Themes::Color& color);

}  // namespace Quillfern::Event::Preparation
