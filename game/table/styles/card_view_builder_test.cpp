// The sprite catalogue of the card styles and the making of card views from it.

#include "game/table/styles/card_view_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::Factories::Cards {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Scripts::GameView::CardViewProvider::Implementation::CardBackProvider;
using Scripts::GameView::CardViewProvider::Implementation::CardBackSpritesConfig;
using Scripts::GameView::CardViewProvider::Implementation::CardFaceStyleSprites;
using Scripts::GameView::CardViewProvider::Implementation::CardSpritesProvider;
using Scripts::GameView::CardViewProvider::Implementation::CardViewConfig;
using Scripts::GameView::CardViewProvider::Implementation::CardViewProvider;

// Loads two skins with different art, so a test can tell by sprite address which listing or which
// back was used.
class CardCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        skin = GameView::CardSkin::Load(HD_ART_DIR, 1, 5, error);
        ASSERT_TRUE(skin) << error;
        other = GameView::CardSkin::Load(HD_ART_DIR, 2, 17, error);
        ASSERT_TRUE(other) << error;
        // The default back comes from the second skin and the only listed back from the first, so
        // a fallback is visible in the result.
        backs.DefaultCardBackModel = {CardBackStyle::CardBack17, other->Back()};
        backs.CardBackModels = {{Scripts::GameView::Style::Enums::CardBack(5), skin->Back()}};
        root = Engine::GameObject::Create("Cards");
        // Hearts is a child of the root but a separate transform, so the tests can tell a suit
        // container from the default one.
        hearts = Engine::GameObject::Create("Hearts", &root->GetTransform());
    }
    // Declared first and therefore destroyed last, after the skins and game objects below it.
    Engine::FramePump pump;
    std::shared_ptr<GameView::CardSkin> skin, other;
    CardBackSpritesConfig backs;
    std::shared_ptr<Engine::GameObject> root, hearts;
};

// Covers the whole path from skin listings to cached sprites, including duplicates, the -1 rank
// and the error text for missing cards.
TEST_F(CardCatalogue, FacesAreLookedUpByStyleSuitAndRankAndTheFirstListingWins) {
    auto first = CardFaceStyleSprites::FromSkin(CardStyle::CardFace1, *skin);
    // The same style listed again with another style's art: the first sprites stay.
    auto again = CardFaceStyleSprites::FromSkin(CardStyle::CardFace1, *other);
    // A joker listed with the rank of every bit set.
    CardFaceStyleSprites extra;
    extra.CardsStyle = CardStyle::CardFace3;
    // The style inside this config is the cache key. The card has neither a rank mark nor a suit
    // mark, only the big picture.
    extra.CardViewConfigContainers.emplace_back(CardViewConfig{CardStyle::CardFace3, CardSuit::Clubs,
                                                               static_cast<CardRank>(-1), nullptr,
                                                               skin->Face(CardSuit::Clubs, CardRank::Joker), nullptr});
    CardBackProvider backProvider(backs);
    // List order decides the outcome: first is cached before again, so the second skin's sprites
    // for CardFace1 are dropped.
    CardSpritesProvider sprites([] { return CardStyle::CardFace1; }, {first, again, extra}, backProvider);

    const auto& queen = sprites.GetCardSprites(CardStyle::CardFace1, CardSuit::Hearts, CardRank::Q);
    // These three checks pin the positional order in which the cache fills its sprites. A swap of
    // the big picture and the small mark would show here.
    EXPECT_EQ(queen.BigImgSprite, skin->Face(CardSuit::Hearts, CardRank::Q));
    EXPECT_EQ(queen.NumberSprite, skin->FaceMark("number_Q"));
    EXPECT_EQ(queen.SmallImgSprite, skin->FaceMark("suit_hearts"));
    EXPECT_EQ(queen.Color.r, first.RedColor.r);
    // The red component is enough to tell the colours apart: 0.08 for black against 0.8 for red.
    EXPECT_EQ(sprites.GetCardSprites(CardStyle::CardFace1, CardSuit::Spades, CardRank::R7).Color.r, first.BlackColor.r);
    EXPECT_NE(sprites.GetCardSprites(CardStyle::CardFace1, CardSuit::Spades, CardRank::Joker).BigImgSprite, nullptr);
    // Stored with rank -1 and found as Joker, which shows that the rank is normalized when the
    // cache is filled.
    EXPECT_EQ(sprites.GetCardSprites(CardStyle::CardFace3, CardSuit::Clubs, CardRank::Joker).BigImgSprite,
              skin->Face(CardSuit::Clubs, CardRank::Joker));
    // None gives magenta, whose green is 0, while the default red and black have 0.1 and 0.08.
    EXPECT_EQ(first.GetCardColor(CardSuit::None).g, 0);
    // The current style is read from the function passed in and plays no part in the lookups
    // above.
    EXPECT_EQ(sprites.GetCurrentStyle(), CardStyle::CardFace1);

    struct Missing {
        CardStyle style;
        CardSuit suit;
        CardRank rank;
        const char* message;
    };
    // The two cases miss at different levels. CardFace2 was never listed at all, while CardFace3
    // has clubs but only the joker in them.
    for (const Missing& m :
         {Missing{CardStyle::CardFace2, CardSuit::Hearts, CardRank::A, "Can't find card CardFace2:Hearts:A"},
          Missing{CardStyle::CardFace3, CardSuit::Clubs, CardRank::K, "Can't find card CardFace3:Clubs:K"}}) {
        try {
            (void)sprites.GetCardSprites(m.style, m.suit, m.rank);
            // Reached only when the lookup returns normally, so a missing exception fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << "no error for " << m.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), m.message);
        }
    }
}

