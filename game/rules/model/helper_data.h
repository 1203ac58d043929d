#pragma once
// Two-character text codes of cards used by scripted deals: rank character
// first (a, 2-9, 1 = ten, j, d = queen, k), then suit (1 diamonds, 2 hearts,
// 3 clubs, 4 spades). Unknown rank characters read as ace, unknown suit
// characters as spades.

#include <string_view>
#include <vector>

#include "game/rules/model/card.h"

namespace Harrowdeck::Scripts::Klondike::Data {

struct HelperData {
    static Core::CardSuit GetSuit(char c);
    static Core::CardRank GetRank(char c);
    static char GetSuit(Core::CardSuit suit);
    static char GetRank(Core::CardRank rank);
    // Orders `cards` by a comma-separated code text: entry i of the result is the
    // one card of `cards` matching code i, or null when none matches. Throws
    // std::invalid_argument when there are more codes than cards or a code
    // matches two cards.
    static std::vector<Core::Card*> ParseCards(const std::vector<Core::Card*>& cards, std::string_view text);
};

}  // namespace Harrowdeck::Scripts::Klondike::Data
