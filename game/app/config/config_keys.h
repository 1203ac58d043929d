/*
 * Names the remote-config keys as compile-time strings, so that readers can share one spelling.
 * The string is what is looked up, and the constant's own name may differ from it. Some constants
 * repeat those of the session providers instead of spelling the text again, and GetWinStagePrefix
 * hands its choice to the same provider, so a change there reaches both.
 */
#pragma once
// The game's remote-config key names. Readers read them through the
// validating wrapper (Harrowdeck::Session::ConfigWrapper), giving each its
// default, rule and error text at the call site.

#include <string>

#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/highscore_stages_winrates_provider.h"

namespace Harrowdeck::App::ConfigKeys {

inline constexpr const char* AdSplashInterCacheTimeout = "ad_splash_inter_cache_timeout";
inline constexpr const char* AdSplashInterCacheReadySkip = "ad_splash_inter_cache_ready_skip";
// A prefix, not a whole key; its text is set in the provider, as is that of the draw-three prefix
// below.
inline constexpr const char* WINRATE_STAGE_PREFIX_DRAW_1 =
    Session::HighscoreStagesWinratesProvider::WinStagePrefixDraw1;
inline constexpr const char* WINRATE_STAGE_PREFIX_DRAW_3 =
    Session::HighscoreStagesWinratesProvider::WinStagePrefixDraw3;
// A pattern with two numbered places; it names a key only after {0} and {1} have been filled in.
inline constexpr const char* SPIDER_WINRATE_STAGE_PREFIX = "winrate{0}_stage{1}";
inline constexpr const char* HINTS_START = "hints_start";
// Read as a whole number above 0 with 3 as the default, and so is the undo reward; a remote 0 is
// reported and gives 3.
inline constexpr const char* HINTS_REWARD = "hints_reward";
inline constexpr const char* UNDO_START = "undo_start";
inline constexpr const char* UNDO_REWARD = "undo_reward";
inline constexpr const char* JOKERS_START = "jokers_start";
inline constexpr const char* GSINTER_STATE = "gsinter_state";
// Must not be negative and defaults to 150; 0 is a valid value and comes through as 0.
inline constexpr const char* GSINTER_DELAY = "gsinter_delay";
// The default is 1 here and 0 for the minimum of deals below; a negative value is refused for
// both.
inline constexpr const char* GSINTER_MIN_SOLVED = "gsinter_min_solved";
inline constexpr const char* GSINTER_MIN_DEALS = "gsinter_min_deals";
// A 0 or 1 switch, off by default.
inline constexpr const char* GSINTER_NEW_DELAYS_ENABLED = "gsinter_new_delays_enabled";
inline constexpr const char* DEALS_GSINTER_DELAYS = "deals_gsinter_delays";
// Counted in tenths: the default 15 stands for a multiplier of 1.5, and 20 for 2.0.
inline constexpr const char* DRAW3_MULT = "draw3_mult";
// The time and moves families have the same five parts: largest, smallest, subtracted value, the
// stretch before subtracting and the interval.
inline constexpr const char* TIME_SCORE_MAX_MULTIPLIER = "time_max_coef";
inline constexpr const char* TIME_SCORE_MIN_MULTIPLIER = "time_min_coef";
inline constexpr const char* TIME_SCORE_SUBTRACT_MULTIPLIER = "time_subtract_value";
inline constexpr const char* TIME_SCORE_MULTIPLIER_SAFETIME = "time_max_coef_safe_time";
inline constexpr const char* TIME_SCORE_SUBTRACT_MULTIPLIER_INTERVAL = "time_subtract_interval";
inline constexpr const char* MOVES_SCORE_MAX_MULTIPLIER = "moves_max_coef";
inline constexpr const char* MOVES_SCORE_MIN_MULTIPLIER = "moves_min_coef";
inline constexpr const char* MOVES_SCORE_SUBTRACT_MULTIPLIER = "moves_subtract_value";
inline constexpr const char* MOVES_SCORE_MULTIPLIER_SAFECOUNT = "moves_max_coef_safe_count";
inline constexpr const char* MOVES_SCORE_SUBTRACT_MULTIPLIER_INTERVAL = "moves_subtract_interval";
inline constexpr const char* SEGMENTATION_ENABLED = "segmentation_enabled";
inline constexpr const char* SUIT1_MULT = "suit1_mult";
inline constexpr const char* SUIT2_MULT = "suit2_mult";
inline constexpr const char* SUIT4_MULT = "suit4_mult";
inline constexpr const char* GS_ADAPTIVE_LAYOUT_ENABLED = "gs_adaptive_layout_enabled";
inline constexpr const char* TOURNAMENTS_ENABLED = "tournaments_enabled";
inline constexpr const char* SAFE_AREA_BANNED_ENABLED = "safe_area_banner_enabled";
inline constexpr const char* PURCHASE = "purchase";
inline constexpr const char* NEW_ANIMATIONS_ENABLED = "new_animations_enabled";
inline constexpr const char* WINSCREEN_TO_RESULT_ON = "winscreen_to_result_on";
// 0, 1 or 2, with 0 as the default; the coin economy needs a value above 0 as well as the new
// loop.
inline constexpr const char* SHOP_VARIANT = "shop_variant";
// Must be above 0, else the default of 15 is used; the free one below defaults to 4 and refuses
// negative values.
inline constexpr const char* BONUS_VARIANT_REW = "bonus_timeout_rew";
inline constexpr const char* BONUS_VARIANT_FREE = "bonus_timeout_free";

// Keys the readers name at their call sites.
inline constexpr const char* EVENTS_BRAMBLE_RUN_ENABLED = "events_bramble_run_enabled";
// Like the switch above it, on by default but looked up only in the new loop.
inline constexpr const char* EVENTS_PREPARATION_ENABLED = "events_preparation_enabled";
inline constexpr const char* ADAPTIVEDIFF_ENABLED = Session::AdaptiveDifficultyProvider::AdaptiveDiffEnabled;
// Holds a text of numbers parted by semicolons, such as "-2;-1;0;1;2", and not a single int like
// the switch above.
inline constexpr const char* ADAPTIVEDIFF_SWITCH_BALANCE = Session::AdaptiveDifficultyProvider::SwitchBalanceKey;

// "winrate_stage" for draw one, "winrate_d3_stage" for every other draw mode.
[[nodiscard]] inline std::string GetWinStagePrefix(Session::DrawMode drawMode) {
    return Session::HighscoreStagesWinratesProvider::GetWinStagePrefix(drawMode);
}

}  // namespace Harrowdeck::App::ConfigKeys
