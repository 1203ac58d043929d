/*
 * Drives the settings and about panels inside the hub, and the nested draw-mode and suits panels
 * that slide over the settings panel. Each panel finds its parts by name and takes its handed-down
 * services in OnInit, so OnInit has to run before its other calls. The settings panel copies a
 * nested panel from a template at its first opening, then starts it with OnInit, OnSubscribe and
 * Show. A nested panel borrows the manager's back-key handler while shown and returns it in
 * HideLogic. The draw mode lives in the profile, which the panels read instead of passing the mode
 * to each other.
 */
#include "game/menus/me_hub/me_hub_panels.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/statistics/statistics_vc.h"
#include "game/save/player_profile.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

namespace {
// The windows manager the hub is shown on.
Quillfern::UI::WindowsManager* ManagerOf(const Engine::Component& panel) {
    // The search starts at the panel's own object and takes the nearest manager on the way up. A
    // panel that stands under none gets null, so callers have to test the result.
    for (const Engine::Transform* at = &panel.GetTransform(); at; at = at->Parent()) {
        if (auto manager = at->GetGameObject().GetComponent<Quillfern::UI::WindowsManager>()) return manager.get();
    }
    return nullptr;
}
// Without a manager above it a panel counts as being on a phone.
bool OnTablet(const Engine::Component& panel) {
    auto* manager = ManagerOf(panel);
    return manager && manager->IsTablet();
}
// The edges of the hub's page ("ContentArea", with the page's title and back button) as offsets
// from `rect`'s parent, in the parent's units: left, right and top; none outside a hub.
struct PageOffsets {
    float left = 0, right = 0, top = 0;
};
// The search begins above rect's parent, because the offsets are measured from that parent's
// edges. Without a usable page or parent they are all 0, and a nested panel then covers just its
// parent.
PageOffsets PageAround(const Engine::UI::RectTransform& rect) {
    auto* parent = dynamic_cast<const Engine::UI::RectTransform*>(rect.Parent());
    if (!parent) return {};
    for (const Engine::Transform* at = parent->Parent(); at; at = at->Parent()) {
        if (at->GetGameObject().Name() != "ContentArea") continue;
        auto* page = dynamic_cast<const Engine::UI::RectTransform*>(at);
        // World lengths become parent units through the ratio of the parent's two sizes. A parent
        // 400 units wide that spans 800 in the world gives kx 0.5, so a page edge 40 further left
        // in the world becomes a left offset of -20.
        const auto own = parent->GetWorldCorners();
        const float worldWidth = own[2].x - own[0].x, worldHeight = own[1].y - own[0].y;
        if (!page || worldWidth <= 0 || worldHeight <= 0) return {};
        const float kx = parent->Size().x / worldWidth, ky = parent->Size().y / worldHeight;
        const auto outer = page->GetWorldCorners();
        // The clamps let the offsets only widen the panel: a page edge that lies inside the parent
        // counts as 0. The bottom is not measured, since Slide keeps it on the parent's edge.
        return {std::min(0.0f, (outer[0].x - own[0].x) * kx), std::max(0.0f, (outer[2].x - own[2].x) * kx),
                std::max(0.0f, (outer[1].y - own[1].y) * ky)};
    }
    return {};
}
}  // namespace

// ---- settings panel ----------------------------------------------------------

