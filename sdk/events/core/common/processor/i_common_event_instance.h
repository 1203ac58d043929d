#pragma once
// ICommonEventInstance: one live event of an event type, as the common
// events processor holds it.

#include <cstdint>

#include "sdk/core/event.h"
#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

class ICommonEventInstance {
public:
    virtual ~ICommonEventInstance() = default;

    // The configuration's Meta.EventId.
    [[nodiscard]] virtual std::uint32_t EventId() const = 0;
    // The event's level data passed validation.
    [[nodiscard]] virtual bool IsLevelsValid() const = 0;
    [[nodiscard]] virtual bool IsCanShowBanner() const = 0;
    // The event's screen can be shown now.
    [[nodiscard]] virtual bool IsCanShowFullUi() const = 0;
    // Raised when the instance becomes able to show its screen.
    virtual Quillfern::Core::Event<>& CanShowFullUi() = 0;
    // Called once, right after the processor registered the instance.
    virtual void Initialize() = 0;
    // A newer configuration of the same event.
    virtual void UpdateConfig(const MasterConfigEvent& config) = 0;
};

}  // namespace Quillfern::Events::Core
