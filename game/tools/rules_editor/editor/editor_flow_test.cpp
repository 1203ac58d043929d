/*
 * Walks one rule set through the whole editor: a tableau is added and edited in the tabs, saved,
 * reopened from disk and played in the test scene. The steps build on one another, so the order
 * matters: the card states typed last are the ones saved, and the saved file is what is reopened
 * and then dealt. Input goes mostly through clicks and typing, with results read from the
 * controller's rules.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"
#include "game/tools/rules_editor/tabs/column_tabs.h"
#include "game/tools/rules_editor/test_scene/rules_scenes.h"
#include "game/tools/rules_editor/testing/editor_scene_screen.h"
#include "game/tools/rules_editor/testing/editor_screen.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Tools {
namespace {

using Testing::EditorScreen;

TEST(EditorFlow, AColumnAddedThroughTheTabsIsSavedReopenedAndDealtInTheTestScene) {
    EditorScreen screen;
    ASSERT_NE(screen.controller, nullptr);
    ASSERT_NE(screen.window, nullptr);
    ASSERT_NE(screen.controller->Rules(), nullptr);
    EXPECT_EQ(screen.controller->Rules()->Tableaux.size(), 7u);
    EXPECT_FALSE(screen.controller->IsChanged());

    // The columns tab is shown first; its Tableau button adds an eighth tableau.
    auto* columns = dynamic_cast<ColumnsTab*>(screen.Tab("ColumnsTab"));
    // The cast gives null for a tab of another type, so the test stops here before using it.
    ASSERT_NE(columns, nullptr);
    ASSERT_TRUE(columns->GetGameObject().ActiveInHierarchy());
    screen.Click(*columns->CreateButtons()[2]);
    ASSERT_EQ(screen.controller->Rules()->Tableaux.size(), 8u);
    EXPECT_TRUE(screen.controller->IsChanged());
    auto* tableau = dynamic_cast<TableauDataTab*>(columns->ColumnTabs()[1]);
    ASSERT_TRUE(tableau->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(tableau->MaxCardsField()->GetText(), "511");

    // Card states: letters are dropped as they are typed.
    screen.Type(*tableau->CardStatesField(), "0x01a1");
    EXPECT_EQ(tableau->CardStatesField()->GetText(), "0011");
    EXPECT_EQ(screen.controller->Rules()->Tableaux.back().CardStates, (std::vector<std::uint8_t>{0, 0, 1, 1}));
    EXPECT_EQ(screen.window->StatusText()->GetText(), "*");

    // A loaded entry other than 0 or 1 is shown as it is and becomes 1 once edited.
    screen.controller->Rules()->Tableaux.back().CardStates = {2};
    // The rules were changed directly and not through the tab, so the column is deselected and
    // selected again before the field is read.
    screen.controller->SetSelected(nullptr);
    screen.controller->SetSelected(screen.controller->ColumnViews().back().get());
    screen.Step();
    EXPECT_EQ(tableau->CardStatesField()->GetText(), "2");
    screen.Type(*tableau->CardStatesField(), "");  // focused and left as it is
    EXPECT_EQ(screen.controller->Rules()->Tableaux.back().CardStates, (std::vector<std::uint8_t>{1}));
    // Puts the four entries back before saving; the single entry from the check above must not
    // reach the file.
    screen.Type(*tableau->CardStatesField(), "0011");

    screen.Click(*screen.Part<Engine::UI::Button>(*screen.window, "SaveButton"));
    EXPECT_FALSE(screen.controller->IsChanged());
    ASSERT_TRUE(std::filesystem::exists(screen.folder.path / "klondike.json"));

    // Reopened from the file (which now wins over the built-in rule set).
    ASSERT_TRUE(screen.controller->OpenRules("klondike").Ok());
    ASSERT_EQ(screen.controller->Rules()->Tableaux.size(), 8u);
    // Four foundations, the eight tableaux with the new one, and the stock.
    EXPECT_EQ(screen.controller->ColumnViews().size(), 4u + 8u + 1u);

    // Save and play: the test scene deals under the edited rules.
    Tools::Test::ReloadFlag() = false;
    screen.Click(*screen.Part<Engine::UI::Button>(*screen.window, "SaveAndPlayButton"));
    screen.Step(2);
    EXPECT_EQ(Tools::Test::GameType(), "klondike");
    const auto tests = Engine::FindObjectsOfType<Tools::Test>();
    ASSERT_EQ(tests.size(), 1u);
    auto* test = tests.front().get();
    ASSERT_NE(test->Game(), nullptr);
    const auto& piles = test->Game()->Tableaux();
    ASSERT_EQ(piles.size(), 8u);
    // The new tableau is the last pile, and its four cards match the four card states typed before
    // saving.
    EXPECT_EQ(piles.back()->CardsCount(), 4);
    // The count is taken before the move, so the check asks only for growth and does not depend on
    // what the deal itself recorded.
    const auto moved = test->Game()->Moves.size();
    auto move = test->FindMove();
    ASSERT_TRUE(move);
    test->PlayMove(*move);
    EXPECT_GT(test->Game()->Moves.size(), moved);
    Tools::Test::ReloadFlag() = true;
}

}  // namespace
}  // namespace Harrowdeck::Tools
