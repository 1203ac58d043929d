/*
 * Recolours the new-game button, switches the bottom button between its looks and links the
 * navigation bar's buttons to callbacks. Parts are found by name. The navigation bar looks its
 * buttons up in Awake, so Awake has to run before ShowLogic and Subscribe use them.
 */
#include "game/menus/main/main_screen_parts.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {

void MainScreenBigButton::FindParts() {
    if (_found) return;
    // Set whatever the search finds, so a missing part isn't searched for again.
    _found = true;
    _back = Engine::FindPart<Engine::UI::Image>(*this, "Back");
    _shadow = Engine::FindPart<Engine::UI::Image>(*this, "Shadow");
    _text = Engine::FindPart<Engine::UI::Text>(*this, "Text");
}

void MainScreenBigButton::ApplyColorSettings(bool isSingle) {
    const std::size_t index = isSingle ? 1 : 0;
    // With a single colour entry a lone button has index 1, which isn't below the size of 1, and
    // keeps its colours.
    if (index >= _colorSettings.size()) return;
    FindParts();
    const auto& colors = _colorSettings[index];
    if (_back) _back->SetColor(colors.backColor);
    if (_shadow) _shadow->SetColor(colors.shadowColor);
    if (_text) _text->SetColor(colors.textColor);
}

void MainScreenBottomButton::OnPointerClick(Engine::UI::PointerEventData&) {
    if (_active) return;
    _active = true;
    Apply();
}

void MainScreenBottomButton::Deactivate() {
    if (!_active) return;
    _active = false;
    Apply();
}

void MainScreenBottomButton::Apply() {
    if (auto image = GetComponent<Engine::UI::Image>()) {
        // Without a sprite for the new state the image keeps the one it has.
        if (const auto& sprite = _active ? _activeSprite : _inactiveSprite) image->SetSprite(sprite);
    }
    if (auto* text = Engine::FindPart<Engine::UI::Text>(*this, "Text"))
        text->SetColor(_active ? _activeTextColor : _inactiveTextColor);
}

void MainScreenNavigationBarDefault::Awake() {
    _awardsButton = Engine::FindPart<Engine::UI::Button>(*this, "AwardsButton");
    _settingsButton = Engine::FindPart<Engine::UI::Button>(*this, "SettingsButton");
}

void MainScreenNavigationBarDefault::SetSiblingIndex(int index) {
    // Clamped before the cast, which would turn -1 into a huge index.
    GetTransform().SetSiblingIndex(static_cast<std::size_t>(index < 0 ? 0 : index));
}

void MainScreenNavigationBarDefault::ShowLogic() {
    if (_awardsButton) _awardsButton->GetGameObject().SetActive(true);
}

void MainScreenNavigationBarDefault::Subscribe(std::function<void()> onAwards, std::function<void()> onSettings) {
    _links.Add(_awardsButton, std::move(onAwards));
    _links.Add(_settingsButton, std::move(onSettings));
}

}  // namespace Harrowdeck::Menus
