/*
 * Carries a change of suits from the question to the new game. Ask keeps the chosen mode and the
 * caller's two callbacks as members while the dialog is up, since Confirm gets no arguments when
 * yes is clicked. `_isDialogShown` blocks a second question in the meantime.
 */
#include "game/menus/settings/suits_mode_choice.h"

#include "game/menus/dialogs/dialog_window.h"
#include "game/save/player_profile.h"
#include "game/session/core/games_manager.h"
#include "game/session/stages/high_score_provider.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

// The number is the enumerator's own value, so changing those values would rename the parts.
std::string SuitsModeChoice::PartName(Core::SuitsMode mode, const char* part) {
    return "Suits" + std::to_string(static_cast<int>(mode)) + part;
}

std::string SuitsModeChoice::Action(Core::SuitsMode mode) {
    return "suits_" + std::to_string(static_cast<int>(mode)) + "_selected";
}

void SuitsModeChoice::Init(const SettingsServices& services) {
    _services = services.Menu;
    _highScores = services.HighScores;
    _games = services.Games;
}

Core::SuitsMode SuitsModeChoice::Current() const {
    return _services.profile ? _services.profile->Settings.SuitsMode() : Core::SuitsMode::Suits1;
}

void SuitsModeChoice::Ask(Quillfern::UI::WindowsManager* manager, Core::SuitsMode mode, const std::string& placement,
                          std::function<void()> changed, std::function<void()> beforeNewGame) {
    // Without a profile the current mode counts as Suits1, so asking for Suits1 then does nothing.
    if (_isDialogShown || mode == Current() || !manager) return;
    auto* dialog = manager->Open<DialogChangeSuitsModeVc, std::string>(placement, true);
    if (!dialog) return;
    // Kept only once the dialog is open, so a failed opening does not block the next question.
    _newSuitsMode = mode;
    _changed = std::move(changed);
    _beforeNewGame = std::move(beforeNewGame);
    _isDialogShown = true;
    dialog->OnYesClick = [this] { Confirm(); };
    _closedToken = manager->WindowClosed().Subscribe([this, dialog](Quillfern::UI::IWindowController* closed) {
        _closedToken.Reset();
        if (closed != dialog) return;
        _isDialogShown = false;
        dialog->OnYesClick = nullptr;
    });
}

void SuitsModeChoice::Confirm() {
    _services.SetCurrentUIPlacement(Screen);
    // Stored first, so Current() already gives the new mode when `_changed` runs. A missing
    // profile skips only this step.
    if (_services.profile) {
        _services.profile->Settings.SetSuitsMode(_newSuitsMode);
        _services.profile->Settings.Save();
    }
    if (_highScores) _highScores->LoadHighScore();
    if (_changed) _changed();
    _services.SettingsAction(Action(_newSuitsMode));
    if (_beforeNewGame) _beforeNewGame();
    if (_games) _games->StartNewHighScoreGame(Screen, Session::DifficultGame::None);
}

}  // namespace Harrowdeck::Menus
