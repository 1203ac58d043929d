/*
 * Places Card objects on a game's piles from one of two sources. A new deal fills the card
 * provider first, then walks it with one running index through the tableaux and hands the
 * remainder to the waste piles. A continued game decodes saved integers into cards, groups them by
 * parent pile and adds each group sorted by place.
 */
#include "game/rules/deals/cards_initializer.h"

#include <algorithm>
#include <map>

namespace Harrowdeck::Core {

void CardsInitializer::InitCards(GameBase& game) {
    auto& provider = *game.CardProvider;
    provider.Clear();
    for (const auto& model : _cards) provider.AddCard(_factory.CreateCard(model.CardSuit, model.CardRank));

    int index = 0;
    for (ICardsColumn* tableau : game.Tableaux()) {
        const auto& data = dynamic_cast<const TableauData&>(tableau->Data());
        for (std::uint8_t state : data.CardStates) {
            // The index runs on across tableaux: if the first takes 1 card and the second 2, the
            // second gets cards 1 and 2.
            if (Card* card = provider.GetCardAt(index)) {
                card->SetOpened(state != 0);
                tableau->AddCard(card);
            }
            ++index;
        }
    }
    std::vector<Card*> rest;
    for (int i = index; i < provider.CardsCount(); ++i) {
        Card* card = provider.GetCardAt(i);
        card->SetOpened(false);
        rest.push_back(card);
    }
    // Reversing puts the last card of the list first into the waste.
    std::reverse(rest.begin(), rest.end());
    std::size_t next = 0;
    if (const auto* wastes = game.ColumnProvider->TryGetColumns(ColumnType::Waste)) {
        for (ICardsColumn* waste : *wastes) {
            while (next < rest.size() && waste->CardsCount() < waste->Data().MaxCards) waste->AddCard(rest[next++]);
        }
    }
}

void CommonCardsInitializer::InitCards(GameBase& game) {
    // Returning here matters because the base method starts by clearing the provider.
    if (game.CardProvider->CardsCount() > 0) return;
    CardsInitializer::InitCards(game);
}

void SaveCardsInitializer::InitCards(GameBase& game) {
    std::vector<int> order;
    std::map<int, std::vector<Card*>> byColumn;
    for (std::int32_t saved : _cards) {
        Card* card = game.CardProvider->AddCard(Card::GetCard(saved));
        auto [it, inserted] = byColumn.try_emplace(card->ParentId());
        // Records piles in first-seen order, which the map, sorted by id, would lose.
        if (inserted) order.push_back(card->ParentId());
        it->second.push_back(card);
    }
    for (int id : order) {
        auto& cards = byColumn[id];
        // Stable, so cards with equal places keep their saved order.
        std::stable_sort(cards.begin(), cards.end(),
                         [](const Card* a, const Card* b) { return a->Place() < b->Place(); });
        game.ColumnProvider->GetColumn(id)->AddRange(cards);
    }
}

}  // namespace Harrowdeck::Core
