#pragma once
// A won Klondike position laid out on a dealt game's cards: every suit on its
// foundation up to the nine, the tens to kings face up in four alternating
// runs on the first four tableaux, the stock empty. Auto-solve finishes it.

#include <vector>

#include "game/rules/model/cards_column.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::App::Testing {

// Every card of the game, each pile emptied: what a laid-out position is made of.
inline std::vector<Core::Card*> TakeAllCards(Core::GameBase& game) {
    std::vector<Core::Card*> all;
    for (Core::ICardsColumn* column : game.ColumnProvider->GetColumns()) {
        for (Core::Card* card : column->Cards()) all.push_back(card);
        column->Clear();
    }
    return all;
}

inline void LayOutWonPosition(Core::GameBase& game) {
    using Core::Card;
    using Core::CardSuit;
    std::vector<Card*> all = TakeAllCards(game);
    auto find = [&](CardSuit suit, int rank) -> Card* {
        for (Card* card : all)
            if (card->Suit() == suit && Core::ToInt(card->Rank()) == 1 << (rank - 1)) return card;
        return nullptr;
    };
    const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
    for (int s = 0; s < 4; ++s) {
        for (int rank = 1; rank <= 9; ++rank) {
            Card* card = find(suits[s], rank);
            card->SetOpened(true);
            game.Foundations()[static_cast<std::size_t>(s)]->AddCard(card);
        }
    }
    // K♠ Q♥ J♠ 10♥, K♥ Q♠ J♥ 10♠, K♣ Q♦ J♣ 10♦, K♦ Q♣ J♦ 10♣.
    const CardSuit runs[4][2] = {{CardSuit::Spades, CardSuit::Hearts},
                                 {CardSuit::Hearts, CardSuit::Spades},
                                 {CardSuit::Clubs, CardSuit::Diamonds},
                                 {CardSuit::Diamonds, CardSuit::Clubs}};
    for (int t = 0; t < 4; ++t) {
        for (int rank = 13; rank >= 10; --rank) {
            Card* card = find(runs[t][(13 - rank) % 2], rank);
            card->SetOpened(true);
            game.Tableaux()[static_cast<std::size_t>(t)]->AddCard(card);
        }
    }
}

}  // namespace Harrowdeck::App::Testing
