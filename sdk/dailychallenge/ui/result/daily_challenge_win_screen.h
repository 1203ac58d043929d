#pragma once
// DailyChallengeWinScreen ("dc_win_screen"): the result screen of a won
// daily deal. Its description ("Description") reads "dc_complete_no_reward"
// with the day's date; leaving through the calendar button hands the star's
// corners to the settings' OpenDailyChallengeCalendar once it has hidden.

#include <string>

#include "sdk/dailychallenge/ui/result/daily_challenge_game_result_screen.h"

namespace Engine::UI {
class Text;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeWinScreen : public DailyChallengeGameResultScreen {
public:
    [[nodiscard]] std::string ScreenId() const override { return "dc_win_screen"; }
    // Sends "dc_win_screen" when the settings are set.
    void Open(const DailyChallengeGameResultScreenSettingsPtr& settings) override;
    [[nodiscard]] Engine::UI::Text* Description() const { return _description; }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void OnHidden() override;

private:
    Engine::UI::Text* _description = nullptr;
};

}  // namespace Quillfern::DailyChallenge
