#pragma once
// Making card views for model cards: the builder dresses a view in the
// current face and back styles; the registering builder (a decorator over it)
// keeps one view per card in the registry of the game's card views.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/transform.h"
#include "game/rules/model/card.h"
#include "game/table/styles/card_sprites_provider.h"
#include "game/table/views/card_view.h"
#include "game/table/views/card_view_factory.h"

namespace Harrowdeck::Factories::Cards {

using Harrowdeck::GameView::CardView;
using Scripts::GameView::CardViewProvider::Implementation::ICardBackProvider;
using Scripts::GameView::CardViewProvider::Implementation::ICardSpritesProvider;
using Scripts::GameView::Style::Enums::CardBackStyle;
using Scripts::GameView::Style::Enums::CardStyle;

// The styles the player chose, asked at every view made.
struct CardStyleChoice {
    std::function<CardStyle()> Face;
    std::function<CardBackStyle()> Back;
};

// Where views are made: suit containers (a suit mask and a parent), else the default one.
struct CardsContainer {
    Core::CardSuit CardSuit = Core::CardSuit::None;  // a mask of suits
    Engine::Transform* ContainerTransform = nullptr;
    [[nodiscard]] bool IsCardSuited(Core::CardSuit suit) const {
        return (static_cast<unsigned>(CardSuit) & static_cast<unsigned>(suit)) != 0;
    }
};
// What the card template gives every view: the containers, the shadow and the flying layer
// offsets per pile type.
struct CardViewBuilderConfigModel {
    Engine::Transform* DefaultContainer = nullptr;
    std::vector<CardsContainer> CardsContainers;
    std::shared_ptr<const Engine::Sprite> ShadowSprite;
    std::vector<GameView::ColumnOrderLayerOffset> LayerOffsets;
};

class ICardViewBuilder {
public:
    virtual ~ICardViewBuilder() = default;
    // A new view of `card`, dressed in the current styles (the registering builder: the card's
    // registered view when it has one). The view lives as long as the registry or builder.
    virtual CardView& CreateCardView(const Core::Card& card) = 0;
    // Dresses `view` for `card`'s face in the current styles.
    virtual void BuildViewForExistingCardView(CardView& view, const Core::Card& card) = 0;
};

// Also the table's card-view factory: MakeCardView hands the dressed view to the table.
class CardViewBuilder final : public ICardViewBuilder, public GameView::ICardViewFactory {
public:
    CardViewBuilder(CardStyleChoice styleProvider, const ICardSpritesProvider& cardSpritesProvider,
                    const ICardBackProvider& cardBackProvider, CardViewBuilderConfigModel configModel)
        : _styleProvider(std::move(styleProvider)),
          _cardSpritesProvider(cardSpritesProvider),
          _cardBackProvider(cardBackProvider),
          _configModel(std::move(configModel)) {}

    CardView& CreateCardView(const Core::Card& card) override;
    [[nodiscard]] std::unique_ptr<CardView> MakeCardView(const Core::Card& card) override;
    void BuildViewForExistingCardView(CardView& view, const Core::Card& card) override;
    [[nodiscard]] std::size_t MadeCount() const { return _made.size(); }

private:
    [[nodiscard]] Engine::Transform* ContainerOf(const Core::Card& card) const;

    CardStyleChoice _styleProvider;
    const ICardSpritesProvider& _cardSpritesProvider;
    const ICardBackProvider& _cardBackProvider;
    CardViewBuilderConfigModel _configModel;
    std::vector<std::unique_ptr<CardView>> _made;
};

}  // namespace Harrowdeck::Factories::Cards

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {

using Harrowdeck::GameView::CardView;

class ICardViewProvider {
public:
    virtual ~ICardViewProvider() = default;
    [[nodiscard]] virtual std::size_t ViewsCount() const = 0;
    // Registers `view` under its card; a null view or a card already registered is ignored.
    virtual void AddCardView(CardView* view) = 0;
    virtual bool TryGetCardView(const Core::Card* card, CardView*& view) const = 0;
    [[nodiscard]] virtual std::vector<CardView*> GetCardViews() const = 0;
    // Empties the registry.
    virtual void Dispose() = 0;
};

class CardViewProvider final : public ICardViewProvider {
public:
    [[nodiscard]] std::size_t ViewsCount() const override { return _views.size(); }
    void AddCardView(CardView* view) override;
    bool TryGetCardView(const Core::Card* card, CardView*& view) const override;
    [[nodiscard]] std::vector<CardView*> GetCardViews() const override { return _order; }
    void Dispose() override;

private:
    std::unordered_map<const Core::Card*, CardView*> _views;
    std::vector<CardView*> _order;  // in the order registered
};

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation

namespace Harrowdeck::Factories::Cards {

using Scripts::GameView::CardViewProvider::Implementation::ICardViewProvider;

class CardViewBuilderDecorator final : public ICardViewBuilder {
public:
    CardViewBuilderDecorator(ICardViewBuilder& innerCardsViewBuilder, ICardViewProvider& cardViewProvider)
        : _innerCardsViewBuilder(innerCardsViewBuilder), _cardViewProvider(cardViewProvider) {}

    CardView& CreateCardView(const Core::Card& card) override;
    // Forwards to the inner builder; registers nothing.
    void BuildViewForExistingCardView(CardView& view, const Core::Card& card) override {
        _innerCardsViewBuilder.BuildViewForExistingCardView(view, card);
    }

private:
    ICardViewBuilder& _innerCardsViewBuilder;
    ICardViewProvider& _cardViewProvider;
};

}  // namespace Harrowdeck::Factories::Cards