// Back 5 is listed and back 24 is not. The default sprite is returned whatever style was asked
// for, even though its own entry says CardBack17.
TEST_F(CardCatalogue, ABackStyleTheConfigLacksShowsTheDefaultBack) {
    CardBackProvider provider(backs);
    EXPECT_EQ(provider.GetCardBackSprite(Scripts::GameView::Style::Enums::CardBack(5)), skin->Back());
    EXPECT_EQ(provider.GetCardBackSprite(Scripts::GameView::Style::Enums::CardBack(24)), other->Back());
}

// Follows one builder and its registry through creation, redressing, clearing and a failed build.
TEST_F(CardCatalogue, TheRegisteringBuilderKeepsOneDressedViewPerCard) {
    CardBackProvider backProvider(backs);
    CardSpritesProvider sprites([] { return CardStyle::CardFace1; },
                                {CardFaceStyleSprites::FromSkin(CardStyle::CardFace1, *skin)}, backProvider);
    // Captured by reference in the face choice below, so changing it later affects the next view
    // made without rebuilding anything.
    CardStyle face = CardStyle::CardFace1;
    // Only hearts have a container of their own; the root is the default for all other cards.
    const CardViewBuilderConfigModel config{&root->GetTransform(),
                                            {{CardSuit::Hearts, &hearts->GetTransform()}},
                                            skin->SkinSprite("card_shadow"),
                                            {{Core::ColumnType::Foundation, 5}}};
    CardViewBuilder builder({[&face] { return face; }, [] { return Scripts::GameView::Style::Enums::CardBack(5); }},
                            sprites, backProvider, config);
    CardViewProvider registry;
    CardViewBuilderDecorator registering(builder, registry);

    // The registry is keyed by card address, so these objects must stay in place while it is in
    // use.
    Core::Card heart(CardSuit::Hearts, CardRank::R9);
    Core::Card spade(CardSuit::Spades, CardRank::K);
    CardView& view = registering.CreateCardView(heart);
    EXPECT_EQ(&registering.CreateCardView(heart), &view) << "the second call returns the first view";
    // Two calls but one view made, so the second call never reached the inner builder.
    EXPECT_EQ(builder.MadeCount(), 1u);
    EXPECT_EQ(registry.ViewsCount(), 1u);
    EXPECT_EQ(view.FaceSprites().BigImgSprite, skin->Face(CardSuit::Hearts, CardRank::R9));
    EXPECT_EQ(view.Object().GetTransform().Parent(), &hearts->GetTransform()) << "under its suit's container";
    // Spades share no bit with the hearts mask, so the search finds no container and falls back to
    // the root.
    CardView& king = registering.CreateCardView(spade);
    EXPECT_EQ(king.Object().GetTransform().Parent(), &root->GetTransform()) << "no container: the default one";

    // Dressing an existing view for another card registers nothing.
    builder.BuildViewForExistingCardView(view, spade);
    // Dressing replaces the sprites only. The view stays registered under the nine of hearts.
    EXPECT_EQ(view.FaceSprites().BigImgSprite, skin->Face(CardSuit::Spades, CardRank::K));
    registering.BuildViewForExistingCardView(king, heart);
    // One entry each for the heart and the spade; neither redressing call added another.
    EXPECT_EQ(registry.ViewsCount(), 2u);

    // The registry ignores a missing view and a card already registered.
    registry.AddCardView(nullptr);
    // The heart already has this view, so neither the map nor the ordered list grows.
    registry.AddCardView(&view);
    EXPECT_EQ(registry.GetCardViews().size(), 2u);
    CardView* found = nullptr;
    // A null card is answered with false and is not looked up.
    EXPECT_FALSE(registry.TryGetCardView(nullptr, found));
    registry.Dispose();
    // Dispose only forgets the pointers. The builder still owns the views, so view and king remain
    // valid here.
    EXPECT_FALSE(registry.TryGetCardView(&heart, found));

    // A style the catalogue lacks is an error when a view is made.
    face = CardStyle::CardFace4;
    // A card that was never registered, because a registered one would be returned without asking
    // for the style.
    Core::Card club(CardSuit::Clubs, CardRank::R2);
    // The exception from the sprite lookup passes through both builders before anything is stored
    // or registered.
    EXPECT_THROW(registering.CreateCardView(club), std::invalid_argument);
}

}  // namespace
}  // namespace Harrowdeck::Factories::Cards
