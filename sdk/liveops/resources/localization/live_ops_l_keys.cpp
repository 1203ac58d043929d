/*
 * Turns a text key into the string the localization controller is asked for, by using the
 * enumerator's value as an index into a table.
 */
#include "sdk/liveops/resources/localization/live_ops_l_keys.h"

#include <array>

namespace LiveOps::Localization {

std::string KeyName(LiveOpsLKeys key) {
    // Entry n must be the name of the enumerator with value n, so a new key goes in at the same
    // place in both lists. Too few names would still compile and leave null pointers at the end,
    // from which no std::string may be built.
    static constexpr std::array<const char*, 27> kNames = {
        "liveops_completed_button_ok",
        "liveops_completed_title",
        "liveops_completed_text",
        "liveops_end_nexttime_title",
        "liveops_end_nexttime_text1",
        "liveops_end_nexttime_text2",
        "liveops_end_nexttime_button",
        "liveops_notiffication_start_body",
        "liveops_notiffication_day_2_body",
        "liveops_notiffication_5daysleft_title",
        "liveops_notiffication_5daysleft_body",
        "liveops_notiffication_3daysleft_title",
        "liveops_notiffication_3daysleft_body",
        "liveops_notiffication_1dayleft_title",
        "liveops_notiffication_1dayleft_body",
        "liveops_active_timer_d",
        "liveops_active_timer_h",
        "liveops_active_timer_m",
        "liveops_active_timer_s",
        "liveops_postcard_progress",
        "liveops_notiffication_start_title",
        "liveops_notiffication_day_2_title",
        "liveops_counter_mask",
        "liveops_counter_k",
        "liveops_counter_m",
        "liveops_map_stage_mask",
        "liveops_title",
    };
    // A negative value becomes a huge unsigned one, so the single upper bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace LiveOps::Localization
