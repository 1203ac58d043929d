/*
 * Creates cards, owns the list of a game's cards and looks cards up by pointer, index, id or face.
 * The list holds unique_ptrs, so the raw pointers handed out survive its growth but dangle once it
 * is cleared. Lookups by id try the slot at that index first and fall back to a scan, and a failed
 * lookup gives nullptr or -1.
 */
#include "game/rules/model/card_provider.h"

#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Core::Cards {

std::unique_ptr<Card> CardFactory::CreateCard(CardSuit suit, CardRank rank) const {
    if (rank == CardRank::Joker) return std::make_unique<Joker>(suit);
    return std::make_unique<Card>(suit, rank);
}

int CardProvider::RegularCardsCount() const {
    int count = 0;
    for (const auto& card : _cards) {
        if (!card->IsJoker()) ++count;
    }
    return count;
}

Card* CardProvider::AddCard(std::unique_ptr<Card> card) {
    // Set before the push, while the count still equals the index the card is about to get.
    card->Id = CardsCount();
    _cards.push_back(std::move(card));
    return _cards.back().get();
}

int CardProvider::GetCardIndex(const Card* card) const {
    // The pointer comparison matters because Id is a public field: a foreign or renumbered card
    // may carry an id that belongs to another slot.
    if (card != nullptr && card->Id >= 0 && card->Id < CardsCount() &&
        _cards[static_cast<std::size_t>(card->Id)].get() == card) {
        return card->Id;
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (_cards[i].get() == card) return static_cast<int>(i);
    }
    return -1;
}

Card* CardProvider::GetCardAt(int index) const {
    if (index < 0 || index >= CardsCount()) return nullptr;
    return _cards[static_cast<std::size_t>(index)].get();
}

Card* CardProvider::GetCard(CardSuit suit, CardRank rank) const {
    for (const auto& card : _cards) {
        // With several decks the same face occurs more than once, and the card added first wins.
        if (card->Suit() == suit && card->Rank() == rank) return card.get();
    }
    return nullptr;
}

Card* CardProvider::GetCard(int id, CardSuit suit, CardRank rank) const {
    // A card's id is normally its index in the list.
    if (id >= 0 && id < CardsCount()) {
        const Card* atIndex = _cards[static_cast<std::size_t>(id)].get();
        if (atIndex->Id == id && atIndex->Suit() == suit && atIndex->Rank() == rank)
            return _cards[static_cast<std::size_t>(id)].get();
    }
    for (const auto& card : _cards) {
        if (card->Id == id && card->Suit() == suit && card->Rank() == rank) return card.get();
    }
    return nullptr;
}

std::vector<CardSuit> CardDeckConfigProvider::GetSuits() const {
    std::vector<CardSuit> suits;
    for (CardSuit suit : HarrowdeckConst::Suits) {
        // Suits is a bit mask: 5 selects spades (1) and hearts (4), in the order of the constant
        // list.
        if ((_rules.Suits & ToInt(suit)) != 0) suits.push_back(suit);
    }
    return suits;
}

std::vector<CardRank> CardDeckConfigProvider::GetRanks() const {
    return {HarrowdeckConst::Ranks.begin(), HarrowdeckConst::Ranks.end()};
}

}  // namespace Harrowdeck::Core::Cards
