#pragma once
// Test helpers for hand-made Spider positions: tableaux laid out from short
// card texts, and full runs already home.

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core::Testing {

// Lays out the tableaux from left to right, one text per pile: cards bottom first as
// "Kc", "10h", "#5d" (face down); an empty text leaves the pile empty.
inline void LayTableaux(RulesTestGame& game, const std::vector<std::string>& piles) {
    static const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
    const auto& tableaux = game.Tableaux();
    for (std::size_t i = 0; i < piles.size() && i < tableaux.size(); ++i) {
        std::istringstream cards(piles[i]);
        for (std::string card; cards >> card;) {
            const bool opened = card.front() != '#';
            if (!opened) card.erase(0, 1);
            const auto suit = std::string("shcd").find(card.back());
            card.pop_back();
            const auto rank =
                static_cast<std::size_t>(std::find(std::begin(ranks), std::end(ranks), card) - std::begin(ranks));
            if (suit == std::string::npos || rank == std::size(ranks)) throw std::invalid_argument("card " + card);
            game.Put(tableaux[i]->Id(), suits[suit], HarrowdeckConst::Ranks[rank], opened);
        }
    }
}

// One full run on each of the first foundations, as a run goes home: the king on top.
inline void PutRunsHome(RulesTestGame& game, const std::vector<CardSuit>& suits) {
    for (std::size_t i = 0; i < suits.size(); ++i) {
        for (CardRank rank : HarrowdeckConst::Ranks) game.Put(game.Foundations()[i]->Id(), suits[i], rank);
    }
}

// A late Spider position: the rule file, the runs already home and the tableaux.
struct SpiderPosition {
    const char* Rules;
    std::vector<CardSuit> Home;
    std::vector<std::string> Piles;
};

// Late positions with mixed-suit sequences and several empty tableaux, the stock dealt out,
// that a search moving runs onto empty piles without gain (and back) runs in circles.
inline const std::vector<SpiderPosition>& NearlyWonSpiderPositions() {
    using enum CardSuit;
    static const std::vector<SpiderPosition> positions = {
        {"spider_4suits.json",
         {Spades, Spades, Clubs, Diamonds, Hearts},
         {"Kc Qd Jc 8h 7h", "Kd Qc Jh 6c 2c Ad", "7d 6h 5h 4d 3d 2d Ac", "10h 9c 8c", "Kh Qh Jd 10c 9d 5d 4c 3h 2h Ah",
          "10d 9h 8d 7c 6d 5c 4h 3c"}},
        {"spider_2suits.json",
         {Spades, Spades, Hearts, Hearts, Hearts},
         {"Ks Qh Jh 10s 10h 9s 8h 7h 6s 5s 4h 3s 3s 2s", "Kh 7s 6h 5h 5s", "", "Ks Qs Js 10s 9h 9s 8s 8s 7s 6s As",
          "4s 4s 3h 2h As", "Qs Js 2s Ah"}},
    };
    return positions;
}

// A one-suit table that no single move helps: the five to ace must make room for the nine,
// eight and six below it, through the empty piles, so that the king to seven is completed.
inline SpiderPosition PlannedRunSpiderPosition() {
    using enum CardSuit;
    return {"spider_1suit.json",
            {Spades, Spades, Spades, Spades, Spades, Spades},
            {"5s 4s 3s 2s As", "", "7s Ks Qs Js", "", "", "6s 10s 6s 8s 9s 5s 4s 3s 2s As", "", "",
             "Ks Qs Js 10s 9s 8s 7s", ""}};
}

inline void LayOut(RulesTestGame& game, const SpiderPosition& position) {
    PutRunsHome(game, position.Home);
    LayTableaux(game, position.Piles);
}

}  // namespace Harrowdeck::Core::Testing
