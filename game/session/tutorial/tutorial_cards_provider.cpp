/*
 * Lays out the tutorial deals by creating the cards in deal order and handing them to piles
 * through one running index. Both layouts fill foundations first, then tableaux, then the waste,
 * so changing that order, or the number of cards a pile takes, shifts every card after it. A game
 * that already has cards is left untouched. The Spider layout also records whether the table and
 * the deal were large enough for its tableaux.
 */
#include "game/session/tutorial/tutorial_cards_provider.h"

namespace Harrowdeck::Session {
namespace {

using Core::Card;
using Core::ColumnType;
using Core::ICardsColumn;

// A missing column type yields a shared empty list, so callers can loop without a null check;
// being static, it outlives the returned reference.
const std::vector<ICardsColumn*>& ColumnsOf(Core::GameBase& game, ColumnType type) {
    static const std::vector<ICardsColumn*> none;
    const auto* columns = game.ColumnProvider->TryGetColumns(type);
    return columns != nullptr ? *columns : none;
}

void CreateCards(Core::GameBase& game, const std::vector<Core::CardDataModel>& cards,
                 const Core::Cards::ICardFactory& factory) {
    // Cards are added in deal order because the layouts later fetch them by position.
    game.CardProvider->Clear();
    for (const auto& model : cards) game.CardProvider->AddCard(factory.CreateCard(model.CardSuit, model.CardRank));
}

// Puts the card at `index` on `column` with the given face; false when the
// deal has no such card.
bool Place(Core::GameBase& game, int& index, ICardsColumn& column, bool faceUp) {
    // `index` advances only on success, so once the deal runs out, later calls ask for the same
    // absent card and fail too.
    Card* card = game.CardProvider->GetCardAt(index);
    if (card == nullptr) return false;
    card->SetOpened(faceUp);
    column.AddCard(card);
    ++index;
    return true;
}

}  // namespace

void TutorialCardsProvider::InitCards(Core::GameBase& game) {
    if (game.CardProvider->CardsCount() > 0) return;
    CreateCards(game, _cards, _factory);
    int index = 0;
    for (ICardsColumn* foundation : ColumnsOf(game, ColumnType::Foundation)) {
        // Foundations 0 and 1 stay empty and use up no cards.
        if (foundation->Id() == 0 || foundation->Id() == 1) continue;
        for (int n = 0; n < foundation->Data().MaxCards; ++n) {
            if (!Place(game, index, *foundation, true)) break;
        }
    }
    for (ICardsColumn* tableau : ColumnsOf(game, ColumnType::Tableau)) {
        if (tableau->Id() == 0 || tableau->Id() == 1) continue;
        const auto& data = dynamic_cast<const Core::TableauData&>(tableau->Data());
        // One card fewer than the configured states, the last of them face up: seven states give
        // six cards, five face down. An empty list gives -1 and places nothing.
        const int count = static_cast<int>(data.CardStates.size()) - 1;
        for (int n = 0; n < count; ++n) {
            if (!Place(game, index, *tableau, n == count - 1)) break;
        }
    }
    for (ICardsColumn* waste : ColumnsOf(game, ColumnType::Waste)) {
        while (waste->CardsCount() < waste->Data().MaxCards) {
            // Waste cards skip Place, so their face stays as the factory made it.
            Card* card = game.CardProvider->GetCardAt(index);
            if (card == nullptr) break;
            waste->AddCard(card);
            ++index;
        }
    }
}

void SpiderTutorialCardsProvider::InitCards(Core::GameBase& game) {
    if (game.CardProvider->CardsCount() > 0) return;
    CreateCards(game, _cards, _factory);
    _complete = true;
    int index = 0;
    const auto& foundations = ColumnsOf(game, ColumnType::Foundation);
    // Leaves the last two foundations empty, so eight give six filled. Writing `i + 2` avoids the
    // unsigned wrap that `size() - 2` would have with fewer than two.
    for (std::size_t i = 0; i + 2 < foundations.size(); ++i) {
        for (int n = 0; n < foundations[i]->Data().MaxCards; ++n) {
            if (!Place(game, index, *foundations[i], true)) break;
        }
    }
    const auto& tableaux = ColumnsOf(game, ColumnType::Tableau);
    // A missing tableau or card marks the layout incomplete but doesn't stop the rounds.
    const auto place = [&](std::size_t tableau, bool faceUp) {
        if (tableau >= tableaux.size() || !Place(game, index, *tableaux[tableau], faceUp)) _complete = false;
    };
    // The rounds place 10, 3, 2 and 1 cards on ten tableaux, 16 in all. Heights end as seven piles
    // of one, then two, three and four, each with only its top card face up.
    for (std::size_t t = 0; t < tableaux.size(); ++t) place(t, t < 7);
    if (tableaux.size() >= 8) {
        for (std::size_t t = 7; t < tableaux.size(); ++t) place(t, t == 7);
    }
    for (std::size_t t = 8; t < tableaux.size(); ++t) place(t, t == 8);
    // The last step needs a tenth tableau; a smaller table stops here.
    if (tableaux.size() < 10) {
        _complete = false;
        return;
    }
    place(9, true);
    const auto& wastes = ColumnsOf(game, ColumnType::Waste);
    if (wastes.empty()) return;
    // The first waste takes whatever is left of the deal, with no check against MaxCards.
    while (Card* card = game.CardProvider->GetCardAt(index)) {
        wastes.front()->AddCard(card);
        ++index;
    }
}

}  // namespace Harrowdeck::Session
