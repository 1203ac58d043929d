/*
 * Chooses the hint for a stuck position from the card counts of the game's first waste, and writes
 * the popup switch through to the saved settings.
 */
#include "game/table/hints/no_more_moves_provider.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintType;

void NoMoreMovesProvider::SetNoMoreMovesActive(bool value) {
    _playerSettings.SetNoMoreMovesActive(value);
    _playerSettings.Save();
}

std::pair<std::optional<std::string>, HintType> NoMoreMovesProvider::GetHintKeyAndHintType(const Core::GameBase& game) {
    const Core::Waste* waste = game.FirstWaste();
    if (waste == nullptr) return {std::nullopt, HintType::NoMoves};
    const int count = waste->CardsCount();
    // With 24 cards and 3 opened, 3 < 24 asks for a new card.
    if (count > 0 && waste->OpenedCount() < count) return {"hint_open_new_card", HintType::OpenCard};
    // A game without a passes provider counts as having no limit.
    const bool limitReached = game.PassesLimitProvider && game.PassesLimitProvider->IsPassesLimitReached();
    if (count > 0 && !limitReached) return {"hint_flip_stock", HintType::TurnWaste};
    return {"hint_no_moves", HintType::NoMoves};
}

}  // namespace Harrowdeck::GameView
