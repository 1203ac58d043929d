/*
 * Runs two settings windows that mark the current choice with a chevron and change it on a tap.
 * The draw-mode window writes a tapped mode straight to the profile and then redraws its marks
 * from there. The suits window hands the tapped mode to its SuitsModeChoice and redraws when that
 * calls back. Both find their parts in OnInit, attach the taps in SubscribeParts and reset their
 * per-opening state in Open.
 */
#include "game/menus/settings/mode_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/tooltip.h"
#include "game/save/player_profile.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::Core::ProjectContext;

namespace {
// Accepts null, so a template without a chevron needs no check at the call.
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
    // Lets the tooltip appear once more, at the first change of this opening.
    _isDialogShown = false;
}

void DrawModeScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    SettingsSubWindow::ShowLogic(std::move(onComplete));
    if (!_draw3Description) return;
    const bool newLoop = _services.NewLoopOn();
    auto settings = _draw3Description->Settings();
    // Rich text is on just for the new-loop description and is switched off otherwise, as the same
    // Text serves both.
    settings.richText = newLoop;
    _draw3Description->SetSettings(settings);
    const char* key = newLoop ? Draw3DescriptionDraw3Highscore1Key : Draw3DescriptionKey;
    // The label reads its key again as it starts and on a language change: it is given the key, not
    // only the text, or it would put the template's text back.
    if (auto label = _draw3Description->GetGameObject().GetComponent<MenuLabel>()) {
        label->SetKey(key);
    } else {
        _draw3Description->SetText(_services.Text(key));
    }
}

void DrawModeScreenVc::SubscribeParts() {
    _links.Add(_draw1Button, [this] { Choose(Core::DrawMode::Draw1); });
    _links.Add(_draw3Button, [this] { Choose(Core::DrawMode::Draw3); });
}

void DrawModeScreenVc::HideTooltip() {
    if (_tooltip && _tooltip->Shown()) _tooltip->Hide(false);
}

// The back key first puts a showing tooltip away; the next press goes back.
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
    // A missing profile counts as Draw1, the fallback that Choose uses too.
    const bool draw3 = _services.profile && _services.profile->Settings.CurrentDrawMode() == Core::DrawMode::Draw3;
    SetShown(draw3 ? _draw3Chevron : _draw1Chevron, true);
}

void DrawModeScreenVc::Choose(Core::DrawMode mode) {
    HideTooltip();
    // Read before the profile is written below: afterwards `mode` would equal the current mode and
    // the tooltip would not show.
    const auto current = _services.profile ? _services.profile->Settings.CurrentDrawMode() : Core::DrawMode::Draw1;
    // From Draw1, a first tap on Draw3 shows the tooltip at Draw3's mark; a tap back to Draw1 then
    // just hides it, as _isDialogShown is set. A tap on the mode already in use leaves the flag
    // for a later change.
    if (!_isDialogShown && mode != current && _tooltip) {
        _isDialogShown = true;
        auto* mark = mode == Core::DrawMode::Draw3 ? _draw3Chevron : _draw1Chevron;
        if (mark) _tooltip->SetPosition(mark->GetTransform().Position());
        _tooltip->Show(false);
    }
    if (_services.profile) {
        // Written at once, as every switch is: a game ended before the screen closes keeps it.
        _services.profile->Settings.SetCurrentDrawMode(mode);
        _services.profile->Settings.Save();
    }
    // Must follow the write, since the marks are read from the profile.
    UpdateChevrons();
    _services.Click();
    _services.SettingsAction(mode == Core::DrawMode::Draw3 ? "draw3_on" : "draw3_off");
}

// ---- suits mode -----------------------------------------------------------

void SuitsModeScreenVc::OnInit() {
    SettingsSubWindow::OnInit();
    // The choice gets its services before UpdateChevrons asks it for the current mode.
    _choice.Init(*_settingsServices);
    // Button i and chevron i both belong to Modes[i]; the two arrays hold three entries, so Modes
    // must not grow past that without them.
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i) {
        _buttons[i] =
            Engine::FindPart<Engine::UI::Button>(*this, SuitsModeChoice::PartName(SuitsModeChoice::Modes[i], "Button"));
        _chevrons[i] = Engine::FindPartObject(*this, SuitsModeChoice::PartName(SuitsModeChoice::Modes[i], "Chevron"));
    }
    UpdateChevrons();
}

void SuitsModeScreenVc::Open(const std::string& placement) {
    SettingsSubWindow::Open(placement);
    _choice.Reset();
}

void SuitsModeScreenVc::SubscribeParts() {
    _choice.Reset();
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i) {
        const auto mode = SuitsModeChoice::Modes[i];
        _links.Add(_buttons[i], [this, mode] { Choose(mode); });
    }
}

void SuitsModeScreenVc::UpdateChevrons() {
    const auto current = _choice.Current();
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i)
        SetShown(_chevrons[i], SuitsModeChoice::Modes[i] == current);
}

void SuitsModeScreenVc::Choose(Core::SuitsMode mode) {
    // The tap itself moves no mark; UpdateChevrons runs when the choice calls back. The cast gives
    // null for another kind of manager, and Ask receives that null as it is.
    _choice.Ask(dynamic_cast<Quillfern::UI::WindowsManager*>(_manager), mode, _placement, [this] { UpdateChevrons(); });
    _services.Click();
}

}  // namespace Harrowdeck::Menus