void SettingsForMeWindow::OnInit(const std::any& /*data*/) {
    _services = HandedDown<SettingsServices>(*this)->Menu;
    // ShowLogic and the toggle callbacks dereference _switches without a test, so neither may run
    // before this line.
    _switches.emplace(*HandedDown<SettingsServices>(*this));
    FindToggles(*this);
    _leftHandBackground = Engine::FindPart<Engine::UI::Image>(*this, "LeftHandCell");
    _drawModeButton = Engine::FindPart<Engine::UI::Button>(*this, "DrawModeButton");
    _drawModeText = Engine::FindPart<Engine::UI::Text>(*this, "DrawModeText");
    _vibrationCell = Engine::FindPartObject(*this, "VibrationCell");
    _leftHandLine = Engine::FindPartObject(*this, "LeftHandLine");
    _suitsModeButton = Engine::FindPart<Engine::UI::Button>(*this, "SuitsModeButton");
    _statisticsButton = Engine::FindPart<Engine::UI::Button>(*this, "StatisticsButton");
    // Row and button are one object, so switching the row off takes the button with it.
    _suitsModeRow = _suitsModeButton ? &_suitsModeButton->GetGameObject() : nullptr;
    // The token test keeps a second OnInit from subscribing twice. The subscription lasts until
    // OnDestroy, not just while the panel is shown.
    if (_services.profile && !_drawModeToken)
        _drawModeToken = _services.profile->Settings.OnDrawModeChange.Subscribe([this] { ApplyDrawModeText(); });
}

void SettingsForMeWindow::OnDestroy() {
    // The callback holds this panel's address, so the subscription must not outlive the panel.
    _drawModeToken.Reset();
}

// A mode other than Draw1 or Draw3 leaves the earlier text standing.
void SettingsForMeWindow::ApplyDrawModeText() {
    if (!_drawModeText || !_services.profile) return;
    const auto mode = _services.profile->Settings.CurrentDrawMode();
    if (mode == Core::DrawMode::Draw1) _drawModeText->SetText(_services.Text(_keyDraw1));
    if (mode == Core::DrawMode::Draw3) _drawModeText->SetText(_services.Text(_keyDraw3));
}

void SettingsForMeWindow::ShowLogic() {
    if (_vibrationCell) _vibrationCell->SetActive(_switches->VibrationSupported());
    const auto toggles = Toggles();
    // Toggles and AllSettingsSwitches share one order: toggle i shows switch i here and flips the
    // same switch in OnSubscribe.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]) toggles[i]->SetIsOn(_switches->State(AllSettingsSwitches[i]), false);
    }
    if (_suitsModeRow) _suitsModeRow->SetActive(false);
    // In the menus the draw row depends on NewLoopOn alone. Inside GameScene it shows unless the
    // current mode is Bramble, and it also shows when there is no mode provider.
    const bool inMenu = Engine::SceneManager::GetActiveScene().name != "GameScene";
    const auto& modes = HandedDown<SettingsServices>(*this)->Modes;
    const bool drawRow =
        inMenu ? _services.NewLoopOn() : !(modes && modes->CurrentGameMode() == Core::GameMode::Bramble);
    if (_drawModeButton) _drawModeButton->GetGameObject().SetActive(drawRow);
    if (drawRow) {
        ApplyDrawModeText();
    } else {
        // Without the draw row the left-hand row stands alone, so its line goes and it takes the
        // background of a single row.
        if (_leftHandLine) _leftHandLine->SetActive(false);
        if (_leftHandBackground && _singleLineSprite) _leftHandBackground->SetSprite(_singleLineSprite);
    }
    GetGameObject().SetActive(true);
}

void SettingsForMeWindow::HideLogic() {
    GetGameObject().SetActive(false);
    // Nested panels close at once, without their slide. One that is still shown gives the back key
    // back here; one already hidden leaves the handler alone through its _shown test.
    for (auto& [type, nested] : _nestedContents) {
        if (nested) nested->HideImmediately();
    }
}

void SettingsForMeWindow::OnSubscribe() {
    const auto toggles = Toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // A live token means the toggle is already linked. A second link would flip the switch
        // twice for one press.
        if (!toggles[i] || _toggleTokens[i]) continue;
        const auto which = AllSettingsSwitches[i];
        _toggleTokens[i] = toggles[i]->OnSet().Subscribe([this, which](bool on) { _switches->Flip(which, on); });
    }
    _links.Add(_drawModeButton, [this] {
        _services.Click();
        _services.ScreenAction(Screen, "draw_mode");
        OpenNestedContent(MeSettingsScriptableElementType::DrawMode, DrawModeForMeWindow::Screen);
    });
    _links.Add(_suitsModeButton, [this] {
        _services.Click();
        OpenNestedContent(MeSettingsScriptableElementType::SuitsMode, SuitsModeForMeWindow::Screen);
    });
    _links.Add(_statisticsButton, [this] { OpenStatistics(); });
}

