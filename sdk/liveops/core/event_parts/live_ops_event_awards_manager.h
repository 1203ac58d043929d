#pragma once
// LiveOpsEventAwardsManager: maps an event's "award" rewards to medals of the
// awards module, by the config's custom awards. Constructing it caches each
// award's thumbnail.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/event_parts/i_live_ops_awards.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

namespace LiveOps {

class LiveOpsEventAwardsManager {
public:
    LiveOpsEventAwardsManager(std::vector<LiveOpsCustomAwardItemMeta> awards, int configId,
                              std::shared_ptr<ILiveOpsAwards> awardsModule);

    // The external ids, in order.
    [[nodiscard]] std::vector<std::uint32_t> GetAwards() const;
    // The first custom award with the reward's value, as a Medal item; none
    // (reported as a handled exception) when the config has no such award.
    [[nodiscard]] std::optional<LiveOpsRewardItem_v3> GetAwardAsReward(const LiveOpsSequenceReward& reward) const;
    // Claims every Medal item with the awards module.
    static void ApplyIfExists(const std::vector<LiveOpsRewardItem_v3>& rewards, ILiveOpsAwards* awardsModule);

private:
    std::vector<LiveOpsCustomAwardItemMeta> _awards;
    int _configId;
    std::shared_ptr<ILiveOpsAwards> _awardsModule;
};

}  // namespace LiveOps
