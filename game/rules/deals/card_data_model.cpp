/*
 * Translates cards to and from the single bytes and two-character codes in which deals are
 * written. A byte is the suit's position times RanksCount plus the rank's position, both taken
 * from the two tables below, so CardToByte and CreateCardDataModel undo each other for the listed
 * cards.
 */
#include "game/rules/deals/card_data_model.h"

#include <stdexcept>
#include <string>

#include "game/rules/model/helper_data.h"

namespace Harrowdeck::Core::Cards::Models {

namespace {
// The order of both tables is the encoding itself: moving an entry changes the card that existing
// bytes stand for.
constexpr Core::CardSuit ByteSuits[] = {Core::CardSuit::Clubs, Core::CardSuit::Diamonds, Core::CardSuit::Hearts,
                                        Core::CardSuit::Spades};
constexpr Core::CardRank ByteRanks[] = {
    Core::CardRank::A,  Core::CardRank::R2, Core::CardRank::R3, Core::CardRank::R4,   Core::CardRank::R5,
    Core::CardRank::R6, Core::CardRank::R7, Core::CardRank::R8, Core::CardRank::R9,   Core::CardRank::R10,
    Core::CardRank::J,  Core::CardRank::Q,  Core::CardRank::K,  Core::CardRank::Joker};
}  // namespace

CardDataModel DealEncoding::CreateCardDataModel(std::uint8_t cardByte) {
    if (cardByte >= ByteLimit) {
        throw std::out_of_range("Card byte " + std::to_string(cardByte) + " is out of range [0," +
                                std::to_string(ByteLimit) + ")");
    }
    // With the 14 ranks listed above, byte 26 gives suit 26 / 14 = 1, Diamonds, and rank 26 % 14 =
    // 12, the king.
    return {ByteSuits[cardByte / RanksCount], ByteRanks[cardByte % RanksCount]};
}

std::uint8_t DealEncoding::CardToByte(Core::CardSuit suit, Core::CardRank rank) {
    int suitNumber = 0;
    int rankNumber = 0;
    for (int i = 0; i < SuitsCount; ++i) {
        if (ByteSuits[i] == suit) suitNumber = i;
    }
    for (int i = 0; i < RanksCount; ++i) {
        if (ByteRanks[i] == rank) rankNumber = i;
    }
    return static_cast<std::uint8_t>(rankNumber + suitNumber * RanksCount);
}

std::vector<CardDataModel> DealEncoding::ParseCards(const std::vector<std::uint8_t>& bytes) {
    std::vector<CardDataModel> cards;
    cards.reserve(bytes.size());
    // One byte out of range throws out of the whole call, so no partial list is returned.
    for (std::uint8_t b : bytes) cards.push_back(CreateCardDataModel(b));
    return cards;
}

std::vector<CardDataModel> DealEncoding::ParseCards(std::string_view text) {
    using Scripts::Klondike::Data::HelperData;
    std::vector<CardDataModel> cards;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view code = text.substr(start, end - start);
        // The rank comes first in the text and the suit second. Pieces of other lengths, including
        // the empty one after a trailing comma, add no card.
        if (code.size() == 2) cards.push_back({HelperData::GetSuit(code[1]), HelperData::GetRank(code[0])});
        if (end == text.size()) break;
        start = end + 1;
    }
    return cards;
}

std::vector<std::uint8_t> DealEncoding::FullDeckBytes(int decks) {
    std::vector<std::uint8_t> bytes;
    for (int d = 0; d < decks; ++d) {
        for (int b = 0; b < ByteLimit; ++b) {
            // Leaves out the last rank of each suit, the joker's place, so four suits of 14 give
            // 52 bytes per deck, in order and unshuffled.
            if (b % RanksCount != RanksCount - 1) bytes.push_back(static_cast<std::uint8_t>(b));
        }
    }
    return bytes;
}

}  // namespace Harrowdeck::Core::Cards::Models
