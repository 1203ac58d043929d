/*
 * Drives the rules editor with simulated clicks and typing, then compares what a page shows with
 * the controller's rule set, its changed flag and the page's mark. TabScreen opens the editor on
 * one page, and each test makes its own. Within a test the steps edit one rule set and build on
 * each other, so moving a step changes the values expected after it.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/enum_matrix.h"
#include "game/tools/rules_editor/tabs/column_tabs.h"
#include "game/tools/rules_editor/tabs/rule_tabs.h"
#include "game/tools/rules_editor/testing/editor_scene_screen.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {
namespace {

using Core::ColumnType;
using Core::RuleValue;
using Testing::EditorScreen;

// The editor on Klondike with the page of tab `index` shown.
struct TabScreen : EditorScreen {
    // A page already shown gets no click. `tab` has the base type; each test casts it to the page
    // it expects at that index.
    explicit TabScreen(std::size_t index) {
        auto* toggle = TabToggle(index);
        if (!toggle->IsOn()) Click(*toggle);
        tab = window->EditorTabs()->Tabs()[index];
    }
    GameEditorTab* tab = nullptr;
};

// The texts go into one field in order: "-3" loses its sign and stores 3, "abc" holds no number
// and leaves that 3, "2" replaces it. Two decks of four suits then give 2 * 4 * 13 = 104 cards.
TEST(DeckTab, TypedCountsAreTakenAsWholeNumbersAndTheCardCountFollowsEveryEdit) {
    TabScreen screen(1);
    auto* deck = dynamic_cast<DeckSettingsTab*>(screen.tab);
    ASSERT_NE(deck, nullptr);
    auto& rules = *screen.controller->Rules();
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    };
    for (const Case c : {Case{"-3", 3, "3"}, Case{"abc", 3, "3"}, Case{"2", 2, "2"}}) {
        SCOPED_TRACE(c.typed);
        screen.Type(*deck->DecksCountField(), c.typed);
        EXPECT_EQ(rules.DecksCount, c.stored);
        EXPECT_EQ(deck->DecksCountField()->GetText(), c.shown);
    }
    EXPECT_EQ(deck->CardsCountText()->GetText(), "Cards: 104");
    screen.Click(*deck->SuitToggle(2));  // Hearts off
    screen.Click(*deck->SuitToggle(3));  // Diamonds off
    // Suits is a bit mask: 15 less Hearts (4) and Diamonds (8) leaves 3, and the count falls to 2
    // * 2 * 13 = 52.
    EXPECT_EQ(rules.Suits, 3);
    EXPECT_EQ(deck->CardsCountText()->GetText(), "Cards: 52");
    EXPECT_TRUE(deck->IsMarkShown());
    screen.Click(*deck->SuitToggle(0));
    screen.Click(*deck->SuitToggle(1));
    EXPECT_EQ(deck->CardsCountText()->GetText(), "Cards: 0");
    EXPECT_FALSE(deck->IsMarkShown());
    // Each page's mark is the image on its own toggle.
    EXPECT_FALSE(screen.TabToggle(1)->MarkImage->ActiveSelf());
    EXPECT_TRUE(screen.TabToggle(0)->MarkImage->ActiveSelf());
    EXPECT_EQ(screen.TabToggle(1)->MarkImage->GetTransform().Parent(), &screen.TabToggle(1)->GetTransform());
    EXPECT_TRUE(screen.controller->IsChanged());
}

TEST(ColumnsTab, CreateDeleteAndTheMarkOfEnoughFoundationRoom) {
    TabScreen screen(0);
    auto* columns = dynamic_cast<ColumnsTab*>(screen.tab);
    auto& rules = *screen.controller->Rules();
    const auto before = rules.Foundations.size() + rules.Tableaux.size() + rules.Wastes.size();

    // A refusal sets the error but must leave the records and the changed flag as they were. The
    // controller called directly throws for the same type.
    screen.Click(*columns->CreateButtons()[0]);  // None is refused
    EXPECT_EQ(columns->LastError(), "columnType");
    EXPECT_EQ(rules.Foundations.size() + rules.Tableaux.size() + rules.Wastes.size(), before);
    EXPECT_FALSE(screen.controller->IsChanged());
    EXPECT_THROW(screen.controller->CreateColumn(ColumnType::None), std::out_of_range);

    // Klondike's four foundations hold 52: the mark shows; 51 hides it.
    EXPECT_TRUE(columns->IsMarkShown());
    // The views list the foundations first, so index 0 is the first foundation and index 4, used
    // in the next test, the first tableau.
    screen.controller->SetSelected(screen.controller->ColumnViews()[0].get());
    screen.Step();  // the page shown takes pointers from its first frame on
    auto* foundation = dynamic_cast<FoundationDataTab*>(columns->ColumnTabs()[0]);
    ASSERT_TRUE(foundation->GetGameObject().ActiveInHierarchy());
    // Its toggles show the record, and a click writes it.
    auto same = Engine::FindPartObject(*foundation, "SameSuit")->GetComponentInChildren<Engine::UI::Toggle>();
    EXPECT_TRUE(same->IsOn());
    screen.Click(*same);
    EXPECT_FALSE(rules.Foundations[0].IsSameSuit);
    EXPECT_TRUE(screen.controller->IsChanged());
    // One foundation cut to 12 leaves 3 * 13 + 12 = 51 places for 52 cards, so the mark goes out
    // until the 13 is back.
    screen.Type(*foundation->MaxCardsField(), "12", false);
    EXPECT_EQ(rules.Foundations[0].MaxCards, 12);
    EXPECT_FALSE(columns->IsMarkShown());
    // A field that takes every change puts the stored value back when emptied.
    foundation->MaxCardsField()->SetText("");
    EXPECT_EQ(foundation->MaxCardsField()->GetText(), "12");
    foundation->MaxCardsField()->SetText("13");
    EXPECT_TRUE(columns->IsMarkShown());

    // A new waste comes last in its array with the engine's default of 511 cards.
    screen.Click(*columns->CreateButtons()[3]);
    ASSERT_EQ(rules.Wastes.size(), 2u);
    auto* waste = dynamic_cast<WasteDateTab*>(columns->ColumnTabs()[2]);
    ASSERT_TRUE(waste->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(waste->MaxCardsField()->GetText(), "511");
    // The field drops the sign, as the deck count does: typing "-1" stores 1, while a -1 that was
    // loaded stays.
    screen.Type(*waste->PassLimitField(), "-1");
    EXPECT_EQ(rules.Wastes[1].PassLimit, 1);
    EXPECT_EQ(rules.Wastes[0].PassLimit, -1);  // read from the file, not edited

    auto* deleteButton = columns->DeleteSelectedButton();
    screen.Click(*deleteButton);
    EXPECT_EQ(rules.Wastes.size(), 1u);
    EXPECT_EQ(screen.controller->Selected(), nullptr);
    for (auto* tab : columns->ColumnTabs()) EXPECT_FALSE(tab->GetGameObject().ActiveSelf());
    screen.Click(*deleteButton);  // nothing selected: nothing happens
    EXPECT_EQ(rules.Wastes.size(), 1u);
    EXPECT_EQ(screen.controller->ColumnViews().size(), before);
}

// Growing the array can move its records in memory, and removing one shifts the later ones down.
// The views hold addresses, so after both they must be pointed at their records again.
TEST(ColumnsTab, AddingAColumnKeepsTheOtherViewsOnTheirRecords) {
    TabScreen screen(0);
    auto& c = *screen.controller;
    // The first tableau's view, then many more tableaux: the array moves.
    auto* first = c.ColumnViews()[4].get();
    for (int i = 0; i < 20; ++i) ASSERT_NE(c.CreateColumn(ColumnType::Tableau), nullptr);
    EXPECT_EQ(first->ColumnData(), &c.Rules()->Tableaux[0]);
    c.SetSelected(first);
    c.RemoveSelected();
    // The view of the old second tableau now holds the first record.
    EXPECT_EQ(c.ColumnViews()[4]->ColumnData(), &c.Rules()->Tableaux[0]);
    // Klondike's 7, plus 20 added, less the one removed.
    EXPECT_EQ(c.Rules()->Tableaux.size(), 26u);
}

TEST(RuleTabs, MatrixAndStackEditsWriteTheRulesOnlyWhenTheyChange) {
    TabScreen screen(2);
    auto* matrix = dynamic_cast<MatrixTab*>(screen.tab);
    auto& rules = *screen.controller->Rules();
    // The item (Tableau, FreeCell) of the single-card matrix.
    Engine::UI::Toggle* item = nullptr;
    for (const auto& i : matrix->Matrix()->Items())
        if (i.Key == static_cast<int>(ColumnType::Tableau) && i.Value == static_cast<int>(ColumnType::FreeCell))
            item = i.Toggle;
    ASSERT_NE(item, nullptr);
    // Filling the toggles from the rules must not count as an edit.
    EXPECT_FALSE(screen.controller->IsChanged());
    screen.Click(*item);
    // Klondike's Tableau row already holds Foundation and Tableau; the click adds the FreeCell bit
    // and must keep those two.
    EXPECT_EQ(rules.SingleCardMatrix.Get(ColumnType::Tableau),
              static_cast<ColumnType>(static_cast<int>(ColumnType::Foundation) | static_cast<int>(ColumnType::Tableau) |
                                      static_cast<int>(ColumnType::FreeCell)));
    EXPECT_TRUE(screen.controller->IsChanged());

    screen.Click(*screen.TabToggle(4));
    auto* formation = dynamic_cast<StackFormationTab*>(screen.window->EditorTabs()->Tabs()[4]);
    ASSERT_TRUE(formation->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(formation->IsMarkShown());
    auto sameSuit = Engine::FindPartObject(*formation, "SameSuit")->GetComponentInChildren<GuiRuleValue>();
    ASSERT_NE(sameSuit, nullptr);
    // SameSuit starts as No, so this click turns off the only choice that is on.
    screen.Click(*sameSuit->_noToggle);  // No off: none
    EXPECT_EQ(rules.StackFormation.SameSuit, RuleValue::None);
    EXPECT_FALSE(formation->IsMarkShown());
    screen.Click(*sameSuit->_yesToggle);
    EXPECT_EQ(rules.StackFormation.SameSuit, RuleValue::Yes);
    formation->MaxField()->SetText("4");
    EXPECT_EQ(rules.StackFormation.FormationMax, 4);
    // The formation and movement pages share one base class, so an edit of one maximum must not
    // reach the other.
    EXPECT_EQ(rules.StackMovement.MovableMax, 13);
}

}  // namespace
}  // namespace Harrowdeck::Tools
