/*
 * Creates card views, picks their parent transform and dresses them in the styles chosen at that
 * moment. The decorator asks the registry first, and only for an unknown card calls the inner
 * builder and registers the result. The registry holds plain pointers and owns no view.
 */
#include "game/table/styles/card_view_builder.h"

#include <algorithm>

namespace Harrowdeck::Factories::Cards {

Engine::Transform* CardViewBuilder::ContainerOf(const Core::Card& card) const {
    // Tested before the suits because a joker carries a suit too and would otherwise land in that
    // suit's container.
    if (card.Rank() == Core::CardRank::Joker) return _configModel.DefaultContainer;
    for (const CardsContainer& container : _configModel.CardsContainers) {
        if (container.IsCardSuited(card.Suit())) return container.ContainerTransform;
    }
    return _configModel.DefaultContainer;
}

CardView& CardViewBuilder::CreateCardView(const Core::Card& card) {
    // The vector holds owning pointers, so the returned reference survives its growth. If making
    // the view throws, nothing is stored.
    _made.push_back(MakeCardView(card));
    return *_made.back();
}

std::unique_ptr<CardView> CardViewBuilder::MakeCardView(const Core::Card& card) {
    auto view = std::make_unique<CardView>(card, ContainerOf(card));
    view->SetShadowSprite(_configModel.ShadowSprite);
    view->SetLayerOffsets(_configModel.LayerOffsets);
    BuildViewForExistingCardView(*view, card);
    return view;
}

void CardViewBuilder::BuildViewForExistingCardView(CardView& view, const Core::Card& card) {
    view.SetOpenedState(card.IsOpened());
    // Throws when the catalogue lacks the card in the chosen style; by then the opened state is
    // already set, but face and back are not.
    view.SetFaceSprites(_cardSpritesProvider.GetCardSprites(_styleProvider.Face(), card.Suit(), card.Rank()));
    view.SetBackSprite(_cardBackProvider.GetCardBackSprite(_styleProvider.Back()));
}

CardView& CardViewBuilderDecorator::CreateCardView(const Core::Card& card) {
    CardView* view = nullptr;
    if (_cardViewProvider.TryGetCardView(&card, view)) return *view;
    CardView& made = _innerCardsViewBuilder.CreateCardView(card);
    _cardViewProvider.AddCardView(&made);
    return made;
}

}  // namespace Harrowdeck::Factories::Cards

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {

void CardViewProvider::AddCardView(CardView* view) {
    if (view == nullptr) return;
    // Keyed by the card's address, so equal cards in different objects count as two. A refused
    // duplicate must not reach _order, or the list and the map would disagree.
    if (!_views.emplace(&view->Card(), view).second) return;
    _order.push_back(view);
}

bool CardViewProvider::TryGetCardView(const Core::Card* card, CardView*& view) const {
    auto it = card != nullptr ? _views.find(card) : _views.end();
    if (it == _views.end()) return false;
    // Written only on a hit; on a miss the caller's pointer keeps its value.
    view = it->second;
    return true;
}

void CardViewProvider::Dispose() {
    _views.clear();
    _order.clear();
}

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation
