/*
 * Answers the event awards interface by passing claims to the awards manager and replying to
 * picture requests on the spot. The binder at the end lets the awards sub-controller create this
 * service once it is given a manager.
 */
#include "sdk/events/core/awards/awards_manager_service.h"

#include <memory>
#include <utility>

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"

namespace Quillfern::Events::Core {

void AwardsManagerService::CacheThumbnail(std::uint32_t /*awardId*/) {}

void AwardsManagerService::ProvideThumbnail(std::uint32_t /*awardId*/,
                                            std::function<void(const AwardSprite&)> /*onLoaded*/,
                                            std::function<void()> onFailed) {
    // The failure is reported before this call returns, so callers must be ready for it. Calling
    // an empty std::function would throw.
    if (onFailed) onFailed();
}

void AwardsManagerService::ClaimEventAward(std::uint32_t awardId, bool isSyncRequired,
                                           const std::optional<AwardClaimParams>& params) {
    _manager.ClaimAward(Awards::ClaimAwardModel(awardId, Awards::DataTypes::AwardType::Event, isSyncRequired, params));
}

AwardsServiceBinder BindAwardsManager() {
    return [](Awards::AwardsManager& manager) -> std::shared_ptr<IEventAwardsService> {
        return std::make_shared<AwardsManagerService>(manager);
    };
}

}  // namespace Quillfern::Events::Core
