/*
 * Holds compile-time constants and no behaviour; the strings are literals, so their pointers stay
 * valid for the whole run.
 */
#pragma once
// The quest event screen's fixed names and timings.

namespace Quillfern::Events::Bramblerun::ScreenConstants {

namespace Ui {
inline constexpr const char* ScreenNameEvent = "bramble_run_event_screen";
inline constexpr const char* ScreenType = "ge_screen";
}  // namespace Ui

namespace Animations {
inline constexpr float AutoTutorialDelay = 0.5f;
inline constexpr float AutoProgressDelay = 0.7f;
inline constexpr float AnimationDoneDelay = 0.8f;
}  // namespace Animations

namespace Sounds {
inline constexpr const char* JumpPlayers = "bramble_players_jump";
inline constexpr const char* UserFail = "bramble_user_fail";
inline constexpr const char* Finish = "bramble_finish";
}  // namespace Sounds

namespace Keys {
// The screen's countdown passes these four to its timer in one call, in this order from days to
// seconds. They all have one type, so swapping two would still compile.
inline constexpr const char* TimerDays = "um_bramble_timer_d";
inline constexpr const char* TimerHours = "um_bramble_timer_h";
inline constexpr const char* TimerMinutes = "um_bramble_timer_m";
inline constexpr const char* TimerSeconds = "um_bramble_timer_s";
}  // namespace Keys

}  // namespace Quillfern::Events::Bramblerun::ScreenConstants
