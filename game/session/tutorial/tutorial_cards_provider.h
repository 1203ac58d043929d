#pragma once
// The two fixed tutorial layouts: they put the tutorial deal on the piles in
// a scripted arrangement instead of the normal deal. Both leave a game that
// already has cards alone.

#include <vector>

#include "game/rules/deals/cards_initializer.h"

namespace Harrowdeck::Session {

// Klondike: the first two foundations stay empty, every other foundation
// is filled face up; each tableau but those with ids 0 and 1 gets one card
// fewer than its deal pattern, only the last face up; the rest go to the
// stock in deal order.
class TutorialCardsProvider final : public Core::ICardsInitializer {
public:
    TutorialCardsProvider(std::vector<Core::CardDataModel> cards, const Core::Cards::ICardFactory& factory)
        : _cards(std::move(cards)), _factory(factory) {}
    void InitCards(Core::GameBase& game) override;

private:
    std::vector<Core::CardDataModel> _cards;
    const Core::Cards::ICardFactory& _factory;
};

// Spider: every foundation but the last two filled, the tableaux dealt in
// passes of one card, the rest to the first stock. Stops placing cards when
// the table or the deal is too small for the layout.
class SpiderTutorialCardsProvider final : public Core::ICardsInitializer {
public:
    SpiderTutorialCardsProvider(std::vector<Core::CardDataModel> cards, const Core::Cards::ICardFactory& factory)
        : _cards(std::move(cards)), _factory(factory) {}
    void InitCards(Core::GameBase& game) override;
    // False when the last layout step lacked a column or a card.
    [[nodiscard]] bool Complete() const { return _complete; }

private:
    std::vector<Core::CardDataModel> _cards;
    const Core::Cards::ICardFactory& _factory;
    bool _complete = true;
};

}  // namespace Harrowdeck::Session
