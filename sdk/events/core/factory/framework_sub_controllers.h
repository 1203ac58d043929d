#pragma once
// FrameworkSubControllers: the events controller's sub-controllers as the
// framework builds them, for the game's composition root:
//
//   EventsController controller(FrameworkSubControllers(appVersion, bindAwards, pending));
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
// The UI sub-controller, which the framework does not build yet, is taken
// from `pending`, which the caller supplies; everything else `pending` makes
// is dropped.
//
// The sub-controllers refer to one another; they live and die together in
// the controller (EventsSubControllers destroys them in reverse order, so
// every one goes before those it refers to). Main thread only.

#include <string>

#include "sdk/events/core/awards/i_event_awards_service.h"
#include "sdk/events/core/controller/events_controller.h"

namespace Quillfern::Events::Core {

// `appVersion`: the application's version text, sent with every
// configuration request. `bindAwards` makes the awards service over the
// bundle's awards manager (null: events have no awards service).
EventsSubControllersFactory FrameworkSubControllers(std::string appVersion, AwardsServiceBinder bindAwards,
                                                    EventsSubControllersFactory pending);

}  // namespace Quillfern::Events::Core
