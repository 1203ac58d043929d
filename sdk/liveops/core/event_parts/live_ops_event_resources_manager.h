#pragma once
// LiveOpsEventResourcesManager: the event's popup and tutorial assets,
// loaded from its resources package on demand. The popups name their own
// asset types (tutorial pages, reward popup pages, finish popup items);
// each is the first asset of that type in the package, or none.

#include <memory>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

namespace LiveOps {

class LiveOpsEventResourcesManager {
public:
    LiveOpsEventResourcesManager(std::shared_ptr<LiveOpsResourceManager> resourceManager,
                                 const LiveOpsEventConfig& config)
        : _resourceManager(std::move(resourceManager)), _packId(config.resource_pack ? config.resource_pack->id : 0) {}

    template <Quillfern::Bundles::BundleAsset M>
    [[nodiscard]] std::shared_ptr<M> GetAsset() const {
        return _resourceManager->LoadResource<M>(_packId, LiveOpsResourceType::ResourcePack);
    }

private:
    std::shared_ptr<LiveOpsResourceManager> _resourceManager;
    int _packId;
};

}  // namespace LiveOps
