#pragma once
// The banner's template, built in code for the app and its tests: a themed
// upright card of the size the layout values give for the device, the
// progress ring around the star on top, today's date below it and the play
// button at the bottom.

#include <memory>

#include "engine/core/game_object.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeBannerController;

// Card sizes per device situation (phone, tablet upright, tablet sideways):
// the start screen carousel's slot, which every card of the carousel fills.
inline constexpr float BannerPhoneWidth = 165, BannerTabletPortraitWidth = 280, BannerTabletLandscapeWidth = 280;
inline constexpr float BannerPhoneHeight = 190, BannerTabletHeight = 209;

// Builds the banner under `parent` (centred, at the device's card size) and
// returns its controller, not yet initialised: the host's banner slot calls
// OnInitialize, Subscribe and Show.
std::shared_ptr<DailyChallengeBannerController> BuildDailyChallengeBanner(Engine::GameObject& parent);

}  // namespace Quillfern::DailyChallenge
