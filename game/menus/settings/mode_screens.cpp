#include "game/menus/settings/mode_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/settings/tooltip.h"
#include "game/save/player_profile.h"
#include "game/session/core/games_manager.h"
#include "game/session/stages/high_score_provider.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::Core::ProjectContext;

namespace {
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// ---- draw mode ------------------------------------------------------------

void DrawModeScreenVc::OnInit() {
    SettingsSubWindow::OnInit();
    _draw1Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw1Button");
    _draw3Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw3Button");
    _draw1Chevron = Engine::FindPartObject(*this, "Draw1Chevron");
    _draw3Chevron = Engine::FindPartObject(*this, "Draw3Chevron");
    _tooltip = Engine::FindPart<Tooltip>(*this, "Tooltip");
    _draw3Description = Engine::FindPart<Engine::UI::Text>(*this, "Draw3Description");
    UpdateChevrons();
}

void DrawModeScreenVc::Open(const std::string& placement) {
    SettingsSubWindow::Open(placement);
    _isDialogShown = false;
}

void DrawModeScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    SettingsSubWindow::ShowLogic(std::move(onComplete));
    if (!_draw3Description) return;
    const bool newLoop = _services.NewLoopOn();
    auto settings = _draw3Description->Settings();
    settings.richText = newLoop;
    _draw3Description->SetSettings(settings);
    _draw3Description->SetText(_services.Text(newLoop ? Draw3DescriptionDraw3Highscore1Key : Draw3DescriptionKey));
}

void DrawModeScreenVc::SubscribeParts() {
    _links.Add(_draw1Button, [this] { Choose(Core::DrawMode::Draw1); });
    _links.Add(_draw3Button, [this] { Choose(Core::DrawMode::Draw3); });
}

void DrawModeScreenVc::HideTooltip() {
    if (_tooltip && _tooltip->Shown()) _tooltip->Hide(false);
}

void DrawModeScreenVc::OnEscape() {
    if (_tooltip && _tooltip->Shown()) {
        _tooltip->Hide(false);
        return;
    }
    Back(false);
}

void DrawModeScreenVc::BeforeLeaving() {
    HideTooltip();
}

void DrawModeScreenVc::UpdateChevrons() {
    SetShown(_draw1Chevron, false);
    SetShown(_draw3Chevron, false);
    const bool draw3 = _services.profile && _services.profile->Settings.CurrentDrawMode() == Core::DrawMode::Draw3;
    SetShown(draw3 ? _draw3Chevron : _draw1Chevron, true);
}

void DrawModeScreenVc::Choose(Core::DrawMode mode) {
    HideTooltip();
    const auto current = _services.profile ? _services.profile->Settings.CurrentDrawMode() : Core::DrawMode::Draw1;
    if (!_isDialogShown && mode != current && _tooltip) {
        _isDialogShown = true;
        auto* mark = mode == Core::DrawMode::Draw3 ? _draw3Chevron : _draw1Chevron;
        if (mark) _tooltip->SetPosition(mark->GetTransform().Position());
        _tooltip->Show(false);
    }
    if (_services.profile) _services.profile->Settings.SetCurrentDrawMode(mode);
    UpdateChevrons();
    _services.Click();
    _services.SettingsAction(mode == Core::DrawMode::Draw3 ? "draw3_on" : "draw3_off");
}

// ---- suits mode -----------------------------------------------------------

namespace {
constexpr std::array<Core::SuitsMode, 3> kSuits{Core::SuitsMode::Suits1, Core::SuitsMode::Suits2,
                                                Core::SuitsMode::Suits4};
constexpr std::array<const char*, 3> kSuitsNames{"Suits1", "Suits2", "Suits4"};
}  // namespace

void SuitsModeScreenVc::OnInit() {
    SettingsSubWindow::OnInit();
    _highScores = ProjectContext::GetInstance<Session::HighScoreProvider>();
    _games = ProjectContext::GetInstance<Session::GamesManager>();
    for (std::size_t i = 0; i < kSuits.size(); ++i) {
        _buttons[i] = Engine::FindPart<Engine::UI::Button>(*this, std::string(kSuitsNames[i]) + "Button");
        _chevrons[i] = Engine::FindPartObject(*this, std::string(kSuitsNames[i]) + "Chevron");
    }
    UpdateChevrons();
}

void SuitsModeScreenVc::Open(const std::string& placement) {
    SettingsSubWindow::Open(placement);
    _isDialogShown = false;
}

void SuitsModeScreenVc::SubscribeParts() {
    _isDialogShown = false;
    for (std::size_t i = 0; i < kSuits.size(); ++i) {
        const auto mode = kSuits[i];
        const std::string action = "suits_" + std::to_string(static_cast<int>(mode)) + "_selected";
        _links.Add(_buttons[i], [this, mode, action] { Choose(mode, action); });
    }
}

void SuitsModeScreenVc::UpdateChevrons() {
    const auto current = _services.profile ? _services.profile->Settings.SuitsMode() : Core::SuitsMode::Suits1;
    for (std::size_t i = 0; i < kSuits.size(); ++i) SetShown(_chevrons[i], kSuits[i] == current);
}

void SuitsModeScreenVc::Choose(Core::SuitsMode mode, const std::string& action) {
    const auto current = _services.profile ? _services.profile->Settings.SuitsMode() : Core::SuitsMode::Suits1;
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    if (_isDialogShown || mode == current || !manager) {
        _services.Click();
        return;
    }
    _newSuitsMode = mode;
    _action = action;
    _isDialogShown = true;
    auto* dialog = manager->Open<DialogChangeSuitsModeVc, std::string>(_placement, true);
    if (dialog) {
        dialog->OnYesClick = [this] { Confirm(); };
        _closedToken =
            manager->WindowClosed().Subscribe([this, manager, dialog](Quillfern::UI::IWindowController* closed) {
                _closedToken.Reset();
                if (closed != dialog) return;
                _isDialogShown = false;
                dialog->OnYesClick = nullptr;
            });
    } else {
        _isDialogShown = false;
    }
    _services.Click();
}

void SuitsModeScreenVc::Confirm() {
    _services.SetCurrentUIPlacement(ScreenId());
    if (_services.profile) _services.profile->Settings.SetSuitsMode(_newSuitsMode);
    if (_highScores) _highScores->LoadHighScore();
    UpdateChevrons();
    _services.SettingsAction(_action);
    if (_games) _games->StartNewHighScoreGame(ScreenId(), Session::DifficultGame::None);
}

}  // namespace Harrowdeck::Menus