// With no manager above the panel, the click, the action and the placement still go out but no
// window opens.
void SettingsForMeWindow::OpenStatistics() {
    _services.Click();
    _services.ScreenAction(Screen, "statistics");
    _services.SetCurrentUIPlacement(Screen);
    // A popup over the hub, so that the hub (and this panel in it) stays as it is under the window.
    if (auto* manager = ManagerOf(*this)) manager->Open<StatisticsVc, std::string>(Screen, true, nullptr);
}

void SettingsForMeWindow::OnUnsubscribe() {
    // Emptied tokens are what lets the next OnSubscribe link the toggles again.
    for (auto& token : _toggleTokens) token.Reset();
    _links.Clear();
}

void SettingsForMeWindow::OpenNestedContent(MeSettingsScriptableElementType type, const std::string& screenId) {
    // One panel per kind, made at its first opening and kept.
    MeAbstractWindowContent*& nested = _nestedContents[type];
    if (!nested) {
        // Phone or tablet is decided at the first opening only; the kept copy serves from then on.
        auto tpl = _settings ? _settings->GetTemplate(type, OnTablet(*this)) : nullptr;
        // The map keeps a null for this type, so a later call looks for the template again.
        if (!tpl) return;
        // The copy hangs under this panel, so its own walk up the tree reaches the same manager.
        auto copy = Engine::Instantiate(*tpl, &GetTransform());
        nested = copy->GetComponent<MeAbstractWindowContent>().get();
        if (!nested) return;
    }
    // OnInit runs at every opening, not just the first, so the ticks match the choice in force at
    // that time. It precedes Show, which uses the parts found there.
    nested->OnInit(std::any{});
    nested->OnSubscribe();
    nested->Show();
    _services.ScreenDisplay(screenId, Screen);
}

// ---- nested panels ------------------------------------------------------------

Quillfern::UI::WindowsManager* MeNestedPanel::Manager() const {
    return ManagerOf(*this);
}

bool MeNestedPanel::OnTablet() const {
    return ::Harrowdeck::Menus::OnTablet(*this);
}

void MeNestedPanel::FindNestedParts() {
    _services = HandedDown<SettingsServices>(*this)->Menu;
    _backButton = Engine::FindPart<Engine::UI::Button>(*this, "BackButton");
    _headerObject = Engine::FindPartObject(*this, "Header");
    _backgroundShadow = GetComponent<Engine::UI::CanvasGroup>().get();
    if (_headerObject) _headerObject->SetActive(false);
}

void MeNestedPanel::Show() {
    // Only the first of several Show calls stores the handler. A second one would store this
    // panel's own Back as the earlier handler, and the back key would never return to its former
    // owner.
    if (auto* manager = Manager(); manager && !_shown) {
        _cashedOnEscape = manager->OnEscape();
        manager->SetOnEscape([this] { Back(); });
    }
    _shown = true;
    _links.Add(_backButton, [this] { Back(); });
    LinkChoices();
    if (_headerObject) _headerObject->SetActive(true);
    GetGameObject().SetActive(true);
    // A slide still running, such as that of a Hide, would set the same anchors as the new one.
    if (_sequence) _sequence->Kill();
    if (_backgroundShadow) _backgroundShadow->alpha = 0;
    _sequence = Slide(1, 0);
    ShowLogic();
}

