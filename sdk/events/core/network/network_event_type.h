#pragma once
// What the framework's requests read of the registered event types: the
// configuration request names the enabled types with their versions and
// cached events.

#include <cstdint>
#include <functional>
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

}  // namespace Quillfern::Events::Core
