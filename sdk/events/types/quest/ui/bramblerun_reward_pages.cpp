/*
 * Builds the popup's templates and their objects as two lists pushed in pairs, so equal indexes
 * belong together.
 */
#include "sdk/events/types/quest/ui/bramblerun_reward_pages.h"

namespace Quillfern::Events::Bramblerun {

BramblerunRewardPages BuildRewardPages(const BramblerunEventRewardsSliderPagesScriptable& asset,
                                       const std::optional<std::vector<BramblerunEventBalanceReward>>& rewards,
                                       std::uint32_t awardId, const BramblerunRewardAmountFormat& formatAmount) {
    BramblerunRewardPages pages;
    bool awardHandled = false;
    const auto addAward = [&](bool solo) {
        if (awardHandled) return;
        // Set before the template is checked: when the additional page is missing, the solo page
        // does not take its place later.
        awardHandled = true;
        const auto& page = solo ? asset.AwardPageSolo() : asset.AwardPageAdditional();
        if (page == nullptr) return;
        pages.Templates.push_back(page);
        pages.Objects.emplace_back(awardId);
    };
    if (rewards) {
        for (const auto& reward : *rewards) {
            auto page = asset.GetRewardPage(static_cast<Core::EventsRewardType>(reward.RewardType));
            if (page == nullptr) continue;
            // Reached only for a reward that has a page, so rewards without one do not rule out
            // the solo form.
            addAward(false);
            pages.Templates.push_back(std::move(page));
            pages.Objects.emplace_back(formatAmount ? formatAmount(reward) : std::to_string(reward.Amount));
        }
    }
    // Does nothing if the loop already handled the award.
    addAward(true);
    return pages;
}

}  // namespace Quillfern::Events::Bramblerun
