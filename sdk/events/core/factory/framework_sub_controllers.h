#pragma once
// FrameworkSubControllers: the events controller's sub-controllers as the
// framework builds them, for the game's composition root:
//
//   EventsController controller(FrameworkSubControllers(appVersion, dataFolder + "/templates/events"));
//   controller.Initialize(managers);
//
// Each is made in the order the controller's Initialize starts them and
// handed the ones it works through: the network gateway; the master
// configuration over the network; the packages service with the real
// downloader over the network; the events processor listening to the master
// configuration; the session processor; the public API over the events
// processor; themes; localization (the app's shared service, taken at
// Initialize); the banners adapter over the events processor; the start
// conditions; the awards, rewards and client pass-throughs; the timer host
// (the persistent timer component, made on first use).
//
// The UI sub-controller holds the framework's own scene settings (the
// loading screen's templates) and passes its popup and widget requests to
// the public API's UI facade; the awards are claimed through the bundle's
// awards manager.
//
// The sub-controllers refer to one another; they live and die together in
// the controller (EventsSubControllers destroys them in reverse order, so
// every one goes before those it refers to). Main thread only.

#include <string>

#include "sdk/events/core/controller/events_controller.h"

namespace Quillfern::Events::Core {

// `appVersion`: the application's version text, sent with every
// configuration request. `templatesFolder`: the folder of the framework's
// window templates (the app's data/templates/events); the factory throws
// std::runtime_error naming the template when one is missing or bad.
EventsSubControllersFactory FrameworkSubControllers(std::string appVersion, std::string templatesFolder);

}  // namespace Quillfern::Events::Core
