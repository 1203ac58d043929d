/*
 * Shows the six switches and the draw mode from the player's record and passes the player's flips
 * on to SettingsSwitches. OnInit looks the parts up once, ShowLogic fills them in and picks the
 * rows for the current scene and game, and SubscribeParts connects them until OnUnsubscribe.
 * Toggles, tokens and AllSettingsSwitches share one index per switch. Most parts are checked for
 * null before use, so a template may leave them out.
 */
#include "game/menus/settings/settings_gameplay_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/settings/mode_screens.h"
#include "game/save/player_profile.h"
#include "game/session/core/game_mode_provider.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/ui/transitions/window_swipe_transition.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

// The enum value is the index into SettingsToggleNames, so the two orders must agree: LeftHand has
// to be 3 to find "LeftHandToggle".
void SettingsToggles::FindToggles(const Engine::Component& owner) {
    auto toggle = [&owner](SettingsSwitch which) {
        return Engine::FindPart<::UI::SettingsToggle>(owner, SettingsToggleNames[static_cast<std::size_t>(which)]);
    };
    _soundButton = toggle(SettingsSwitch::Sound);
    _vibrationButton = toggle(SettingsSwitch::Vibration);
    _autolockButton = toggle(SettingsSwitch::AutoLock);
    _leftHandModeButton = toggle(SettingsSwitch::LeftHand);
    _quickGameModeButton = toggle(SettingsSwitch::AutoFoundation);
    _scoreButton = toggle(SettingsSwitch::AnimatedScoring);
}

void SettingsGameplayVc::OnInit() {
    SettingsSubWindow::OnInit();
    // ShowLogic and the toggle callbacks dereference _switches unchecked, so this must run before
    // either; _settingsServices must already be set here.
    _switches.emplace(*_settingsServices);
    _gameMode = _settingsServices->Modes;
    FindToggles(*this);
    _drawModeButton = Engine::FindPart<Engine::UI::Button>(*this, "DrawModeButton");
    _suitsModeRow = Engine::FindPartObject(*this, "SuitsModeButton");
    _drawModeText = Engine::FindPart<Engine::UI::Text>(*this, "DrawModeText");
    _vibrationCell = Engine::FindPartObject(*this, "VibrationCell");
    _leftHandLine = Engine::FindPartObject(*this, "LeftHandLine");
    _leftHandBackground = Engine::FindPart<Engine::UI::Image>(*this, "LeftHandCell");
}

void SettingsGameplayVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    SettingsSubWindow::ShowLogic(std::move(onComplete));
    if (_vibrationCell) _vibrationCell->SetActive(_switches->VibrationSupported());
    const auto toggles = Toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // A missing toggle is skipped but keeps its index, so the others still get their own
        // state.
        if (toggles[i]) toggles[i]->SetIsOn(_switches->State(AllSettingsSwitches[i]), false);
    }
    if (_suitsModeRow) _suitsModeRow->SetActive(false);
    const bool inMenu = Engine::SceneManager::GetActiveScene().name == "MenuScene";
    // In the menu scene the new-loop group decides. In any other scene the row shows unless a
    // Bramble game is on, and a missing mode provider counts as no such game.
    const bool drawRow =
        inMenu ? _services.NewLoopOn() : !(_gameMode && _gameMode->CurrentGameMode() == Core::GameMode::Bramble);
    if (_drawModeButton) _drawModeButton->GetGameObject().SetActive(drawRow);
    if (drawRow) {
        if (_drawModeText && _services.profile) {
            const auto mode = _services.profile->Settings.CurrentDrawMode();
            // A mode other than these two leaves the text as it was.
            if (mode == Core::DrawMode::Draw1) _drawModeText->SetText(_services.Text(_keyDraw1));
            if (mode == Core::DrawMode::Draw3) _drawModeText->SetText(_services.Text(_keyDraw3));
        }
    } else {
        // With the draw-mode row gone nothing follows the left-hand row, so its divider goes and
        // it takes the single-row background if the template supplies one.
        if (_leftHandLine) _leftHandLine->SetActive(false);
        if (_leftHandBackground && _singleLineSprite) _leftHandBackground->SetSprite(_singleLineSprite);
    }
}

void SettingsGameplayVc::SubscribeParts() {
    const auto toggles = Toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) continue;
        const auto which = AllSettingsSwitches[i];
        // The switch is captured by value because the callback outlives this loop.
        _toggleTokens[i] = toggles[i]->OnSet().Subscribe([this, which](bool on) { _switches->Flip(which, on); });
    }
    _links.Add(_drawModeButton, [this] { OpenDrawMode(); });
}

void SettingsGameplayVc::OnUnsubscribe() {
    // These tokens are kept apart from _links, so they are released here, before the base class
    // does its own part.
    for (auto& token : _toggleTokens) token.Reset();
    SettingsSubWindow::OnUnsubscribe();
}

void SettingsGameplayVc::OpenDrawMode() {
    _services.Click();
    _services.ScreenAction(ScreenId(), "draw_mode");
    _services.SetCurrentUIPlacement(ScreenId());
    // The click sound, the report and the placement come first and happen even if the manager is
    // of another type; in that case no window opens.
    if (auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        OpenSettingsSubWindow<DrawModeScreenVc>(*manager, _placement);
}

}  // namespace Harrowdeck::Menus
