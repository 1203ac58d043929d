#pragma once
// LiveOpsServices: what the module's windows use, handed to them by the
// module's root. When it starts, LiveOpsController puts its bundle on the
// object of the windows manager the host gave it; every window that manager
// makes, and every part under a window, reads the nearest holder above it
// (LiveOpsServicesOf). The holder keeps the bundle weakly: once the
// controller is gone its windows find none.

#include <memory>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}

namespace LiveOps {

class LiveOpsController;
class LiveOpsResourceManager;

// Borrowed from the controller, which outlives the bundle it owns.
struct LiveOpsServices {
    LiveOpsController* Controller = nullptr;
    LiveOpsResourceManager* Resources = nullptr;
};

class LiveOpsServicesHolder : public Engine::Behaviour {
public:
    LiveOpsServicesHolder() = default;
    LiveOpsServicesHolder(const LiveOpsServicesHolder& other) = default;

    std::weak_ptr<const LiveOpsServices> bundle;
};

// Puts a holder of `bundle` on `owner` (or sets the one it has).
void HandLiveOpsServices(Engine::GameObject& owner, const std::shared_ptr<const LiveOpsServices>& bundle);

// The bundle of the nearest holder at or above `part`'s object whose
// controller is alive; an empty bundle (every field null) when there is none.
[[nodiscard]] std::shared_ptr<const LiveOpsServices> LiveOpsServicesOf(const Engine::Component& part);

}  // namespace LiveOps
