/*
 * Turns loaded card skins into flat lists of card sprites, then indexes those lists in nested maps
 * so that a face is found by style, then suit, then rank. The maps are filled only in the
 * provider's constructor, so references handed out later stay valid for as long as the provider
 * lives. A missing face is an error that throws, while a missing back falls back to the default
 * one.
 */
#include "game/table/styles/card_sprites_provider.h"

#include <stdexcept>

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {
namespace {

constexpr Core::CardSuit Suits[] = {Core::CardSuit::Spades, Core::CardSuit::Clubs, Core::CardSuit::Hearts,
                                    Core::CardSuit::Diamonds};
// A rank with every bit set (-1) is the joker.
Core::CardRank Normalized(Core::CardRank rank) {
    // Applied only while the cache is filled. Lookups use the rank as given, so callers ask for
    // Joker and not for -1.
    return static_cast<int>(rank) == -1 ? Core::CardRank::Joker : rank;
}

}  // namespace

Engine::Color SuitMarkColor(Core::CardSuit suit, Engine::Color black, Engine::Color red) {
    switch (suit) {
        case Core::CardSuit::Spades:
        case Core::CardSuit::Clubs:
            return black;
        case Core::CardSuit::Hearts:
        case Core::CardSuit::Diamonds:
            return red;
        default:
            // None and any combination of suits land here, since only the four single suits have a
            // case.
            return {1, 0, 1, 1};
    }
}

Engine::Color CardFaceStyleSprites::GetCardColor(Core::CardSuit suit) const {
    return SuitMarkColor(suit, BlackColor, RedColor);
}

// Produces 56 entries: for each of the 4 suits, 13 ranks and then one joker.
CardFaceStyleSprites CardFaceStyleSprites::FromSkin(CardStyle style, const CardSkin& skin) {
    CardFaceStyleSprites sprites;
    sprites.CardsStyle = style;
    for (Core::CardSuit suit : Suits) {
        // Fetched once per suit and shared by that suit's 14 entries.
        const SpritePtr suitMark = skin.FaceMark("suit_" + CardSkin::SuitName(suit));
        for (int i = 0; i < 13; ++i) {
            // Ranks are single bits, so i = 0 gives 1 and i = 12 gives 4096. The joker is outside
            // this run and is added after the loop.
            const auto rank = static_cast<Core::CardRank>(1 << i);
            sprites.CardViewConfigContainers.emplace_back(
                CardViewConfig{style, suit, rank, skin.FaceMark("number_" + CardSkin::RankName(rank)),
                               skin.Face(suit, rank), suitMark});
        }
        // The joker has no rank mark, so its Number is null and code that draws the mark must
        // expect that.
        sprites.CardViewConfigContainers.emplace_back(CardViewConfig{style, suit, Core::CardRank::Joker, nullptr,
                                                                     skin.Face(suit, Core::CardRank::Joker), suitMark});
    }
    return sprites;
}

SpritePtr CardBackProvider::GetCardBackSprite(CardBackStyle style) const {
    // A linear scan in list order, so of two entries with the same style the earlier one is used.
    for (const CardBackSprite& model : _cardBackConfig.CardBackModels) {
        if (model.BackStyle == style) return model.Sprite;
    }
    return _cardBackConfig.DefaultCardBackModel.Sprite;
}

CardSpritesProvider::CardSpritesProvider(std::function<CardStyle()> cardStyleProvider,
                                         const std::vector<CardFaceStyleSprites>& cardsConfig,
                                         const ICardBackProvider& cardBackProvider)
    : _cardStyleProvider(std::move(cardStyleProvider)), _cardBackProvider(cardBackProvider) {
    // The colour comes from the collection, but the style key comes from each card's own config,
    // so the two styles should agree in a listing. The sprites are shared pointers, so cardsConfig
    // need not outlive this call; the back provider is kept by reference and must.
    for (const CardFaceStyleSprites& collection : cardsConfig) {
        for (const CardViewConfigContainer& container : collection.CardViewConfigContainers) {
            const CardViewConfig& config = container.GetCardViewConfig();
            // CardSprites takes the small mark before the big picture, the reverse of their order
            // in CardViewConfig. Both have the same type, so a swap would still compile.
            CardSprites sprites{collection.GetCardColor(config.CardSuit), config.Number, config.IconSmall, config.Icon};
            _cardsStyleCache.AddCard(config.CardsStyle, config.CardSuit, Normalized(config.CardRank),
                                     std::move(sprites));
        }
    }
}

const CardSprites& CardSpritesProvider::GetCardSprites(CardStyle style, Core::CardSuit suit,
                                                       Core::CardRank rank) const {
    // The reference points into the cache and no copy is made.
    if (const CardSprites* sprites = _cardsStyleCache.TryGetCard(style, suit, rank)) return *sprites;
    throw std::invalid_argument(std::string("Can't find card CardFace") +
                                Style::Enums::CardStyleExtension::GetStringNumber(style) + ":" + Core::ToString(suit) +
                                ":" + Core::ToString(rank));
}

const CardSprites* CardSpritesProvider::CardRankCache::TryGetCard(Core::CardRank rank) const {
    auto it = _cards.find(rank);
    return it != _cards.end() ? &it->second : nullptr;
}

void CardSpritesProvider::CardRankCache::AddCard(Core::CardRank rank, CardSprites sprites) {
    _cards.emplace(rank, std::move(sprites));  // an earlier entry stays
}

const CardSprites* CardSpritesProvider::CardSuitCache::TryGetCard(Core::CardSuit suit, Core::CardRank rank) const {
    // Uses find, not operator[], so a miss returns null and adds no empty entry.
    auto it = _suits.find(suit);
    return it != _suits.end() ? it->second.TryGetCard(rank) : nullptr;
}

void CardSpritesProvider::CardSuitCache::AddCard(Core::CardSuit suit, Core::CardRank rank, CardSprites sprites) {
    _suits[suit].AddCard(rank, std::move(sprites));
}

const CardSprites* CardSpritesProvider::CardsStyleCache::TryGetCard(CardStyle style, Core::CardSuit suit,
                                                                    Core::CardRank rank) const {
    auto it = _styles.find(style);
    return it != _styles.end() ? it->second.TryGetCard(suit, rank) : nullptr;
}

void CardSpritesProvider::CardsStyleCache::AddCard(CardStyle style, Core::CardSuit suit, Core::CardRank rank,
                                                   CardSprites sprites) {
    // operator[] creates the style's suit cache on first use, and the suit level does the same for
    // its rank cache.
    _styles[style].AddCard(suit, rank, std::move(sprites));
}

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation
