// A dealt table whose card views come from the card-view builder.

#include <gtest/gtest.h>

#include "game/table/styles/card_view_builder.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::Factories::Cards {
namespace {

using Scripts::GameView::CardViewProvider::Implementation::CardBackProvider;
using Scripts::GameView::CardViewProvider::Implementation::CardBackSpritesConfig;
using Scripts::GameView::CardViewProvider::Implementation::CardFaceStyleSprites;
using Scripts::GameView::CardViewProvider::Implementation::CardSpritesProvider;
using Scripts::GameView::CardViewProvider::Implementation::SpritePtr;

// Puts a builder with its own face and back styles behind the dealt table, so that art from the
// builder can be told from the base fixture's skin.
class BuiltTable : public GameView::Testing::DealtTable {
protected:
    void SetUp() override {
        // Has to run first, because the inherited skin is used below for the default back and the
        // shadow.
        DealtTable::SetUp();
        std::string error;
        faces = GameView::CardSkin::Load(HD_ART_DIR, 4, 9, error);
        // A fatal failure here ends SetUp and the test body is skipped, so the test never meets a
        // null skin.
        ASSERT_TRUE(faces) << error;
        backs.DefaultCardBackModel = {CardBackStyle::CardBack17, skin->Back()};
        backs.CardBackModels = {{Scripts::GameView::Style::Enums::CardBack(9), faces->Back()}};
        backProvider = std::make_unique<CardBackProvider>(backs);
        // Only CardFace4 is listed, so the face choice given to the builder must return the same
        // style or making a view would throw.
        sprites = std::make_unique<CardSpritesProvider>(
            [] { return CardStyle::CardFace4; },
            std::vector{CardFaceStyleSprites::FromSkin(CardStyle::CardFace4, *faces)}, *backProvider);
        // There is no default container and no suit container, so the builder makes every view
        // with a null parent. The test then checks that the table has placed them under its own
        // root.
        builder = std::make_unique<CardViewBuilder>(
            CardStyleChoice{[] { return CardStyle::CardFace4; },
                            [] { return Scripts::GameView::Style::Enums::CardBack(9); }},
            *sprites, *backProvider, CardViewBuilderConfigModel{nullptr, {}, skin->SkinSprite("card_shadow"), {}});
    }
    void TearDown() override {
        // The table goes before the base fixture is torn down and while the builder it was given
        // still exists.
        table.reset();
        DealtTable::TearDown();
    }
    std::shared_ptr<GameView::CardSkin> faces;
    CardBackSpritesConfig backs;
    // Declaration order matters: members are destroyed in reverse, so the builder goes before the
    // two providers it refers to.
    std::unique_ptr<CardBackProvider> backProvider;
    std::unique_ptr<CardSpritesProvider> sprites;
    std::unique_ptr<CardViewBuilder> builder;
};

TEST_F(BuiltTable, EveryCardOfTheTableWearsTheChosenFaceAndBackUnderTheTablesRoot) {
    const Engine::DeviceProfile& p = *Engine::FindDeviceProfile("phone-portrait");
    Engine::Screen::SetProfile(p);
    table = std::make_unique<GameView::CardTableView>(*game, variants.front(), skin, builder.get());
    table->Fit(*camera, p.width, p.height, false, Engine::Screen::SafeArea());
    ASSERT_EQ(table->Cards().size(), 52u);
    for (const auto& view : table->Cards()) {
        const Core::Card& card = view->Card();
        SCOPED_TRACE(GameView::CardSkin::FaceName(card.Suit(), card.Rank()));
        // Shared pointers compare by address, so this demands the very sprite held by the skin,
        // not merely a similar picture.
        EXPECT_EQ(view->FaceSprites().BigImgSprite, faces->Face(card.Suit(), card.Rank()));
        EXPECT_EQ(view->Object().GetTransform().Parent(), &table->Root().GetTransform());
        EXPECT_EQ(view->ShowsFace(), card.IsOpened());
    }
    // MadeCount counts only views kept by CreateCardView. The table takes its views through
    // MakeCardView, which hands over ownership.
    EXPECT_EQ(builder->MadeCount(), 0u) << "the table owns the views it was handed";
    // A joker added later comes from the builder too.
    Core::Card joker(Core::CardSuit::Hearts, Core::CardRank::Joker);
    // The joker has the suit Hearts, so this finds the joker entry that FromSkin adds after the 13
    // ranks of hearts.
    EXPECT_EQ(table->AddCardView(joker).FaceSprites().BigImgSprite,
              faces->Face(Core::CardSuit::Hearts, Core::CardRank::Joker));

    // On screen: the fourth face style and the ninth back.
    auto shot = Shoot("built_table_face4_back9_phone-portrait");
    const Core::ICardsColumn* waste = nullptr;
    for (const Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
        // There is no break, so the last waste column would be taken if there were several.
        if (column->ColumnType() == Core::ColumnType::Waste) waste = column;
    }
    ASSERT_NE(waste, nullptr);
    const GameView::CardView& stock = *table->ViewOf(waste->Cards().front());
    // The sampled card must be face-down, so that its back is what lies at that point.
    ASSERT_FALSE(stock.ShowsFace());
    const Core::Vector3 c = stock.Position();
    const Engine::Vector3 s = camera->WorldToScreenPoint({c.x, c.y, 0});
    // Screen y runs up from the bottom and image rows run down from the top: with a height of 100,
    // y = 30 becomes row 69. The check proves that something was drawn there, not which sprite it
    // was.
    EXPECT_NE(shot->GetPixel(static_cast<int>(s.x), shot->Height() - 1 - static_cast<int>(s.y)), frames.ClearColor());
}

}  // namespace
}  // namespace Harrowdeck::Factories::Cards
