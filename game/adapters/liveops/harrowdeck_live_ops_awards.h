#pragma once
// HarrowdeckLiveOpsAwards: the live-ops module's way into the game's awards
// manager. A live-ops medal is claimed as an Event award that must be
// synced, and the thumbnails of an event's medals are cached when the event
// is set up. Without an awards manager both do nothing.

#include <cstdint>

#include "sdk/liveops/core/event_parts/i_live_ops_awards.h"

namespace Harrowdeck::Adapters::LiveOps {

class HarrowdeckLiveOpsAwards final : public ::LiveOps::ILiveOpsAwards {
public:
    void CacheThumbnail(std::uint32_t awardId) override;
    void ClaimEventAward(std::uint32_t awardId) override;
};

}  // namespace Harrowdeck::Adapters::LiveOps
