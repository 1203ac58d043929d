#pragma once
// Which feature a deep link names. Links come from outside the app (adverts,
// notifications, other apps): a link is read only when it is a bounded text
// without control characters; then its hosts under "quillfernharrowdeck://"
// are matched as case-sensitive substrings, in a fixed order.

#include <cstddef>
#include <string_view>

namespace Harrowdeck::Adapters::Deeplinks {

enum class DeepLinkRoute {
    None,         // empty, unreadable, or no known host
    EventsCore,   // "preparation", "bramble", "storybook": the live-event framework
    LiveOps,      // "liveops"
    Tournaments,  // "tournaments"
    Universal,    // "universal": the framework, then live-ops, then tournaments
};

inline constexpr std::string_view DeepLinkScheme = "quillfernharrowdeck://";
// Longer links are refused unread.
inline constexpr std::size_t MaxDeepLinkLength = 2048;

// False for an empty or over-long text, or one holding a control character.
[[nodiscard]] bool IsReadableDeepLink(std::string_view link);
// The first matching host wins; None for a link that is not readable.
[[nodiscard]] DeepLinkRoute RouteOf(std::string_view link);

}  // namespace Harrowdeck::Adapters::Deeplinks
