#pragma once
// What the rate prompt's windows are opened with, and the adapter through
// which the prompt reaches the app's windows manager.

#include <cstdint>

#include "engine/ui/image.h"
#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/native/rateus/rate_us_config.h"

namespace Quillfern::UI {
class WindowsManager;
}

namespace Quillfern::RateUs {

class RateUsController;
class RateUsLocalizationFacade;

// A star's two pictures, tinted by the window; without them a star is its plain colour.
struct RateUsStarSprites {
    Engine::UI::SpritePtr Filled;
    Engine::UI::SpritePtr Empty;
};

// For the rate window and the star (filtered) window.
struct RateUsWindowSettings {
    RateUsAnalytics::Placement Placement = RateUsAnalytics::Placement::core;
    RateUsLocalizationFacade* LocalizationFacade = nullptr;
    RateUsController* Controller = nullptr;
    // 0 keeps the window's own drawing order.
    std::int32_t SortingOrder = 0;
    // Always Default for the rate window.
    RateUsConfig::RateUsNoButtonMode NoButtonMode = RateUsConfig::RateUsNoButtonMode::Default;
    RateUsStarSprites Stars;
};

struct FeedbackWindowSettings {
    RateUsLocalizationFacade* LocalizationFacade = nullptr;
    RateUsController* Controller = nullptr;
    std::int32_t SortingOrder = 0;
};

struct ThanksWindowSettings {
    RateUsLocalizationFacade* LocalizationFacade = nullptr;
};

class IRateUsUiAdapter {
public:
    virtual ~IRateUsUiAdapter() = default;
    // The windows manager the prompt's windows open on; null: none now.
    virtual UI::WindowsManager* WindowsManager() = 0;
};

}  // namespace Quillfern::RateUs
