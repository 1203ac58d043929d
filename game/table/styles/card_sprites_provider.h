#pragma once
// The face and back sprites of the card styles: the sprite half of the style
// catalogue (the customization screen keeps the names, colours and previews),
// the lookup of a face's sprites by style, suit and rank, and the lookup of a
// back's sprite by style.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "game/rules/model/card_enums.h"
#include "game/table/styles/card_style.h"
#include "game/table/views/card_skin.h"
#include "game/table/views/card_sprites.h"

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {

using Harrowdeck::GameView::CardSkin;
using Harrowdeck::GameView::CardSprites;
using Style::Enums::CardBackStyle;
using Style::Enums::CardStyle;
using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// The sprites of one card of one face style.
struct CardViewConfig {
    CardStyle CardsStyle = CardStyle::CardFace1;
    Core::CardSuit CardSuit = Core::CardSuit::None;
    Core::CardRank CardRank = Core::CardRank::None;
    SpritePtr Number;     // the rank mark
    SpritePtr Icon;       // the big picture
    SpritePtr IconSmall;  // the small suit mark
};

class CardViewConfigContainer {
public:
    CardViewConfigContainer() = default;
    explicit CardViewConfigContainer(CardViewConfig config) : _cardViewConfig(std::move(config)) {}
    [[nodiscard]] const CardViewConfig& GetCardViewConfig() const { return _cardViewConfig; }
    void SetCardViewConfig(CardViewConfig config) { _cardViewConfig = std::move(config); }

private:
    CardViewConfig _cardViewConfig;
};

// A suit's mark colour: `black` for spades and clubs, `red` for hearts and diamonds, magenta otherwise.
[[nodiscard]] Engine::Color SuitMarkColor(Core::CardSuit suit, Engine::Color black, Engine::Color red);

// Every card of one face style, with the colours of its marks.
struct CardFaceStyleSprites {
    CardStyle CardsStyle = CardStyle::CardFace1;
    Engine::Color RedColor{0.8f, 0.1f, 0.12f, 1};
    Engine::Color BlackColor{0.08f, 0.08f, 0.1f, 1};
    std::vector<CardViewConfigContainer> CardViewConfigContainers;

    // Black for spades and clubs, red for hearts and diamonds, magenta for any other suit.
    [[nodiscard]] Engine::Color GetCardColor(Core::CardSuit suit) const;
    // The 52 cards and the four jokers of a loaded face style.
    [[nodiscard]] static CardFaceStyleSprites FromSkin(CardStyle style, const CardSkin& skin);
};

struct CardBackSprite {
    CardBackStyle BackStyle = CardBackStyle::CardBack17;
    SpritePtr Sprite;
};

struct CardBackSpritesConfig {
    CardBackSprite DefaultCardBackModel;
    std::vector<CardBackSprite> CardBackModels;
};

class ICardBackProvider {
public:
    virtual ~ICardBackProvider() = default;
    [[nodiscard]] virtual SpritePtr GetCardBackSprite(CardBackStyle style) const = 0;
};

// The sprite of the first back of that style; the default back's for a style the config lacks.
class CardBackProvider final : public ICardBackProvider {
public:
    explicit CardBackProvider(CardBackSpritesConfig config) : _cardBackConfig(std::move(config)) {}
    [[nodiscard]] SpritePtr GetCardBackSprite(CardBackStyle style) const override;

private:
    CardBackSpritesConfig _cardBackConfig;
};

class ICardSpritesProvider {
public:
    virtual ~ICardSpritesProvider() = default;
    // Throws std::invalid_argument "Can't find card <style>:<suit>:<rank>" for a card the
    // catalogue lacks.
    [[nodiscard]] virtual const CardSprites& GetCardSprites(CardStyle style, Core::CardSuit suit,
                                                            Core::CardRank rank) const = 0;
};

// The face sprites of every style of the catalogue, cached once by style, suit and rank (a
// card listed twice keeps its first sprites).
class CardSpritesProvider final : public ICardSpritesProvider {
public:
    CardSpritesProvider(std::function<CardStyle()> cardStyleProvider,
                        const std::vector<CardFaceStyleSprites>& cardsConfig,
                        const ICardBackProvider& cardBackProvider);
    [[nodiscard]] const CardSprites& GetCardSprites(CardStyle style, Core::CardSuit suit,
                                                    Core::CardRank rank) const override;
    [[nodiscard]] CardStyle GetCurrentStyle() const { return _cardStyleProvider(); }
    [[nodiscard]] const ICardBackProvider& BackProvider() const { return _cardBackProvider; }

    class CardRankCache {
    public:
        [[nodiscard]] const CardSprites* TryGetCard(Core::CardRank rank) const;
        void AddCard(Core::CardRank rank, CardSprites sprites);

    private:
        std::map<Core::CardRank, CardSprites> _cards;
    };
    class CardSuitCache {
    public:
        [[nodiscard]] const CardSprites* TryGetCard(Core::CardSuit suit, Core::CardRank rank) const;
        void AddCard(Core::CardSuit suit, Core::CardRank rank, CardSprites sprites);

    private:
        std::map<Core::CardSuit, CardRankCache> _suits;
    };
    class CardsStyleCache {
    public:
        [[nodiscard]] const CardSprites* TryGetCard(CardStyle style, Core::CardSuit suit, Core::CardRank rank) const;
        void AddCard(CardStyle style, Core::CardSuit suit, Core::CardRank rank, CardSprites sprites);

    private:
        std::map<CardStyle, CardSuitCache> _styles;
    };

private:
    std::function<CardStyle()> _cardStyleProvider;
    const ICardBackProvider& _cardBackProvider;
    CardsStyleCache _cardsStyleCache;
};

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation
