// The preparation event's windows: its templates come with the event's
// Banner and Resources packages (the banner, the event screen, the popups'
// contents, the win screen's card), so the app registers only what those
// templates are made of, the window side through which the type's UI
// provider opens its event screen in the framework's windows manager, and
// the side that makes the menu banners from the Banner packages.

#include "game/app/root/root_events_preparation.h"

#include <memory>

#include "engine/assets/component_registry.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_registry.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_contents_registry.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_registry.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widgets_registry.h"

namespace Harrowdeck::App {

namespace Preparation = Quillfern::Event::Preparation;

void RegisterPreparationEventWindows(Engine::Assets::ComponentRegistry& registry) {
    Preparation::RegisterPreparationScreenComponents(registry);
    Preparation::RegisterPreparationBannerComponents(registry);
    Preparation::RegisterPreparationContentComponents(registry);
    Preparation::RegisterPreparationWidgetComponents(registry);
    // The screen's window side, over the shared registry the packages' templates are made with.
    Preparation::RegisterPreparationScreen();
    // The menu banners, from the events' Banner packages.
    Preparation::SubControllerBanner::SetBannerViews(std::make_shared<Preparation::EventPreparationBannerViews>());
}

}  // namespace Harrowdeck::App
