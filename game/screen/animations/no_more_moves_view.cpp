/*
 * Picks the text object for the script and writes the title, but leaves showing it to the caller.
 */
#include "game/screen/animations/no_more_moves_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen {

Engine::GameObject* NoMoreMovesView::GetNoMoreMovesText() {
    Engine::GameObject* chosen = _europeanText ? _europeanText : _asianText;
    // Without IsAsian the European text is kept.
    if (IsAsian && IsAsian() && _asianText) chosen = _asianText;
    if (!chosen) return nullptr;
    // Written on each call, so a changed language is picked up.
    if (auto text = chosen->GetComponent<Engine::UI::Text>()) text->SetText(Localize ? Localize(TitleKey) : TitleKey);
    return chosen;
}

void NoMoreMovesView::HideTexts() {
    if (_europeanText) _europeanText->SetActive(false);
    if (_asianText) _asianText->SetActive(false);
}

}  // namespace Harrowdeck::GameScreen
