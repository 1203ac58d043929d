/*
 * Declares a window that leaves the scoring state to providers taken from the settings services.
 * After a change it redraws its chevrons, switch text and income block from what they report. Open
 * clears the per-opening flag, ShowLogic refreshes the switch, and SubscribeParts and
 * OnUnsubscribe attach and release the language subscription.
 */
#pragma once
// The scoring-mode window: Standard, Vegas or Prank for games started
// afterwards (the first change of an opening shows the change notice), the
// cumulative-Vegas switch and the reset of the Vegas balance.

#include <array>
#include <memory>
#include <string>

#include "game/menus/settings/settings_sub_window.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Harrowdeck::Core::Score {
class ScoringModeProvider;
class VegasCumulativeScoreProvider;
}  // namespace Harrowdeck::Core::Score
namespace Harrowdeck::Session {
class GameModeProvider;
class GamesManager;
class VegasCumulativeEnabledProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Menus {

class ScoringModeVc : public SettingsSubWindow {
public:
    // The switch names the action, not the state: while the cumulative score is on, it shows the
    // text of DisableKey.
    static constexpr const char* EnableKey = "enable";
    static constexpr const char* DisableKey = "disable";

    [[nodiscard]] std::string ScreenId() const override { return "scoring_mode_screen"; }
    void Open(const std::string& placement) override;

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SubscribeParts() override;
    void OnUnsubscribe() override;

private:
    void Choose(Core::ETypeScore mode);
    // Must run before the new mode is selected, as it compares `mode` with the current one.
    void CheckDialog(Core::ETypeScore mode);
    void UpdateChevron();
    void OnVegasCumulativeStateUpdated();
    void OnClickVegasCumulativeScore();
    void OnClickVegasCurrentIncomeReset();
    void ResetVegasBalance();
    [[nodiscard]] Core::ETypeScore Selected() const;

    // The providers may be null; the handlers check them before use.
    std::shared_ptr<Core::Score::ScoringModeProvider> _scoringMode;
    std::shared_ptr<Core::Score::VegasCumulativeScoreProvider> _vegasScore;
    std::shared_ptr<Session::VegasCumulativeEnabledProvider> _vegasEnabled;
    std::shared_ptr<const Session::GameModeProvider> _gameMode;
    std::shared_ptr<Session::GamesManager> _games;
    Engine::UI::Button *_standartButton = nullptr, *_vegasButton = nullptr, *_prankButton = nullptr;
    Engine::GameObject *_chevronStandart = nullptr, *_chevronVegas = nullptr, *_chevronPrank = nullptr;
    Engine::UI::Button* _vegasCumulitiveScoreButton = nullptr;
    Engine::UI::Text* _vegasCumulitiveScoreButtonText = nullptr;
    Engine::GameObject* _vegasCurrentIncome = nullptr;
    Engine::UI::Button* _vegasCurrentIncomeResetButton = nullptr;
    // Set by the first change of an opening and cleared by Open, so the notice comes once per
    // opening.
    bool _isDialog = false;
    // The state last read from _vegasEnabled; a click on the switch asks for its opposite.
    bool _isVegasCumulativeScoreEnabled = true;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Harrowdeck::Menus
