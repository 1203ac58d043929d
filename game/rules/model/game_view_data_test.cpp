/*
 * Checks the layout arithmetic twice: on a small view built by hand, where each offset is known,
 * and on the packaged klondike layouts, where known pile positions give the expected corners. The
 * first test fills pile 4 with two face-down cards and one face-up card, and its later checks rely
 * on that pile holding three cards.
 */
#include "game/rules/model/game_view_data.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

TEST(TableLayout, CardPositionsByPlaceAndFace) {
    Testing::RulesTestGame game(Testing::LoadRules("klondike.json"), {});
    GameViewData view;
    // Five positions make ids 0 to 4 valid, which leaves pile 5 as the first one without a layout.
    view.ColumnPositions = {Vector3{}, Vector3{}, Vector3{}, Vector3{}, Vector3{1, 2, 0}};
    CardPositionRules closed{0, 511, RuleValue::No, {0, -0.1f, 0}, {}, CardPositionType::PreviousOffset, false};
    CardPositionRules opened{0, 511, RuleValue::Yes, {0, -0.3f, 0}, {}, CardPositionType::PreviousOffset, false};
    view.ColumnTypeRules = {{ColumnType::Tableau, {closed, opened}}};
    game.Put(4, CardSuit::Spades, CardRank::K, false);
    game.Put(4, CardSuit::Spades, CardRank::Q, false);
    game.Put(4, CardSuit::Hearts, CardRank::J, true);
    auto layout = view.GetColumnViewData(*game.Pile(4));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->SortingOrder(), 0) << "no sorting orders given";
    // Place 3 is one past the last card, so all three cards add their step: -0.1 - 0.1 - 0.3 =
    // -0.5, and y goes from 2 to 1.5.
    const Vector3 fourth = layout->GetCardPosition(*game.Pile(4), true, 3);
    EXPECT_NEAR(fourth.x, 1.0f, 1e-6);
    EXPECT_NEAR(fourth.y, 2.0f - 0.5f, 1e-6) << "two face-down steps and one face-up step";
    EXPECT_FALSE(view.GetColumnViewData(*game.Pile(5))) << "beyond the positions";

    CardPositionRules top{0, 2, RuleValue::None, {0.5f, 0, 0}, {}, CardPositionType::RegularOffset, true};
    ColumnViewData reverse({}, 0, {top});
    // Place 0 of 3 cards reverses to 3 - 1 - 0 = 2, still within EndPlace 2, and 2 * 0.5 gives
    // 1.0.
    EXPECT_NEAR(reverse.GetCardPosition(*game.Pile(4), true, 0).x, 1.0f, 1e-6) << "the bottom card is p = 2";
    EXPECT_EQ(CardPositionRules{}.GetOffset(true), Vector3{}) << "a zero compact offset gives the normal one";
    EXPECT_THROW(ColumnViewData::GetCardPosition(0, closed), std::out_of_range);
}

TEST(TableLayout, PackagedVariantsAndBorders) {
    auto setup = HarrowdeckGameSetupData::Load(Testing::SourcePath("data/rules/klondike.json"));
    ASSERT_TRUE(setup.Ok());
    const auto& variants = setup.Value().Variants;
    // Fatal on purpose: variants 0 and 1 are indexed below.
    ASSERT_EQ(variants.size(), 4u);
    for (const auto& v : variants) EXPECT_EQ(v.ColumnPositions.size(), 12u);
    EXPECT_LT(variants[1].ColumnPositions[11].x, variants[0].ColumnPositions[11].x) << "left-handed stock on the left";
    BorderCardsPositionProvider borders(variants[0]);
    const auto corners = borders.GetBorderCardsPositions();
    // The leftmost pile lies at x = -3.3 and the highest at y = 1.6, so the corners are at x =
    // -4.3 and y = 3.08.
    EXPECT_NEAR(corners[0].x, -3.3f - 1, 1e-4);
    EXPECT_NEAR(corners[1].y, 1.6f + 1.48f, 1e-4);
    EXPECT_NEAR(borders.GetTableauPosition().x, variants[0].ColumnPositions[7].x, 1e-6);
}

}  // namespace
}  // namespace Harrowdeck::Core