Engine::Anim::Sequence MeNestedPanel::Slide(float from, float to) {
    // The panel's anchors move between hidden (x 1 to 2) and shown (x 0 to 1) while the shadow fades;
    // it covers the panel below and the whole page around it with the page's header, so that its own
    // header with its back button stands in the page header's place instead of under it.
    auto& rect = static_cast<Engine::UI::RectTransform&>(GetTransform());
    // The page is measured at the start of each slide, so a change of its size is taken up by the
    // next one.
    const PageOffsets page = PageAround(rect);
    rect.SetOffsetMin({page.left, 0});
    rect.SetOffsetMax({page.right, page.top});
    auto* shadow = _backgroundShadow;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(GetGameObject());
    // x is the panel's distance to the right in widths of its parent. At 0.25 the anchors run from
    // 0.25 to 1.25 and the shadow's alpha is 0.75.
    sequence.Append(Engine::Anim::Float(from, to, _AnimationDuration, [&rect, shadow](float x) {
        rect.SetAnchors({x, 0}, {x + 1, 1});
        if (shadow) shadow->alpha = 1 - x;
    }));
    return sequence;
}

void MeNestedPanel::Back() {
    _services.ScreenAction(ScreenId(), "back");
    _services.ScreenDisplay(SettingsForMeWindow::Screen, ScreenId());
    if (_services.analytics) _services.analytics->SendSettingsDisplay();
    // Nested panels set the placement only on phones in their ShowLogic, so only there is it put
    // back.
    if (!OnTablet()) _services.SetCurrentUIPlacement(SettingsForMeWindow::Screen);
    _services.Click();
    Hide();
}

void MeNestedPanel::Hide() {
    if (_sequence) _sequence->Kill();
    _sequence = Slide(0, 1);
    // HideLogic waits for the end of the slide because it deactivates the object; until then the
    // panel keeps the back key and its links.
    _sequence->AppendCallback([this] { HideLogic(); });
}

void MeNestedPanel::HideLogic() {
    // The back key goes back to whom it served before this panel showed (a hidden panel took nothing).
    if (auto* manager = Manager(); manager && _shown) manager->SetOnEscape(_cashedOnEscape);
    // With the flag down, a further HideLogic leaves the manager's handler alone and the next Show
    // stores it afresh.
    _shown = false;
    _cashedOnEscape = nullptr;
    _links.Clear();
    OnUnsubscribe();
    GetGameObject().SetActive(false);
    _isDialogShown = false;
}

// ---- nested draw-mode panel --------------------------------------------------

void DrawModeForMeWindow::OnInit(const std::any& /*data*/) {
    FindNestedParts();
    _draw1Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw1Button");
    _draw3Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw3Button");
    _draw1Chevron = Engine::FindPartObject(*this, "Draw1Chevron");
    _draw3Chevron = Engine::FindPartObject(*this, "Draw3Chevron");
    _draw3Description = Engine::FindPart<Engine::UI::Text>(*this, "Draw3Description");
    UpdateChevrons();
}

// Draw1 is ticked for whatever is not Draw3, a missing profile included.
void DrawModeForMeWindow::UpdateChevrons() {
    const bool three = _services.profile && _services.profile->Settings.CurrentDrawMode() == Core::DrawMode::Draw3;
    if (_draw1Chevron) _draw1Chevron->SetActive(!three);
    if (_draw3Chevron) _draw3Chevron->SetActive(three);
}

void DrawModeForMeWindow::LinkChoices() {
    // Both buttons report on the same option, so choosing Draw1 goes out as "draw3_off".
    _links.Add(_draw1Button, [this] { Choose(Core::DrawMode::Draw1, "draw3_off"); });
    _links.Add(_draw3Button, [this] { Choose(Core::DrawMode::Draw3, "draw3_on"); });
}

void DrawModeForMeWindow::ShowLogic() {
    if (_draw3Description) {
        const bool g = _services.NewLoopOn();
        _draw3Description->SetText(_services.Text(g ? Draw3DescriptionDraw3Highscore1Key : Draw3DescriptionKey));
    }
    GetGameObject().SetActive(true);
    if (!OnTablet()) _services.SetCurrentUIPlacement(Screen);
}

