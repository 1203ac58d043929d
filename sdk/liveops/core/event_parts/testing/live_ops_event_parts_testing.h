#pragma once
// Test helpers of an event's parts: the awards module as a host hands it
// over (recording the calls), and bundles of text assets saved straight
// into a resource manager's cache.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/liveops/core/event_parts/i_live_ops_awards.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/net/bundles/event_asset_bundle.h"

namespace LiveOps::Testing {

class RecordingAwards final : public ILiveOpsAwards {
public:
    void CacheThumbnail(std::uint32_t id) override { Cached.push_back(id); }
    void ClaimEventAward(std::uint32_t id) override { Claimed.push_back(id); }
    std::vector<std::uint32_t> Cached, Claimed;
};

using BundleAssets = std::vector<std::pair<Quillfern::Bundles::EventAssetBundle::Asset, std::string>>;

inline void SaveBundle(LiveOpsResourceManager& manager, LiveOpsResourceType type, int id, const BundleAssets& assets,
                       const std::string& version = "2026-12-01T07:00:00Z") {
    std::vector<std::pair<Quillfern::Bundles::EventAssetBundle::Asset, std::vector<std::uint8_t>>> built;
    for (const auto& [asset, text] : assets)
        built.emplace_back(asset, std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(manager.Cache().SaveToCache(LiveOpsResourceManager::GetResourceName(type, id),
                                            Quillfern::Bundles::EventAssetBundle::Build(built), version));
}

}  // namespace LiveOps::Testing
