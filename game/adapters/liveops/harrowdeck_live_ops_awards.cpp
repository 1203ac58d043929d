/*
 * Forwards the module's award calls to the AwardsManager instance, which is looked up anew on each
 * call, so no pointer to it is kept here between calls.
 */
#include "game/adapters/liveops/harrowdeck_live_ops_awards.h"

#include <optional>

#include "sdk/awards/core/art/award_resource_type.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/awards/formats/records/award_data_types.h"

namespace Harrowdeck::Adapters::LiveOps {

using Quillfern::Awards::AwardsManager;

void HarrowdeckLiveOpsAwards::CacheThumbnail(std::uint32_t awardId) {
    if (auto* awards = AwardsManager::Instance())
        awards->CacheSprite(awardId, Quillfern::Awards::AwardResourceType::Thumbnail);
}

void HarrowdeckLiveOpsAwards::ClaimEventAward(std::uint32_t awardId) {
    // The award type is fixed to Event here, so the caller supplies just the id; std::nullopt
    // leaves the model's last, optional value unset.
    if (auto* awards = AwardsManager::Instance())
        awards->ClaimAward(Quillfern::Awards::ClaimAwardModel(awardId, Quillfern::Awards::DataTypes::AwardType::Event,
                                                              true, std::nullopt));
}

}  // namespace Harrowdeck::Adapters::LiveOps
