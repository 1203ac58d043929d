// Fuzzes the reading of a deep link's host: any bytes give a route, and a
// link that is not readable (too long, control characters) never gets one.

#include <cstdlib>
#include <string_view>

#include "game/adapters/deeplinks/deep_link_route.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Harrowdeck::Adapters::Deeplinks;
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    const auto route = RouteOf(link);
    if (!IsReadableDeepLink(link) && route != DeepLinkRoute::None) std::abort();
    if (route != DeepLinkRoute::None && link.find(DeepLinkScheme) == std::string_view::npos) std::abort();
    return 0;
}
