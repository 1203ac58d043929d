#pragma once
// Put the cards of a game onto its piles: a new deal from an ordered card
// list, or a continued game from its saved card array.

#include <cstdint>
#include <vector>

#include "game/rules/deals/card_data_model.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::Core {

class ICardsInitializer {
public:
    virtual ~ICardsInitializer() = default;
    virtual void InitCards(GameBase& game) = 0;
};

// A new deal: the cards in list order go to the card list; the tableaux in id
// order take one card per entry of their deal pattern; the rest go face down,
// last first, into the stock piles up to their capacity.
class CardsInitializer : public ICardsInitializer {
public:
    CardsInitializer(std::vector<CardDataModel> cards, const Cards::ICardFactory& factory)
        : _cards(std::move(cards)), _factory(factory) {}
    void InitCards(GameBase& game) override;

protected:
    std::vector<CardDataModel> _cards;
    const Cards::ICardFactory& _factory;
};

// As CardsInitializer, but leaves a game that already has cards alone.
class CommonCardsInitializer final : public CardsInitializer {
public:
    using CardsInitializer::CardsInitializer;
    void InitCards(GameBase& game) override;
};

// A continued game: each saved form becomes a card in array order; each pile
// then gets its cards sorted by saved place in one AddRange call.
class SaveCardsInitializer final : public ICardsInitializer {
public:
    explicit SaveCardsInitializer(std::vector<std::int32_t> cards) : _cards(std::move(cards)) {}
    // Throws std::invalid_argument when a saved card names a pile the rules do not have.
    void InitCards(GameBase& game) override;

private:
    std::vector<std::int32_t> _cards;
};

}  // namespace Harrowdeck::Core
