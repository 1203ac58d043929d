#pragma once
// AwardsManagerService: the awards service of events over the awards
// module's manager. A claim registers the award as an award of an event,
// received now. The manager has no award pictures yet: caching does nothing
// and every thumbnail request fails. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include "sdk/events/core/awards/i_event_awards_service.h"

namespace Quillfern::Events::Core {

class AwardsManagerService final : public IEventAwardsService {
public:
    // The manager must outlive the service.
    explicit AwardsManagerService(Awards::AwardsManager& manager) : _manager(manager) {}

    void CacheThumbnail(std::uint32_t awardId) override;
    void ProvideThumbnail(std::uint32_t awardId, std::function<void(const AwardSprite&)> onLoaded,
                          std::function<void()> onFailed) override;
    void ClaimEventAward(std::uint32_t awardId, bool isSyncRequired,
                         const std::optional<AwardClaimParams>& params) override;

private:
    Awards::AwardsManager& _manager;
};

// Binds an AwardsManagerService to the manager it is given.
AwardsServiceBinder BindAwardsManager();

}  // namespace Quillfern::Events::Core
