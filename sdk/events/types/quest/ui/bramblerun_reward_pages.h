#pragma once
// The pages of the quest's reward popup: one page per reward whose type has
// a page template, each carrying the reward's formatted amount, and the award
// page (carrying the award id) at most once — first, in its additional form,
// when a reward page follows; alone, in its solo form, when none does.
//
//   auto pages = BuildRewardPages(asset, progress.GetRewards(), awards.AwardId(), format);
//   if (pages.Templates.empty()) return false;  // nothing to show

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"

namespace Quillfern::Events::Bramblerun {

struct BramblerunRewardPages {
    std::vector<std::shared_ptr<Core::CommonRewardSliderPage>> Templates;
    // One per template, in the same order: the award id (std::uint32_t) or
    // the reward's formatted amount (std::string).
    std::vector<std::any> Objects;
};

using BramblerunRewardAmountFormat = std::function<std::string(const BramblerunEventBalanceReward&)>;

// The award id is not tested: an event without an award (id 0) still gets
// the award page when the asset has one.
[[nodiscard]] BramblerunRewardPages BuildRewardPages(
    const BramblerunEventRewardsSliderPagesScriptable& asset,
    const std::optional<std::vector<BramblerunEventBalanceReward>>& rewards, std::uint32_t awardId,
    const BramblerunRewardAmountFormat& formatAmount);

}  // namespace Quillfern::Events::Bramblerun
