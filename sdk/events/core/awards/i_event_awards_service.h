#pragma once
// IEventAwardsService: what the awards sub-controller needs of the awards
// module: the award thumbnails cached and loaded, and the claim of an event
// award. AwardsManagerService implements it over the awards manager; the
// sub-controller binds it in SetAwardsManager.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/sprite.h"

namespace Quillfern::Awards {
class AwardsManager;
}

namespace Quillfern::Events::Core {

using AwardSprite = std::shared_ptr<const ::Engine::Sprite>;
// Additional claim parameters, keyed by 16-bit numbers.
using AwardClaimParams = std::map<std::uint16_t, std::uint32_t>;

class IEventAwardsService {
public:
    virtual ~IEventAwardsService() = default;
    // Pre-loads the award's thumbnail.
    virtual void CacheThumbnail(std::uint32_t awardId) = 0;
    // Gives the award's thumbnail to onLoaded, or calls onFailed (an award the
    // catalog does not know, a failed load).
    virtual void ProvideThumbnail(std::uint32_t awardId, std::function<void(const AwardSprite&)> onLoaded,
                                  std::function<void()> onFailed) = 0;
    // Registers the award for the player as an award of an event, received
    // now.
    virtual void ClaimEventAward(std::uint32_t awardId, bool isSyncRequired,
                                 const std::optional<AwardClaimParams>& params) = 0;
};

// Makes the service over the awards manager the game hands the framework.
using AwardsServiceBinder = std::function<std::shared_ptr<IEventAwardsService>(Awards::AwardsManager&)>;

}  // namespace Quillfern::Events::Core
