#pragma once
// LiveOpsEventResourcesManager: the event's popup and tutorial assets,
// loaded from its resources package on demand: each is the first asset of
// its type in the package, or none. A popup gives the asset back with
// Unload once it is done with it.

#include <memory>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

namespace LiveOps {

class LiveOpsEventResourcesManager {
public:
    LiveOpsEventResourcesManager(std::shared_ptr<LiveOpsResourceManager> resourceManager,
                                 const LiveOpsEventConfig& config)
        : _resourceManager(std::move(resourceManager)), _packId(config.resource_pack ? config.resource_pack->id : 0) {}

    [[nodiscard]] std::shared_ptr<LiveOpsTutorialPages> GetTutorialPages() const {
        return Load<LiveOpsTutorialPages>();
    }
    [[nodiscard]] std::shared_ptr<LiveOpsRewardPopupPagesScriptable> GetRewardsPopupSettings() const {
        return Load<LiveOpsRewardPopupPagesScriptable>();
    }
    [[nodiscard]] std::shared_ptr<LiveOpsFinishPopupItemsScriptable> GetFinishPopupSettings() const {
        return Load<LiveOpsFinishPopupItemsScriptable>();
    }
    // Gives the asset back to the resource manager; the holder's reference
    // is dropped.
    template <typename M>
    void Unload(std::shared_ptr<M>& asset) const {
        _resourceManager->UnloadBundleResource(std::move(asset));
        asset.reset();
    }

private:
    template <Quillfern::Bundles::BundleAsset M>
    [[nodiscard]] std::shared_ptr<M> Load() const {
        return _resourceManager->LoadResource<M>(_packId, LiveOpsResourceType::ResourcePack);
    }

    std::shared_ptr<LiveOpsResourceManager> _resourceManager;
    int _packId;
};

}  // namespace LiveOps
