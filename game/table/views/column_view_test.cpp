#include "game/table/views/column_view.h"

#include <gtest/gtest.h>

#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

// The signs inside the pile frames of a dealt Klondike table.
class PileSigns : public Testing::DealtTable {
protected:
    void SetUp() override {
        DealtTable::SetUp();
        TableOn("phone-portrait");
    }
    ColumnView& PileOf(Core::ColumnType type) {
        for (const auto& column : table->Columns()) {
            if (column->Column().ColumnType() == type) return *column;
        }
        ADD_FAILURE() << "no pile of that type";
        return *table->Columns().front();
    }
};

TEST_F(PileSigns, TheWasteShowsTheRecycleSignUntilNothingCanBeTurnedBack) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    const auto recycle = skin->SkinSprite("waste_recycle");
    const auto empty = skin->SkinSprite("waste_empty");
    ASSERT_TRUE(recycle && empty);
    EXPECT_TRUE(waste.Sign().Enabled());
    EXPECT_EQ(waste.Sign().GetSprite(), recycle);

    bool limit = true;
    waste.SetPassesLimitReachedProvider([&limit] { return limit; });
    EXPECT_EQ(waste.Sign().GetSprite(), empty) << "the passes limit is reached";
    limit = false;
    waste.UpdateView();
    EXPECT_EQ(waste.Sign().GetSprite(), recycle);

    // Auto-solve freezes the empty sign whatever the limit says.
    waste.SetEmptyWasteSprite();
    EXPECT_EQ(waste.Sign().GetSprite(), empty);
    waste.UpdateView();
    EXPECT_EQ(waste.Sign().GetSprite(), empty);
}

TEST_F(PileSigns, AWasteWithNoCardShowsTheEmptySign) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    while (waste.Column().CardsCount() > 0) ASSERT_TRUE(waste.Column().Remove(waste.Column().Cards().back()));
    EXPECT_EQ(waste.Sign().GetSprite(), skin->SkinSprite("waste_empty"));
}

TEST_F(PileSigns, FoundationsCarryTheAceSignAndTableauxNoSign) {
    for (const auto& column : table->Columns()) {
        SCOPED_TRACE(testing::Message() << "pile " << column->Column().Id());
        switch (column->Column().ColumnType()) {
            case Core::ColumnType::Foundation:
                EXPECT_EQ(column->Outline().GetSprite(), skin->SkinSprite("ace_sign"));
                EXPECT_FALSE(column->Sign().Enabled());
                break;
            case Core::ColumnType::Tableau:
                EXPECT_EQ(column->Outline().GetSprite(), skin->SkinSprite("pile_outline"));
                EXPECT_FALSE(column->Sign().Enabled());
                break;
            default:
                break;
        }
    }
}

TEST_F(PileSigns, TheSignsDrawUnderTheCardsAndOverTheFrame) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    EXPECT_LT(waste.Outline().SortingOrder(), waste.Sign().SortingOrder());
    EXPECT_LT(waste.Sign().SortingOrder(), waste.CardSortingOrder(0));
}

}  // namespace
}  // namespace Harrowdeck::GameView
