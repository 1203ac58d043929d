/*
 * Stores a weak link to the services on an object and finds it again by climbing from a component
 * through its parents.
 */
#include "sdk/liveops/core/controller/live_ops_services.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace LiveOps {

void HandLiveOpsServices(Engine::GameObject& owner, const std::shared_ptr<const LiveOpsServices>& bundle) {
    auto holder = owner.GetComponent<LiveOpsServicesHolder>();
    if (!holder) holder = owner.AddComponent<LiveOpsServicesHolder>();
    holder->bundle = bundle;
}

std::shared_ptr<const LiveOpsServices> LiveOpsServicesOf(const Engine::Component& part) {
    // A holder whose bundle has expired does not end the climb; the parents above it are still
    // tried.
    for (Engine::Transform* t = &part.GetTransform(); t; t = t->Parent())
        if (auto holder = t->GetGameObject().GetComponent<LiveOpsServicesHolder>())
            if (auto services = holder->bundle.lock()) return services;
    // One shared empty bundle, so callers get a non-null pointer.
    static const auto none = std::make_shared<const LiveOpsServices>();
    return none;
}

}  // namespace LiveOps