// The profile is written before UpdateChevrons, which reads the mode back from it. Pressing the
// mode already in force still saves and reports.
void DrawModeForMeWindow::Choose(Core::DrawMode mode, const char* action) {
    if (_services.profile) {
        if (!_isDialogShown && mode != _services.profile->Settings.CurrentDrawMode()) _isDialogShown = true;
        _services.profile->Settings.SetCurrentDrawMode(mode);
        _services.profile->Settings.Save();
    }
    UpdateChevrons();
    _services.Click();
    _services.SettingsAction(action);
}

// ---- nested suits-mode panel -------------------------------------------------

void SuitsModeForMeWindow::OnInit(const std::any& /*data*/) {
    FindNestedParts();
    // UpdateChevrons at the end of this method asks _choice for the current mode, so Init comes
    // first.
    _choice.Init(*HandedDown<SettingsServices>(*this));
    // The index into Modes ties each button to its tick. Both member arrays hold three entries, so
    // Modes cannot grow without them.
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i) {
        const auto mode = SuitsModeChoice::Modes[i];
        _buttons[i] = Engine::FindPart<Engine::UI::Button>(*this, SuitsModeChoice::PartName(mode, "Button"));
        _chevrons[i] = Engine::FindPartObject(*this, SuitsModeChoice::PartName(mode, "Chevron"));
    }
    UpdateChevrons();
}

void SuitsModeForMeWindow::UpdateChevrons() {
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i) {
        if (_chevrons[i]) _chevrons[i]->SetActive(SuitsModeChoice::Modes[i] == _choice.Current());
    }
}

void SuitsModeForMeWindow::LinkChoices() {
    for (std::size_t i = 0; i < SuitsModeChoice::Modes.size(); ++i) {
        const auto mode = SuitsModeChoice::Modes[i];
        _links.Add(_buttons[i], [this, mode] {
            // The new game leaves the hub: its sender stops following the app first.
            _choice.Ask(
                Manager(), mode, Screen, [this] { UpdateChevrons(); },
                [this] {
                    // The hub is looked up when this callback runs, not when the button is linked.
                    auto* manager = Manager();
                    auto* hub = manager ? MeHubOf(*manager) : nullptr;
                    if (hub && hub->wrapper) hub->wrapper->Unsubscribe();
                });
            _services.Click();
        });
    }
}

void SuitsModeForMeWindow::ShowLogic() {
    GetGameObject().SetActive(true);
    if (!OnTablet()) _services.SetCurrentUIPlacement(Screen);
}

void SuitsModeForMeWindow::HideLogic() {
    MeNestedPanel::HideLogic();
    _choice.Reset();
}

// ---- about panel -------------------------------------------------------------

void AboutForMeWindow::OnInit(const std::any& /*data*/) {
    const auto handed = HandedDown<SettingsServices>(*this);
    _services = handed->Menu;
    FindAboutParts(*this);
    // Links and AppVersion are taken before the texts are written, since the version text uses
    // AppVersion.
    TakeInstalledAbout(handed->About.get(), Links, AppVersion);
    WriteAboutTexts(_services, _keyVersion, AppVersion, true);
    // One subscription serves every OnInit, and it rewrites the texts while the panel is hidden
    // too.
    if (_services.localization && !_languageToken) {
        _languageToken = _services.localization->OnLanguageChange().Subscribe(
            [this] { WriteAboutTexts(_services, _keyVersion, AppVersion, false); });
    }
}

void AboutForMeWindow::OnSubscribe() {
    LinkAboutButtons(_links, _services, Links);
}

void AboutForMeWindow::OnUnsubscribe() {
    _links.Clear();
}

void AboutForMeWindow::ShowLogic() {
    GetGameObject().SetActive(true);
}

void AboutForMeWindow::HideLogic() {
    GetGameObject().SetActive(false);
}

void AboutForMeWindow::OnDestroy() {
    _languageToken.Reset();
}

}  // namespace Harrowdeck::Menus
