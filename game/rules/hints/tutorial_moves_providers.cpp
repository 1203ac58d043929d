/*
 * Narrows the tutorial game's hints to what the current step allows. Both providers read the step
 * from the tutorial controller on each call, taking 0 when there is none, and hand over to their
 * base class where the step permits. For the foundations, steps 1 to 6 each name one card; for the
 * tableau, column ids checked per step decide which pairs the base class may examine.
 */
#include "game/rules/hints/tutorial_moves_providers.h"

#include <algorithm>

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardRank;
using Core::CardSuit;

TutorialTableauToFoundationMovesProvider::TutorialTableauToFoundationMovesProvider(Core::GameBase& game)
    : TableauToFoundationMovesProvider(game) {
    const std::pair<CardSuit, CardRank> script[] = {{CardSuit::Hearts, CardRank::A},  {CardSuit::Hearts, CardRank::R2},
                                                    {CardSuit::Hearts, CardRank::R3}, {CardSuit::Clubs, CardRank::A},
                                                    {CardSuit::Clubs, CardRank::R2},  {CardSuit::Clubs, CardRank::R3}};
    for (int step = 1; step <= 6; ++step) {
        CardModel card;
        card.CardSuit = script[step - 1].first;
        card.CardRank = script[step - 1].second;
        card.IsOpened = true;
        _cardsForTutor[step] = card;
    }
}

CardModel* TutorialTableauToFoundationMovesProvider::GetCardModel(int step, const ColumnModel& column) const {
    auto it = _cardsForTutor.find(step);
    if (it == _cardsForTutor.end()) return nullptr;
    // The map is mutable for this write: the scripted card takes the id of the column asked about
    // before it is compared.
    it->second.ColumnId = column.Id;
    // The whole column is searched, so the card is found even with others lying on it.
    for (CardModel* card : column.Cards) {
        if (card->Equals(it->second)) return card;
    }
    return nullptr;
}

CardModel* TutorialTableauToFoundationMovesProvider::GetTopCardModel(const ColumnModel& column) const {
    const int step = Step();
    if (CardModel* card = GetCardModel(step, column)) return card;
    // During a scripted step a column without the card offers nothing; the base class answers only
    // outside steps 1 to 6.
    if (step >= 1 && step <= 6) return nullptr;
    return TableauToFoundationMovesProvider::GetTopCardModel(column);
}

bool TutorialTableauToTableauMovesProvider::TryGetMovedCard(const ColumnModel& source, const ColumnModel& target,
                                                            std::vector<CardModel*>& cards) {
    // A refused pair also empties the list, so no cards of an earlier pair remain in it.
    if (!CheckColumns(source.Id, target.Id)) {
        cards.clear();
        return false;
    }
    return TableauToTableauMovesProvider::TryGetMovedCard(source, target, cards);
}

bool TutorialTableauToTableauMovesProvider::CheckColumns(int s, int t) const {
    const int step = Game.Services.Tutorial != nullptr ? Game.Services.Tutorial->StepNumber() : 0;
    // Has to come before the switch, whose default would allow step 23.
    if (step > 22) return false;
    switch (step) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 20:
            return false;
        case 4:
            return true;
        case 7:
            return s == 7 && t == 6;
        case 8:
            return s == 8 && t == 6;
        case 9:
            return s == 9 && t == 6;
        case 10:
            return s == 10 && t == 6;
        case 11:
            return s == 10 && t == 4;
        case 12:
            // Column 5 takes from any source, column 4 only from 9: here 8 to 5 passes and 8 to 4
            // does not.
            return t == 5 || (s == 9 && t == 4);
        case 13:
            return t == 5 || (s == 8 && t == 4);
        case 14:
            return t == 5 || (s == 7 && t == 4);
        case 15:
            return t == 5 || (s == 6 && t == 4);
        case 21:
            return s == 9;
        default:
            return true;  // 16 to 19, 22 and below 1
    }
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
