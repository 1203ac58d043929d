/*
 * Fills one list row and reports its switch to the window that owns the list. Init must run first,
 * since it finds the parts and stores the index and window that the toggle handler uses. Subscribe
 * then routes toggle changes to the window's selection. A part that was not found is skipped.
 */
#include "game/tools/hint_saves/hint_cell.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/table/widgets/settings_toggle.h"
#include "game/tools/hint_saves/load_hints_vc.h"

namespace Harrowdeck::Tools {

void HintCell::Init(const std::string& name, int index, int hintsCount, LoadHintsVc* screen,
                    Engine::UI::SpritePtr sprite) {
    nameText = Engine::FindPart<Engine::UI::Text>(*this, "Name");
    toggle = Engine::FindPart<::UI::SettingsToggle>(*this, "Toggle");
    if (toggle) {
        // A row copied from the window's row template would otherwise move the template's thumb.
        toggle->_thumb = Engine::FindPart<Engine::UI::RectTransform>(*this, "Thumb");
        toggle->_checkMarkObject = Engine::FindPartObject(*this, "OffCover");
        // Sets the value the toggle already has, now that it points at this row's own thumb and
        // cover.
        toggle->SetIsOn(toggle->IsOn(), false);
    }
    background = GetGameObject().GetComponent<Engine::UI::Image>().get();
    separator = Engine::FindPartObject(*this, "Separator");
    _index = index;
    _screen = screen;
    if (nameText) nameText->SetText(name);
    if (background && sprite) background->SetSprite(std::move(sprite));
    // With three rows, indexes 0 and 1 show the line and index 2 hides it; a single row has none.
    if (separator) separator->SetActive(index < hintsCount - 1);
}

void HintCell::Subscribe() {
    if (toggle) _toggleToken = toggle->OnSet().Subscribe([this](bool on) { OnToggleSet(on); });
}

void HintCell::Unsubscribe() {
    _toggleToken = {};
}

void HintCell::SetToggleInteractable(bool interactable) {
    if (toggle) toggle->SetInteractable(interactable);
}

void HintCell::OnToggleSet(bool on) {
    // An index of -1 tells the window that no row is selected.
    if (_screen) _screen->SetSelectedIndex(on ? _index : -1);
}

}  // namespace Harrowdeck::Tools
