#pragma once
// One card of a deal and the deal byte and text encodings.
//
// Deal byte b (0 <= b < 56): suit number b / 14 (Clubs, Diamonds, Hearts,
// Spades), rank number b % 14 (A ... K, then Joker).

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core::Cards::Models {

struct CardDataModel {
    Core::CardSuit CardSuit = Core::CardSuit::None;
    Core::CardRank CardRank = Core::CardRank::None;
    bool operator==(const CardDataModel&) const = default;
};

struct DealEncoding {
    static constexpr int SuitsCount = 4;
    static constexpr int RanksCount = 14;
    static constexpr int ByteLimit = SuitsCount * RanksCount;  // 56

    // Throws std::out_of_range "Card byte {0} is out of range [0,56)" for 56 or more.
    static CardDataModel CreateCardDataModel(std::uint8_t cardByte);
    static CardDataModel CreateCardDataModel(Core::CardSuit suit, Core::CardRank rank) { return {suit, rank}; }
    static std::uint8_t CardToByte(Core::CardSuit suit, Core::CardRank rank);
    // In byte order (not reversed).
    static std::vector<CardDataModel> ParseCards(const std::vector<std::uint8_t>& bytes);
    // Comma-separated two-character codes; entries of another length are skipped.
    static std::vector<CardDataModel> ParseCards(std::string_view text);
    // A full deck in deal bytes: every suit's A to K, no jokers, `decks` times.
    static std::vector<std::uint8_t> FullDeckBytes(int decks);
};

}  // namespace Harrowdeck::Core::Cards::Models

namespace Harrowdeck::Core {
using Cards::Models::CardDataModel;
using Cards::Models::DealEncoding;
}  // namespace Harrowdeck::Core
