#pragma once
// The templates of the daily challenge's win and lose screens, built in
// code, and their installation in a scene's window settings (phone and
// tablet). Texts: "dc_complete_no_reward" (win) or "dc_losescreen_title"
// (lose) are written by the screens; the buttons show "main_screen_continue"
// (to the calendar) and "game_screen_button_restart".

#include <memory>

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeWinScreen;
class DailyChallengeLoseScreen;

[[nodiscard]] std::shared_ptr<DailyChallengeWinScreen> BuildDailyChallengeWinScreen();
[[nodiscard]] std::shared_ptr<DailyChallengeLoseScreen> BuildDailyChallengeLoseScreen();

// Adds both screens to the scene's phone and tablet windows.
void InstallDailyChallengeResultScreens(UI::UiSceneSettings& settings);

}  // namespace Quillfern::DailyChallenge
