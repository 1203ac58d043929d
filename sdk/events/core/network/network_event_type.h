#pragma once
// What the framework's requests read of the registered event types and of
// the game's banner-type adapter: the configuration request names the
// enabled types with their versions and cached events, and the banner style.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Events::Core {

// The part of an event type that the configuration request reads.
class INetworkEventType {
public:
    virtual ~INetworkEventType() = default;
    [[nodiscard]] virtual std::string EventTypeName() const = 0;
    [[nodiscard]] virtual std::string Version() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // Ids of the events the type keeps stored.
    [[nodiscard]] virtual std::vector<std::uint32_t> GetCachedEvents() = 0;
};

// The registered event types in registration order; an entry may be null.
using RegisteredEventTypes = std::function<std::vector<INetworkEventType*>()>;

// The banner style the game shows (the game's banner-type adapter).
class INetworkBannerType {
public:
    virtual ~INetworkBannerType() = default;
    // Nothing or an empty text: the standard style.
    [[nodiscard]] virtual std::optional<std::string> GetBannerType() = 0;
};

}  // namespace Quillfern::Events::Core
