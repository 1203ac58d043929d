#pragma once
// The card factory and the per-game card list: every card of a game is
// created once and listed once; a card's Id is its index in the list.

#include <memory>
#include <vector>

#include "game/rules/model/card.h"
#include "game/rules/model/game_rules.h"

namespace Harrowdeck::Core::Cards {

class ICardFactory {
public:
    virtual ~ICardFactory() = default;
    virtual std::unique_ptr<Card> CreateCard(CardSuit suit, CardRank rank) const = 0;
};

// A joker for rank Joker, else a plain card; face down.
class CardFactory final : public ICardFactory {
public:
    std::unique_ptr<Card> CreateCard(CardSuit suit, CardRank rank) const override;
};

class ICardProvider {
public:
    virtual ~ICardProvider() = default;
    [[nodiscard]] virtual int RegularCardsCount() const = 0;
    [[nodiscard]] virtual int CardsCount() const = 0;
    // Takes ownership and sets the card's Id to its index; returns the card.
    virtual Card* AddCard(std::unique_ptr<Card> card) = 0;
    [[nodiscard]] virtual int GetCardIndex(const Card* card) const = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual Card* GetCardAt(int index) const = 0;
    [[nodiscard]] virtual Card* GetCard(CardSuit suit, CardRank rank) const = 0;
    [[nodiscard]] virtual Card* GetCard(int id, CardSuit suit, CardRank rank) const = 0;
};

class CardProvider final : public ICardProvider {
public:
    [[nodiscard]] int RegularCardsCount() const override;
    [[nodiscard]] int CardsCount() const override { return static_cast<int>(_cards.size()); }
    Card* AddCard(std::unique_ptr<Card> card) override;
    [[nodiscard]] int GetCardIndex(const Card* card) const override;
    void Clear() override { _cards.clear(); }
    [[nodiscard]] Card* GetCardAt(int index) const override;
    [[nodiscard]] Card* GetCard(CardSuit suit, CardRank rank) const override;
    [[nodiscard]] Card* GetCard(int id, CardSuit suit, CardRank rank) const override;
    void Dispose() { Clear(); }

private:
    std::vector<std::unique_ptr<Card>> _cards;
};

// The deck a rule set asks for.
class CardDeckConfigProvider {
public:
    explicit CardDeckConfigProvider(const GameRules& rules) : _rules(rules) {}
    [[nodiscard]] int DecksCount() const { return _rules.DecksCount; }
    [[nodiscard]] std::vector<CardSuit> GetSuits() const;
    [[nodiscard]] std::vector<CardRank> GetRanks() const;

private:
    const GameRules& _rules;
};

}  // namespace Harrowdeck::Core::Cards
