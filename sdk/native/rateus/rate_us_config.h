#pragma once
// The rate prompt's settings: the default asset, overridden per decision by
// remote config.

#include <cstdint>
#include <vector>

namespace Quillfern::RateUs {

struct RateUsConfig {
    enum class RateUsMode : std::int32_t {
        Native = 0,
        CustomRate = 1,
        FilteredRate = 2,
        FilteredRateForFirstPlacement = 3,
        FilteredRateFromSecondPlacement = 4,
    };
    enum class RateUsNoButtonMode : std::int32_t { Default = 0, OpenZendesk = 1, OpenFeedbackPopup = 2 };

    bool IsEnabled = true;
    // Win counts at which the first showings fall, ascending.
    std::vector<std::int32_t> Impressions = {3, 10};
    // Wins between showings after the list is used up; below 1: no more.
    std::int32_t Interval = 20;
    std::int32_t PrevLevelCounted = 2;
    // Most failures on the level just won; negative: no limit.
    std::int32_t ActualLevelError = 2;
    // Most failures on the earlier levels together; negative: no limit.
    std::int32_t PrevLevelError = 4;
    std::int32_t DaysAfterRate = 3;
    std::int32_t DaysAfterCrash = 2;
    std::int32_t DaysAfterAnr = 2;
    RateUsMode Mode = RateUsMode::Native;
    RateUsNoButtonMode NoButtonMode = RateUsNoButtonMode::Default;
    std::int32_t CustomSortingOrder = 10;
};

}  // namespace Quillfern::RateUs
