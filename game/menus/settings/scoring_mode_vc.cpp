/*
 * Lets the player pick the scoring mode, switch cumulative Vegas on or off and reset the Vegas
 * balance. Choose passes the pick to the scoring-mode provider and UpdateChevron reads it back
 * from there, so the mark shows what the provider holds. The cumulative switch works the same way
 * through its own provider. A reset waits for the dialog's yes, then starts a new game or goes to
 * a menu screen, depending on the scene and the game mode.
 */
#include "game/menus/settings/scoring_mode_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Core::ETypeScore;
namespace {
constexpr const char* ResetPlacement = "vegas_reset_new";

// The menu's first window after a reset in a feature's game (ScreenType).
std::optional<int> MenuScreenAfterReset(Core::GameMode mode) {
    // ResetVegasBalance hands the result to GoToMenu, so LiveOps leads to GoToMenu(3,
    // "game_screen"). Random and HighScore are dealt with before this is called; another mode that
    // falls to the default gives no screen, and the reset then stays where it is.
    switch (mode) {
        case Core::GameMode::DailyChallenge:
            return 1;
        case Core::GameMode::LiveOps:
            return 3;
        case Core::GameMode::PreparationEvent:
            return 7;
        case Core::GameMode::Bramble:
            return 8;
        case Core::GameMode::StoryBook:
            return 9;
        default:
            return std::nullopt;
    }
}
}  // namespace

void ScoringModeVc::OnInit() {
    SettingsSubWindow::OnInit();
    _scoringMode = _settingsServices->ScoringMode;
    _vegasScore = _settingsServices->VegasScore;
    _vegasEnabled = _settingsServices->VegasEnabled;
    _gameMode = _settingsServices->Modes;
    _games = _settingsServices->Games;
    auto button = [this](const char* name) { return Engine::FindPart<Engine::UI::Button>(*this, name); };
    _standartButton = button("StandardButton");
    _vegasButton = button("VegasButton");
    _prankButton = button("PrankButton");
    _chevronStandart = Engine::FindPartObject(*this, "StandardChevron");
    _chevronVegas = Engine::FindPartObject(*this, "VegasChevron");
    _chevronPrank = Engine::FindPartObject(*this, "PrankChevron");
    _vegasCumulitiveScoreButton = Engine::FindPart<Engine::UI::Button>(*this, "VegasCumulativeButton");
    _vegasCumulitiveScoreButtonText = Engine::FindPart<Engine::UI::Text>(*this, "VegasCumulativeButtonText");
    _vegasCurrentIncome = Engine::FindPartObject(*this, "VegasCurrentIncome");
    _vegasCurrentIncomeResetButton = Engine::FindPart<Engine::UI::Button>(*this, "VegasCurrentIncomeResetButton");
    UpdateChevron();
}

void ScoringModeVc::Open(const std::string& placement) {
    SettingsSubWindow::Open(placement);
    // A new opening may show the change notice once again.
    _isDialog = false;
}

void ScoringModeVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    SettingsSubWindow::ShowLogic(std::move(onComplete));
    OnVegasCumulativeStateUpdated();
}

void ScoringModeVc::SubscribeParts() {
    if (_services.localization) {
        // The switch's text is written by code, so a language change has to write it again.
        _languageToken =
            _services.localization->OnLanguageChange().Subscribe([this] { OnVegasCumulativeStateUpdated(); });
    }
    _links.Add(_standartButton, [this] { Choose(ETypeScore::Standard); });
    _links.Add(_vegasButton, [this] { Choose(ETypeScore::Vegas); });
    _links.Add(_prankButton, [this] { Choose(ETypeScore::Prank); });
    _links.Add(_vegasCumulitiveScoreButton, [this] { OnClickVegasCumulativeScore(); });
    _links.Add(_vegasCurrentIncomeResetButton, [this] { OnClickVegasCurrentIncomeReset(); });
}

void ScoringModeVc::OnUnsubscribe() {
    if (_services.localization && _languageToken) {
        _languageToken.Reset();
    }
    SettingsSubWindow::OnUnsubscribe();
}

ETypeScore ScoringModeVc::Selected() const {
    return _scoringMode ? _scoringMode->SelectedScoringMode() : ETypeScore::Standard;
}

