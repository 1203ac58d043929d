#pragma once
// The banner's template, built in code for the app and its tests: a themed
// card as wide as the layout values give for the device, today's date on
// top, the progress ring around the star on the left, and the play button.

#include <memory>

#include "engine/core/game_object.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeBannerController;

// Card widths per device situation (phone, tablet upright, tablet sideways).
inline constexpr float BannerPhoneWidth = 343, BannerTabletPortraitWidth = 420, BannerTabletLandscapeWidth = 460;
inline constexpr float BannerHeight = 96;

// Builds the banner under `parent` (centred, BannerHeight high) and returns
// its controller, not yet initialised: the host's banner slot calls
// OnInitialize, Subscribe and Show.
std::shared_ptr<DailyChallengeBannerController> BuildDailyChallengeBanner(Engine::GameObject& parent);

}  // namespace Quillfern::DailyChallenge
