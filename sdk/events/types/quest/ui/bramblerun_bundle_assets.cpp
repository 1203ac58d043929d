/*
 * Picks a banner path by device and a reward page by type; the shorter banner overload only adds
 * the device test.
 */
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"

#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Events::Bramblerun {

// The result refers into data, so data must outlive it. The phone path is returned even when it is
// empty.
const std::string& GetBannerPath(const BramblerunEventBannerData& data, bool isTablet) {
    return isTablet && !data.BannerTabletPath.empty() ? data.BannerTabletPath : data.BannerPhonePath;
}

const std::string& GetBannerPath(const BramblerunEventBannerData& data) {
    return GetBannerPath(data, Quillfern::Core::ScreenUtils::IsTablet());
}

std::shared_ptr<Core::CommonRewardSliderPage> BramblerunEventRewardsSliderPagesScriptable::GetRewardPage(
    Core::EventsRewardType type) const {
    for (const auto& item : _commonRewardPages) {
        if (item.RewardType == type) return item.RewardPage;
    }
    return nullptr;
}

}  // namespace Quillfern::Events::Bramblerun
