/*
 * Builds the editor's rule pages with the toggles that show them, and keeps the pages in step with
 * the open rules. GameEditorTabs::Init collects the pages, takes one pooled toggle for each and
 * hands the page the controller and its mark. UpdateValues then makes the pages fetch, show and
 * check the rules. An edit goes the other way: the page tells the controller, then checks itself
 * again. Page and toggle are paired by index, so both lists must keep the same order.
 */
#include "game/tools/rules_editor/editor/game_editor_tabs.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"

namespace Harrowdeck::Tools {

void GameEditorTab::Init(GameEditorController* controller, Engine::GameObject* statusMarkImage) {
    _controller = controller;
    _statusMarkImage = statusMarkImage;
    _rules = controller ? controller->GetObject<Core::GameRules>() : nullptr;
    OnInit();
}

void GameEditorTab::UpdateValues() {
    // Fetched anew because the page's own shared_ptr would go on holding the earlier object once
    // the controller has another.
    _rules = _controller ? _controller->GetObject<Core::GameRules>() : nullptr;
    if (_rules) OnUpdateValues();
    ValidateChanges();
}

void GameEditorTab::OnValueChanged() {
    if (_controller) _controller->MarkChanged();
    ValidateChanges();
}

void GameEditorTab::ValidateChanges() {
    // Without rules the mark goes off and ValidateRules is not called from here.
    if (_statusMarkImage) _statusMarkImage->SetActive(_rules && ValidateRules());
}

bool GameEditorTab::IsMarkShown() const {
    return _statusMarkImage && _statusMarkImage->ActiveSelf();
}

void GameEditorTab::Show(bool show) {
    GetGameObject().SetActive(show);
}

void GameEditorTabs::Init() {
    _gameEditorController = InstanceHandler::GetHandlerInstance<GameEditorController>();
    auto* toggleTemplate = Engine::FindPart<TabToggle>(*this, "TabToggle");
    auto* pages = Engine::FindPartObject(*this, "Pages");
    if (!toggleTemplate || !pages) return;
    _tabs.clear();
    for (std::size_t i = 0; i < pages->GetTransform().ChildCount(); ++i) {
        if (auto tab = pages->GetTransform().GetChild(i).GetGameObject().GetComponent<GameEditorTab>())
            _tabs.push_back(tab.get());
    }
    auto templatePtr = toggleTemplate->GetGameObject().GetComponent<TabToggle>();
    _toggles = std::make_unique<Quillfern::Pool::ComponentPoolExtended<TabToggle>>(
        templatePtr, toggleTemplate->GetTransform().Parent(), true, true);
    const auto width = static_cast<Engine::UI::RectTransform&>(toggleTemplate->GetTransform()).SizeDelta().x;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        auto toggle = _toggles->GetObject(true, static_cast<int>(i));
        auto& rect = static_cast<Engine::UI::RectTransform&>(toggle->GetTransform());
        // With a width of 100 the toggles stand at x = 0, 104 and 208; y is kept.
        rect.SetAnchoredPosition({static_cast<float>(i) * (width + 4), rect.AnchoredPosition().y});
        if (auto label = toggle->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
            label->SetText(_tabs[i]->Title);
        auto* tab = _tabs[i];
        toggle->OnValueChanged.Add([tab](KnownToggle*, bool on) { tab->Show(on); });
        toggle->SetObject(tab);
        // The handler above reports later changes, so the toggle's starting state is applied to
        // the page by hand.
        tab->Show(toggle->IsOn());
        // A copy made by the pool finds the mark among its own children.
        if (!toggle->MarkImage) toggle->MarkImage = Engine::FindPartObject(*toggle, "Mark");
        tab->Init(_gameEditorController, toggle->MarkImage);
    }
    UpdateValues();
}

void GameEditorTabs::UpdateValues() {
    for (auto* tab : _tabs) tab->UpdateValues();
}

TabToggle* GameEditorTabs::ToggleOf(std::size_t index) const {
    return _toggles && index < _toggles->Active.size() ? _toggles->Active[index].get() : nullptr;
}

}  // namespace Harrowdeck::Tools
