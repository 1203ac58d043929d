/*
 * Drives both matrices through real toggles, the column type one with masks and the plain one with
 * single values. Each test builds its widget under an inactive root, fills in the template fields
 * and then activates the root, so that the grid is built from them. The checks rely on the
 * row-by-row order of the items and on the handlers running inside SetIsOn.
 */
#include "game/tools/rules_editor/enum_matrix.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {
namespace {

using Core::ColumnType;

TEST(GuiColumnTypeMatrix, LoadingAMatrixShowsItsRowsAndEditsComeBackAsMasks) {
    Engine::FramePump pump;
    auto root = Engine::UI::RectTransform::Create("Matrix");
    // Inactive until the templates are set: the grid is built only once, so an Awake before that
    // would leave it without toggles for good.
    root->SetActive(false);
    auto grid = Engine::UI::RectTransform::Create("Grid", &root->GetTransform());
    auto header = Engine::UI::RectTransform::Create("Header", &root->GetTransform());
    auto side = Engine::UI::RectTransform::Create("Side", &root->GetTransform());
    auto toggle = Engine::UI::RectTransform::Create("Toggle", &grid->GetTransform());
    auto widget = root->AddComponent<GuiColumnTypeMatrix>();
    widget->_horizontalLabel = header->AddComponent<Engine::UI::Text>().get();
    widget->_verticalLabel = side->AddComponent<Engine::UI::Text>().get();
    widget->_toggleItem = toggle->AddComponent<Engine::UI::Toggle>().get();
    root->SetActive(true);
    // Five values, None included, give 5 * 5 items. The template serves as the first toggle, so
    // the grid object has 25 children and not 26.
    ASSERT_EQ(widget->Items().size(), 25u);
    EXPECT_EQ(grid->GetTransform().ChildCount(), 25u);
    EXPECT_EQ(widget->_horizontalLabel->GetText(), "None");

    std::vector<std::tuple<ColumnType, int>> changed;
    widget->MatrixChanged.Add(
        [&changed](GuiColumnTypeMatrix*, ColumnType key, ColumnType mask) { changed.emplace_back(key, int(mask)); });
    Core::PlaceRuleMatrix matrix;
    // 3 is 1 | 2, the bits of Foundation and Tableau.
    matrix.Set(ColumnType::Tableau, static_cast<ColumnType>(3));
    widget->SetMatrix(matrix);
    std::vector<std::tuple<int, int>> on;
    for (const auto& item : widget->Items())
        if (item.Toggle->IsOn()) on.emplace_back(item.Key, item.Value);
    EXPECT_EQ(on, (std::vector<std::tuple<int, int>>{{2, 1}, {2, 2}}));  // Tableau: Foundation, Tableau
    // One report for each of the two toggles switched on, both with the full mask because it is
    // stored first. The other rows already hold 0, so Set returns early and they report nothing.
    EXPECT_EQ(changed, (std::vector<std::tuple<ColumnType, int>>{{ColumnType::Tableau, 3}, {ColumnType::Tableau, 3}}));

    // A click on the Waste row's FreeCell item adds FreeCell to that row.
    for (const auto& item : widget->Items())
        if (item.Key == 4 && item.Value == 8) item.Toggle->SetIsOn(true);  // Waste row, FreeCell
    EXPECT_EQ(widget->Get(ColumnType::Waste), ColumnType::FreeCell);
    const auto back = widget->GetMatrix();
    EXPECT_EQ(back.Get(ColumnType::Tableau), static_cast<ColumnType>(3));
    EXPECT_EQ(back.Get(ColumnType::Waste), ColumnType::FreeCell);
    // 3 is a valid mask but not a key: the keys are the single values 0, 1, 2, 4 and 8.
    EXPECT_THROW((void)widget->Get(static_cast<ColumnType>(3)), std::out_of_range);
}

// The widget works on plain integers; this type only names the value read back below.
enum class Side : std::int32_t { Left = 0, Right = 1, Both = 2 };

TEST(GuiEnumMatrix, EachKeyHoldsOneValueAndAClickChoosesItQuietly) {
    Engine::FramePump pump;
    auto root = Engine::UI::RectTransform::Create("Matrix");
    root->SetActive(false);
    auto toggle = Engine::UI::RectTransform::Create("Toggle", &root->GetTransform());
    auto widget = root->AddComponent<GuiEnumMatrix>();
    widget->_toggleItem = toggle->AddComponent<Engine::UI::Toggle>().get();
    widget->_values = {0, 1, 2};
    root->SetActive(true);
    // No header labels are set here, and the 3 * 3 toggles are built without them.
    ASSERT_EQ(widget->Items().size(), 9u);
    EXPECT_EQ(widget->Get(1), 0);  // every key starts at the zero value
    widget->Set(1, 2);
    for (const auto& item : widget->Items()) {
        if (item.Key == 1) {
            EXPECT_EQ(item.Toggle->IsOn(), item.Value == 2);
        }
    }
    // A click stores the value without redrawing the row: the old item stays on.
    widget->Items()[1 * 3 + 1].Toggle->SetIsOn(true);
    // Row 1 starts at index 1 * 3 = 3, so the item clicked was number 4, key 1 with value 1, and
    // number 5 is the one Set had switched on.
    EXPECT_EQ(static_cast<Side>(widget->Get(1)), Side::Right);
    EXPECT_TRUE(widget->Items()[1 * 3 + 2].Toggle->IsOn());
    EXPECT_THROW((void)widget->Get(5), std::out_of_range);
}

}  // namespace
}  // namespace Harrowdeck::Tools
