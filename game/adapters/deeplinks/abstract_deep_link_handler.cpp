/*
 * Checks whether the scene can take a link now, then forwards it to the Execute methods of the
 * derived class; false means that no feature took it.
 */
#include "game/adapters/deeplinks/abstract_deep_link_handler.h"

#include "game/adapters/deeplinks/deep_link_route.h"

namespace Harrowdeck::Adapters::Deeplinks {

bool AbstractDeepLinkHandler::ProcessDeepLink(const std::string& link) {
    if (link.empty() || IsAdvertShowing() || !IsOpenedScreenWorksWithDeeplink()) return false;
    switch (RouteOf(link)) {
        case DeepLinkRoute::EventsCore:
            return ExecuteEventsCore(link);
        case DeepLinkRoute::LiveOps:
            return ExecuteLiveOps(link);
        case DeepLinkRoute::Tournaments:
            return ExecuteTournament(link);
        case DeepLinkRoute::Universal:
            // The first feature to accept ends the chain, so the later ones are not called.
            return ExecuteEventsCore(link) || ExecuteLiveOps(link) || ExecuteTournament(link);
        case DeepLinkRoute::None:
            break;
    }
    return false;
}

}  // namespace Harrowdeck::Adapters::Deeplinks
