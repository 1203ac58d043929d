/*
 * Picks the route by a length and character check, followed by a search through a fixed host
 * table.
 */
#include "game/adapters/deeplinks/deep_link_route.h"

#include <array>
#include <string>
#include <utility>

namespace Harrowdeck::Adapters::Deeplinks {

namespace {

bool Contains(std::string_view link, std::string_view host) {
    // The scheme is part of the needle, so a bare host name elsewhere in the link does not match.
    std::string needle(DeepLinkScheme);
    needle += host;
    return link.find(needle) != std::string_view::npos;
}

}  // namespace

bool IsReadableDeepLink(std::string_view link) {
    if (link.empty() || link.size() > MaxDeepLinkLength) return false;
    for (const char c : link) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be refused as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

DeepLinkRoute RouteOf(std::string_view link) {
    if (!IsReadableDeepLink(link)) return DeepLinkRoute::None;
    static constexpr std::array<std::pair<std::string_view, DeepLinkRoute>, 6> Hosts{{
        {"preparation", DeepLinkRoute::EventsCore},
        {"bramble", DeepLinkRoute::EventsCore},
        {"storybook", DeepLinkRoute::EventsCore},
        {"liveops", DeepLinkRoute::LiveOps},
        {"tournaments", DeepLinkRoute::Tournaments},
        {"universal", DeepLinkRoute::Universal},
    }};
    // Table order decides, not the position in the link.
    for (const auto& [host, route] : Hosts)
        if (Contains(link, host)) return route;
    return DeepLinkRoute::None;
}

}  // namespace Harrowdeck::Adapters::Deeplinks
