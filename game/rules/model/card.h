#pragma once
// The live card of a game and its 32-bit saved form.
//
// Saved form (signed int32, fields added after shifting):
//   bits 0-3 suit, 4-16 rank (8191 = joker), 17-21 parent pile id,
//   22-30 place in the pile, 31 face up.

#include <cstdint>
#include <memory>
#include <string>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

class Card {
public:
    static constexpr int NumberWhenAllRankBitsIsTrue = 8191;
    static constexpr int RankOffset = 4;
    static constexpr int ParentIdOffset = 17;
    static constexpr int PlaceOffset = 22;
    static constexpr int IsOpenedOffset = 31;

    Card() = default;
    Card(CardSuit suit, CardRank rank) : _suit(suit), _rank(rank) {}
    virtual ~Card() = default;
    Card(const Card&) = default;
    Card& operator=(const Card&) = default;

    int Id = 0;
    bool CanMove = true;

    [[nodiscard]] int Place() const { return _place; }
    void SetPlace(int place) { _place = place; }
    [[nodiscard]] int ParentId() const { return _parentId; }
    void SetParentId(int id) { _parentId = id; }
    [[nodiscard]] bool IsOpened() const { return _isOpened; }
    void SetOpened(bool opened) { _isOpened = opened; }
    [[nodiscard]] CardSuit Suit() const { return _suit; }
    [[nodiscard]] CardRank Rank() const { return _rank; }
    [[nodiscard]] bool IsJoker() const { return _rank == CardRank::Joker; }

    // Debug text: {suit:"..",value:"..",position:"..",parentId:"..",isOpened:".."}.
    [[nodiscard]] virtual std::string ToString() const;
    // Compares ranks only: -1, 0 or 1.
    [[nodiscard]] int CompareTo(const Card& other) const;
    [[nodiscard]] virtual std::int32_t GetSerializedData() const;
    virtual Card& SetSerializedData(std::int32_t data);
    // Colour mask: 12 for hearts and diamonds, else 3.
    [[nodiscard]] int GetColor() const;
    [[nodiscard]] virtual int GetCardViewHash() const;

    static int GetCardViewHash(CardSuit suit, CardRank rank) { return ToInt(suit) + ToInt(rank) * 16; }
    static int GetCardViewHash(CardSuit suit, int rank) { return ToInt(suit) + rank * 16; }
    // Bits 4-16 of a saved form.
    static int GetCardRank(std::int32_t data);
    // A joker when all 13 rank bits are set, else a plain card, filled from the saved form.
    static std::unique_ptr<Card> GetCard(std::int32_t data);

protected:
    static std::int32_t Pack(CardSuit suit, int rank, int parentId, int place, bool opened);

    int _place = 0;
    int _parentId = 0;
    bool _isOpened = false;
    CardSuit _suit = CardSuit::None;
    CardRank _rank = CardRank::None;
};

// The joker booster card: rank Joker, one of the four suits, always face up once saved or loaded.
class Joker : public Card {
public:
    Joker() : Card(CardSuit::None, CardRank::Joker) {}
    explicit Joker(CardSuit suit) : Card(suit, CardRank::Joker) {}

    [[nodiscard]] std::int32_t GetSerializedData() const override;
    Card& SetSerializedData(std::int32_t data) override;
    [[nodiscard]] int GetCardViewHash() const override;
};

}  // namespace Harrowdeck::Core
