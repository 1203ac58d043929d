/*
 * Loads the art for a pair of face and back styles and puts it on the open table, remembering the
 * pair once it is applied.
 */
#include "game/table/styles/card_customizations_facade.h"

#include "game/table/views/kept_card_skin.h"

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {

std::shared_ptr<Harrowdeck::GameView::CardSkin> CardCustomizationsFacade::LoadSkin(const std::string& artDir,
                                                                                   CardStyle face, CardBackStyle back,
                                                                                   std::string& error) {
    // The last table's art serves again when it is the same.
    return Harrowdeck::GameView::LoadKeptCardSkin(artDir, Style::Enums::CardStyleExtension::GetNumber(face),
                                                  Style::Enums::CardBackStyleExtension::GetNumber(back), error);
}

bool CardCustomizationsFacade::Apply(CardStyle face, CardBackStyle back) {
    std::string error;
    auto skin = LoadSkin(_artDir, face, back, error);
    // Nothing has changed yet when loading fails, so the table and the remembered styles still
    // agree. A later success leaves the last error text in place, so the return value tells the
    // outcome.
    if (!skin) {
        _lastError = error;
        return false;
    }
    _table.ApplySkin(std::move(skin));
    _face = face;
    _back = back;
    return true;
}

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation
