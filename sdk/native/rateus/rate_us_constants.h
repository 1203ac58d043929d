#pragma once
// The rate prompt's vocabulary: module identity, remote-config keys, legacy
// key/value-store keys, screen ids and file names.

#include <string_view>

namespace Quillfern::RateUs::Constants {

inline constexpr const char* ModuleVersion = "1.11.4";
inline constexpr const char* ModuleName = "com.quillfern.rateus";
// Remote-config keys.
inline constexpr const char* IsEnabled = "rate_us_enabled";
inline constexpr const char* Impressions = "rate_us_impression";
inline constexpr const char* Interval = "rate_us_interval";
inline constexpr const char* PrevLevelCounted = "rate_us_prev_level_counted";
inline constexpr const char* ActualLevelError = "rate_us_actual_level_error";
inline constexpr const char* PrevLevelError = "rate_us_prev_level_error";
inline constexpr const char* DaysAfterRate = "rate_us_days_after_rate";
inline constexpr const char* DaysAfterCrash = "rate_us_days_after_crash";
inline constexpr const char* DaysAfterAnr = "rate_us_days_after_anr";
inline constexpr const char* CustomUi = "rate_us_custom_ui";
inline constexpr const char* NoButtonMode = "rate_us_no_button_mode";
// Screen ids.
inline constexpr const char* RateUsWindowScreenId = "rate_us";
inline constexpr const char* RateUsFilteredWindowScreenId = "rate_us_filtered";
inline constexpr const char* RateUsFeedbackWindowScreenId = "rate_us_feedback";
// The prompt's question itself: the plain rate window or the star window (not the feedback and thanks windows
// that may follow it).
[[nodiscard]] inline bool IsRatePromptScreenId(std::string_view screenId) {
    return screenId == RateUsWindowScreenId || screenId == RateUsFilteredWindowScreenId;
}
// The feedback popup's move: cubic Bézier (0.25, 0.1), (0.25, 1.0), 0.2 s.
inline constexpr float FeedbackPopupMoveCurve[4] = {0.25f, 0.1f, 0.25f, 1.0f};
inline constexpr float FeedbackPopupMoveDuration = 0.2f;
// Legacy key/value-store keys.
inline constexpr const char* RateShowingCount = "rate_showing_count";
inline constexpr const char* RateActualImpressionIndex = "rate_actual_impression_index";
inline constexpr const char* RateLastShowIndex = "rate_last_show_Index";
inline constexpr const char* RateLevelFail = "rate_actual_level_fail_array";
inline constexpr const char* RateTimeAfterShowingRate = "rate_time";
inline constexpr const char* RateAlreadyRated = "rate_already_rated";
inline constexpr const char* RatePreferredLanguageCode = "rate_preferred_language_code";
// Files.
inline constexpr const char* RateUsSaveFolderName = "com.quillfern.rateus";
inline constexpr const char* RateUsDataFileName = "rateus_data";
inline constexpr const char* ClickSoundId = "rate_us_click";

}  // namespace Quillfern::RateUs::Constants
