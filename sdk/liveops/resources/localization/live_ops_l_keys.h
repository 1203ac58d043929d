#pragma once
// The live-ops module's text keys. A key is looked up by its enumerator name.

#include <cstdint>
#include <string>

namespace LiveOps::Localization {

enum class LiveOpsLKeys : std::int32_t {
    liveops_completed_button_ok = 0,
    liveops_completed_title = 1,
    liveops_completed_text = 2,
    liveops_end_nexttime_title = 3,
    liveops_end_nexttime_text1 = 4,
    liveops_end_nexttime_text2 = 5,
    liveops_end_nexttime_button = 6,
    liveops_notiffication_start_body = 7,
    liveops_notiffication_day_2_body = 8,
    liveops_notiffication_5daysleft_title = 9,
    liveops_notiffication_5daysleft_body = 10,
    liveops_notiffication_3daysleft_title = 11,
    liveops_notiffication_3daysleft_body = 12,
    liveops_notiffication_1dayleft_title = 13,
    liveops_notiffication_1dayleft_body = 14,
    liveops_active_timer_d = 15,
    liveops_active_timer_h = 16,
    liveops_active_timer_m = 17,
    liveops_active_timer_s = 18,
    liveops_postcard_progress = 19,
    liveops_notiffication_start_title = 20,
    liveops_notiffication_day_2_title = 21,
    liveops_counter_mask = 22,
    liveops_counter_k = 23,
    liveops_counter_m = 24,
    liveops_map_stage_mask = 25,
    liveops_title = 26,
};

// The enumerator's name; "" for a value outside the list.
std::string KeyName(LiveOpsLKeys key);

}  // namespace LiveOps::Localization