void ScoringModeVc::UpdateChevron() {
    for (auto* chevron : {_chevronStandart, _chevronVegas, _chevronPrank}) {
        if (chevron) chevron->SetActive(false);
    }
    const auto mode = Selected();
    // Standard is the fallback: it is marked for a mode other than Vegas and Prank, and, through
    // Selected(), when there is no provider.
    auto* shown = mode == ETypeScore::Vegas   ? _chevronVegas
                  : mode == ETypeScore::Prank ? _chevronPrank
                                              : _chevronStandart;
    if (shown) shown->SetActive(true);
}

void ScoringModeVc::Choose(ETypeScore mode) {
    _services.Click();
    // Standard sends vegas_off and prank_off, Prank sends vegas_off and prank_on, both before the
    // selection; Vegas sends vegas_on and prank_off after it.
    if (mode != ETypeScore::Vegas) {
        _services.SettingsAction("vegas_off");
        _services.SettingsAction(mode == ETypeScore::Prank ? "prank_on" : "prank_off");
    }
    // Has to come before SelectScoringMode: CheckDialog compares `mode` with the selected one, and
    // afterwards the two would be equal and no notice would open.
    CheckDialog(mode);
    if (_scoringMode) _scoringMode->SelectScoringMode(mode);
    UpdateChevron();
    if (mode == ETypeScore::Vegas) {
        _services.SettingsAction("vegas_on");
        _services.SettingsAction("prank_off");
    }
}

void ScoringModeVc::CheckDialog(ETypeScore mode) {
    // Going from Standard to Vegas opens the notice; going on to Prank in the same opening does
    // not. Picking the mode already selected leaves the flag unset, so a later change still gets
    // its notice.
    if (_isDialog || mode == Selected()) return;
    _isDialog = true;
    if (auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager)) {
        manager->Open<DialogChangeModeVC, std::string>(_placement, true);
    }
}

void ScoringModeVc::OnVegasCumulativeStateUpdated() {
    // A missing provider counts as off: the text then offers to enable, and the income block is
    // hidden.
    _isVegasCumulativeScoreEnabled = _vegasEnabled && _vegasEnabled->Enabled();
    if (_vegasCumulitiveScoreButtonText) {
        _vegasCumulitiveScoreButtonText->SetText(
            _services.Text(_isVegasCumulativeScoreEnabled ? DisableKey : EnableKey));
    }
    if (_vegasCurrentIncome) _vegasCurrentIncome->SetActive(_isVegasCumulativeScoreEnabled);
}

void ScoringModeVc::OnClickVegasCumulativeScore() {
    _services.Click();
    // Sets the opposite of the state last drawn; the update below reads it back, so the text
    // follows what the provider now reports.
    if (_vegasEnabled) _vegasEnabled->SetEnabled(!_isVegasCumulativeScoreEnabled);
    OnVegasCumulativeStateUpdated();
}

void ScoringModeVc::OnClickVegasCurrentIncomeReset() {
    _services.Click();
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    if (!manager) return;
    if (auto* dialog = manager->Open<DialogResetScoreVc, std::string>(_placement, true)) {
        // Opening the dialog resets nothing; the balance is cleared from its yes callback.
        dialog->OnYesClick = [this] { ResetVegasBalance(); };
    }
}

void ScoringModeVc::ResetVegasBalance() {
    if (_vegasScore) _vegasScore->Reset();
    // Without a provider the mode counts as Random, which in the game scene means a new random
    // game.
    const auto mode = _gameMode ? _gameMode->CurrentGameMode() : Core::GameMode::Random;
    if (Engine::SceneManager::GetActiveScene().name != "GameScene") {
        _services.SetCurrentUIPlacement(ScreenId());
        // Outside the game scene a game of the default mode starts, whatever the current mode is.
        // Both providers are needed; without them just the balance is reset.
        if (_games && _gameMode) {
            _games->StartDifficultyGame(_gameMode->DefaultGameMode(), Session::DifficultGame::None, ResetPlacement);
        }
        return;
    }
    if (mode == Core::GameMode::Random || mode == Core::GameMode::HighScore) {
        if (_games) _games->StartNewRandom(ResetPlacement, Session::DifficultGame::None);
    } else if (const auto screen = MenuScreenAfterReset(mode); screen && _services.navigator) {
        _services.navigator->GoToMenu(screen, "game_screen");
    }
}

}  // namespace Harrowdeck::Menus
