/*
 * Packs cards into 32-bit integers and restores them, and derives comparisons and view keys from
 * suit and rank. Pack is the one writer of the layout, shared by plain cards and jokers; the
 * readers use the same offsets and masks. The rank field alone tells a joker from a card, so
 * GetCard inspects it before creating the object.
 */
#include "game/rules/model/card.h"

namespace Harrowdeck::Core {

namespace {
// The fields take 4, 13, 5 and 9 bits, which with the open flag make 32.
constexpr std::uint32_t SuitMask = 0xF;
constexpr std::uint32_t RankMask = 0x1FFF;
constexpr std::uint32_t ParentMask = 0x1F;
constexpr std::uint32_t PlaceMask = 0x1FF;
}  // namespace

std::string Card::ToString() const {
    return std::string("{suit:\"") + Core::ToString(_suit) + "\",value:\"" + Core::ToString(_rank) + "\",position:\"" +
           std::to_string(_place) + "\",parentId:\"" + std::to_string(_parentId) + "\",isOpened:\"" +
           (_isOpened ? "True" : "False") + "\"}";
}

// Suits are ignored, so 0 means equal rank, not the same card.
int Card::CompareTo(const Card& other) const {
    if (ToInt(_rank) == ToInt(other._rank)) return 0;
    return ToInt(_rank) < ToInt(other._rank) ? -1 : 1;
}

// Values too wide for their field are cut silently: place 600 is stored as 600 - 512 = 88, and
// parentId -1 reads back as 31.
std::int32_t Card::Pack(CardSuit suit, int rank, int parentId, int place, bool opened) {
    std::uint32_t v = (static_cast<std::uint32_t>(ToInt(suit)) & SuitMask) |
                      ((static_cast<std::uint32_t>(rank) & RankMask) << RankOffset) |
                      ((static_cast<std::uint32_t>(parentId) & ParentMask) << ParentIdOffset) |
                      ((static_cast<std::uint32_t>(place) & PlaceMask) << PlaceOffset);
    if (opened) v |= 1u << IsOpenedOffset;
    return static_cast<std::int32_t>(v);
}

std::int32_t Card::GetSerializedData() const {
    return Pack(_suit, ToInt(_rank), _parentId, _place, _isOpened);
}

Card& Card::SetSerializedData(std::int32_t data) {
    const auto v = static_cast<std::uint32_t>(data);
    // Unmasked, so this holds only while the flag is the topmost packed bit.
    _isOpened = (v >> IsOpenedOffset) != 0;
    _rank = static_cast<CardRank>((v >> RankOffset) & RankMask);
    _place = static_cast<int>((v >> PlaceOffset) & PlaceMask);
    _parentId = static_cast<int>((v >> ParentIdOffset) & ParentMask);
    _suit = static_cast<CardSuit>(v & SuitMask);
    return *this;
}

int Card::GetColor() const {
    return (_suit == CardSuit::Hearts || _suit == CardSuit::Diamonds) ? 12 : 3;
}

int Card::GetCardViewHash() const {
    return GetCardViewHash(_suit, _rank);
}

int Card::GetCardRank(std::int32_t data) {
    return static_cast<int>((static_cast<std::uint32_t>(data) >> RankOffset) & RankMask);
}

std::unique_ptr<Card> Card::GetCard(std::int32_t data) {
    std::unique_ptr<Card> card;
    if (GetCardRank(data) == NumberWhenAllRankBitsIsTrue) {
        card = std::make_unique<Joker>();
    } else {
        card = std::make_unique<Card>();
    }
    card->SetSerializedData(data);
    return card;
}

std::int32_t Joker::GetSerializedData() const {
    // Rank and open flag are written as constants, whatever the members hold, so that GetCard
    // recognises the joker again.
    return Pack(_suit, NumberWhenAllRankBitsIsTrue, _parentId, _place, true);
}

Card& Joker::SetSerializedData(std::int32_t data) {
    Card::SetSerializedData(data);
    // Overrides a clear flag in the data: a joker is face up however it was stored.
    _isOpened = true;
    return *this;
}

int Joker::GetCardViewHash() const {
    return ToInt(_suit) + NumberWhenAllRankBitsIsTrue * 16;
}

}  // namespace Harrowdeck::Core
