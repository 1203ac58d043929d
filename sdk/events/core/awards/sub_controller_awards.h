#pragma once
// SubControllerAwards: the awards of events, for the event types. Claims an
// award as an award of an event, caches award thumbnails (one by one, or
// every award of an event's configuration) and asks for a thumbnail. The
// awards service may be absent: then nothing is cached or claimed and every
// thumbnail request hears (false, nothing). Main thread only.
//
//   SubControllerAwards awards(bindService);
//   awards.SetAwardsManager(manager);   // from the initialization bundle
//   awards.ClaimAward(awardId, true);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/events/core/awards/i_event_awards_service.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

// (success, the thumbnail; nothing on failure).
using AwardSpriteRequestCallbackDelegate = std::function<void(bool success, const AwardSprite& sprite)>;

class SubControllerAwards final : public ISubControllerAwards {
public:
    // `bind` makes the service over the manager SetAwardsManager receives.
    explicit SubControllerAwards(AwardsServiceBinder bind) : _bind(std::move(bind)) {}

    // Null: no awards service.
    void SetAwardsManager(Awards::AwardsManager* awards) override;
    // For a service that is not bound from a manager.
    void SetAwardsService(std::shared_ptr<IEventAwardsService> service) { _service = std::move(service); }

    void CacheAward(std::uint32_t awardId) override;
    // Each award in turn; nothing for a missing or empty collection.
    void CacheAwards(const std::optional<std::vector<std::uint32_t>>& awardIds);
    void CacheAwards(const std::optional<std::vector<MasterConfigEventAward>>& awards);

    void ClaimAward(std::uint32_t awardId, bool isSyncRequired) override;
    void ClaimAward(std::uint32_t awardId, const std::optional<AwardClaimParams>& params, bool isSyncRequired);

    void GetAwardSprite(std::uint32_t awardId, AwardSpriteRequestCallbackDelegate callback);

private:
    AwardsServiceBinder _bind;
    std::shared_ptr<IEventAwardsService> _service;
};

}  // namespace Quillfern::Events::Core
