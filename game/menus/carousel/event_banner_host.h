#pragma once
// What the carousel asks of the live-event framework's banner host: the
// host fills slots the carousel makes (IBannerHolder) with the banners of
// running live events, and follows the main window's show and subscription.
// Both are the framework's (sdk/events/ui/banner); the menu scene hands the
// framework's host down to the carousel (MenuFeatureServices) when it is in
// the app; without it no live-event banner shows.

#include "sdk/events/ui/banner/i_banner_holder.h"
#include "sdk/events/ui/banner/i_events_banners_host.h"

namespace Harrowdeck::Menus {

using IBannerHolder = Quillfern::Events::Core::IBannerHolder;
using IEventsBannersHost = Quillfern::Events::Core::IEventsBannersHost;

}  // namespace Harrowdeck::Menus
