/*
 * Joins an event's custom awards to its reward sequence by award value, and turns a match into a
 * Medal item that carries the external id. Claiming is a separate static step that works on a
 * finished reward list and uses nothing from the instance.
 */
#include "sdk/liveops/core/event_parts/live_ops_event_awards_manager.h"

#include <fmt/format.h>

#include "sdk/liveops/core/analytics/live_ops_analytics.h"

namespace LiveOps {

LiveOpsEventAwardsManager::LiveOpsEventAwardsManager(std::vector<LiveOpsCustomAwardItemMeta> awards, int configId,
                                                     std::shared_ptr<ILiveOpsAwards> awardsModule)
    : _awards(std::move(awards)), _configId(configId), _awardsModule(std::move(awardsModule)) {
    // The module may be null: lookups still work, only the caching is left out.
    if (!_awardsModule) return;
    for (const auto& award : _awards) _awardsModule->CacheThumbnail(award.external_id);
}

std::vector<std::uint32_t> LiveOpsEventAwardsManager::GetAwards() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(_awards.size());
    for (const auto& award : _awards) ids.push_back(award.external_id);
    return ids;
}

std::optional<LiveOpsRewardItem_v3> LiveOpsEventAwardsManager::GetAwardAsReward(
    const LiveOpsSequenceReward& reward) const {
    for (const auto& award : _awards) {
        // The first match wins when awards share a value: with {502, 2} and {503, 2}, value 2
        // gives 502.
        if (award.value == reward.value)
            return LiveOpsRewardItem_v3{award.external_id, LiveOpsRewardType::Medal, award.value};
    }
    LiveOpsAnalytics::HandledException(
        "config", Quillfern::Native::HandledExceptionReason::no_data, "reward",
        fmt::format("reward is missing in the config. event id: {0}, award value: {1}", _configId, reward.value));
    return std::nullopt;
}

void LiveOpsEventAwardsManager::ApplyIfExists(const std::vector<LiveOpsRewardItem_v3>& rewards,
                                              ILiveOpsAwards* awardsModule) {
    if (awardsModule == nullptr) return;
    for (const auto& reward : rewards) {
        // Other reward types are passed over, so a mixed list can be handed in whole.
        if (reward.Type == LiveOpsRewardType::Medal) awardsModule->ClaimEventAward(reward.Id);
    }
}

}  // namespace LiveOps
