#pragma once
// What the banners adapter reads of the registered event types.
// JOIN: the events processor answers both (Subs, IsTemporarilyDisabled);
// the join makes it this source.

#include <cstdint>

#include "sdk/events/core/controller/i_controller_sub_controllers.h"

namespace Quillfern::Events::Core {

class IBannerTypesSource {
public:
    virtual ~IBannerTypesSource() = default;
    // The registered event types in registration order (entries may be null).
    [[nodiscard]] virtual const EventTypeControllerList& Subs() const = 0;
    [[nodiscard]] virtual bool IsTemporarilyDisabled(std::uint32_t eventTypeId) const = 0;
};

}  // namespace Quillfern::Events::Core
