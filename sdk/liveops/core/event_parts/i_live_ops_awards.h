#pragma once
// ILiveOpsAwards: what the live-ops module needs of the awards module. The
// host implements it over its awards manager.

#include <cstdint>

namespace LiveOps {

class ILiveOpsAwards {
public:
    virtual ~ILiveOpsAwards() = default;
    // Keeps the award's thumbnail cached ahead of use.
    virtual void CacheThumbnail(std::uint32_t awardId) = 0;
    // Claims the award as an Event award that must be synced.
    virtual void ClaimEventAward(std::uint32_t awardId) = 0;
};

}  // namespace LiveOps
