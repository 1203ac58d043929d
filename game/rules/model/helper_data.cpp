/*
 * Translates cards to and from two-character codes and uses the codes to put a set of cards in a
 * scripted order. ParseCards splits the text at commas, reads each code through GetRank and
 * GetSuit, and looks the card up among those given. The character tables for reading and writing
 * must stay in step, or a written code would read back as another card.
 */
#include "game/rules/model/helper_data.h"

#include <stdexcept>
#include <string>

namespace Harrowdeck::Scripts::Klondike::Data {

using Core::CardRank;
using Core::CardSuit;

CardSuit HelperData::GetSuit(char c) {
    switch (c) {
        case '1':
            return CardSuit::Diamonds;
        case '2':
            return CardSuit::Hearts;
        case '3':
            return CardSuit::Clubs;
        // '4' has no case of its own; spades come from this default.
        default:
            return CardSuit::Spades;
    }
}

CardRank HelperData::GetRank(char c) {
    switch (c) {
        // '1' is the ten, not the ace; the ace has no case and comes from the default. Letters
        // match in lower case only, so 'K' reads as an ace.
        case '1':
            return CardRank::R10;
        case '2':
            return CardRank::R2;
        case '3':
            return CardRank::R3;
        case '4':
            return CardRank::R4;
        case '5':
            return CardRank::R5;
        case '6':
            return CardRank::R6;
        case '7':
            return CardRank::R7;
        case '8':
            return CardRank::R8;
        case '9':
            return CardRank::R9;
        case 'j':
            return CardRank::J;
        case 'd':
            return CardRank::Q;
        case 'k':
            return CardRank::K;
        default:
            return CardRank::A;
    }
}

char HelperData::GetSuit(CardSuit suit) {
    switch (suit) {
        case CardSuit::Clubs:
            return '3';
        case CardSuit::Hearts:
            return '2';
        case CardSuit::Diamonds:
            return '1';
        // Spades, and also any value that is not a single suit, such as a mask of several.
        default:
            return '4';
    }
}

char HelperData::GetRank(CardRank rank) {
    switch (rank) {
        case CardRank::R2:
            return '2';
        case CardRank::R3:
            return '3';
        case CardRank::R4:
            return '4';
        case CardRank::R5:
            return '5';
        case CardRank::R6:
            return '6';
        case CardRank::R7:
            return '7';
        case CardRank::R8:
            return '8';
        case CardRank::R9:
            return '9';
        case CardRank::R10:
            return '1';
        case CardRank::J:
            return 'j';
        case CardRank::Q:
            return 'd';
        case CardRank::K:
            return 'k';
        default:
            return 'a';
    }
}

// The result is as long as `cards`, with null in the places that have no code: for three cards and
// "k4,a2" it holds the king of spades, the ace of hearts and null. The pointers are the caller's
// own; no card is copied.
std::vector<Core::Card*> HelperData::ParseCards(const std::vector<Core::Card*>& cards, std::string_view text) {
    std::vector<Core::Card*> result(cards.size(), nullptr);
    std::size_t index = 0;
    std::size_t start = 0;
    // With <=, a comma at the end still yields one last empty code, which reads as the ace of
    // spades. Characters after the second in a code are ignored.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view code = text.substr(start, end - start);
        // Checked before the write below, which keeps index within the result.
        if (index >= cards.size()) throw std::invalid_argument("More card codes than cards: " + std::string(text));
        const CardRank rank = GetRank(code.empty() ? 'a' : code[0]);
        const CardSuit suit = GetSuit(code.size() < 2 ? '4' : code[1]);
        Core::Card* match = nullptr;
        // Goes through all the cards instead of stopping at the first match, since only a full
        // pass can find a second one.
        for (Core::Card* card : cards) {
            if (card != nullptr && card->Rank() == rank && card->Suit() == suit) {
                if (match != nullptr) throw std::invalid_argument("Card code matches two cards: " + std::string(code));
                match = card;
            }
        }
        // A null is stored too, so that later codes keep their places.
        result[index++] = match;
        if (end == text.size()) break;
        start = end + 1;
    }
    return result;
}

}  // namespace Harrowdeck::Scripts::Klondike::Data
