/*
 * Keeps one list of raw pointers to the live components, filled in Awake and used for lookup by
 * id.
 */
#include "sdk/liveops/ui/widgets/live_ops_detectable_component.h"

#include <algorithm>

namespace LiveOps::Scripts::Runtime::UI {

std::vector<LiveOpsDetectableComponent*>& LiveOpsDetectableComponent::Instances() {
    static std::vector<LiveOpsDetectableComponent*> instances;
    return instances;
}

void LiveOpsDetectableComponent::Awake() {
    Instances().push_back(this);
}

void LiveOpsDetectableComponent::OnDestroy() {
    Forget();
}

// Called from both OnDestroy and the destructor; a second call finds no entry and changes nothing.
void LiveOpsDetectableComponent::Forget() {
    auto& instances = Instances();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

}  // namespace LiveOps::Scripts::Runtime::UI
