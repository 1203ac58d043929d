/*
 * Tests a switch that is wired by hand rather than loaded from a scene. The fixture builds a
 * canvas, the templates and the parents, and its Init helper passes segments to the control
 * together with a callback that records clicks. The tests then drive the control directly and read
 * back separator alphas, plate geometry and active flags. A last test checks number formatting
 * alone, without the fixture. Init has to run before a test looks at segments or separators, since
 * it is what builds them.
 */
#include "sdk/ui/elements/segmented_controls.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// A 300-wide switch whose segment and separator templates sit outside it.
struct FirstSwitchTest : ::testing::Test, UiFixture {
    // canvasObject comes from the UiFixture base, which is constructed before these members, so
    // their initialisers can use it.
    std::shared_ptr<Engine::GameObject> root = MakeRect("Switch", *canvasObject, {0, 0}, {300, 40});
    std::shared_ptr<Engine::GameObject> itemTemplate = MakeRect("Segment", *canvasObject, {0, 0}, {100, 40});
    std::shared_ptr<Engine::GameObject> separatorTemplate = MakeRect("Separator", *canvasObject, {0, 0}, {2, 20});
    std::shared_ptr<SegmentedControls> control;
    // Indices reported by the control, in the order of the clicks.
    std::vector<std::int32_t> clicks;

    FirstSwitchTest() {
        // The templates stay inactive, so they are not shown themselves.
        itemTemplate->SetActive(false);
        itemTemplate->AddComponent<Engine::UI::EmptyGraphic>();
        auto item = itemTemplate->AddComponent<SegmentedControlsItem>();
        item->_button = itemTemplate->AddComponent<Engine::UI::Button>().get();
        item->_selectedText =
            MakeTarget<Engine::UI::Text>("On", *itemTemplate, {0, 0}, {90, 30})->GetComponent<Engine::UI::Text>().get();
        item->_deselectedText = MakeTarget<Engine::UI::Text>("Off", *itemTemplate, {0, 0}, {90, 30})
                                    ->GetComponent<Engine::UI::Text>()
                                    .get();
        auto counter = MakeRect("Counter", *itemTemplate, {40, 12}, {16, 16});
        item->_counterObject = counter.get();
        item->_counterText = counter->AddComponent<Engine::UI::Text>().get();
        separatorTemplate->SetActive(false);
        auto separator = separatorTemplate->AddComponent<Engine::UI::Image>();
        // The alpha of 0.8 is the value the selection test expects of a visible separator, against
        // 0 for a hidden one.
        separator->SetColor({0.3f, 0.3f, 0.3f, 0.8f});

        auto items = MakeRect("Items", *root, {0, 0}, {300, 40});
        auto group = items->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        // The left and right padding take 20 of the 300 units, which the expected plate width has
        // to allow for.
        group->padding = {10, 10, 0, 0};
        // The plate starts 50 wide, a width that no expected result shares, so a correct width
        // after Init shows that it was resized.
        auto plate = MakeRect("Plate", *root, {0, 0}, {50, 40});
        control = root->AddComponent<SegmentedControls>();
        control->_root = root.get();
        control->_itemTemplate = item.get();
        control->_separatorTemplate = separator.get();
        control->_parentItems = &RectOf(*items);
        control->_parentSeparators = &RectOf(*MakeRect("Separators", *root, {0, 0}, {300, 40}));
        control->_selectionRT = &RectOf(*plate);
        control->_layoutGroup = group.get();
    }
    void Init(std::vector<std::pair<std::string, std::int32_t>> segments) {
        control->Init({std::move(segments), [this](std::int32_t i) { clicks.push_back(i); }});
    }
    // Separators next to the selection are hidden by alpha and not by deactivation, so the tests
    // read the colour. The index must be below the number of separators.
    float SeparatorAlpha(std::size_t i) const { return control->Separators()[i]->GetColor().a; }
};

TEST_F(FirstSwitchTest, InitRebuildsTheSegmentsAndClearsTheSelection) {
    Init({{"One", 0}});
    EXPECT_TRUE(control->Separators().empty());  // one segment, no separator
    // A second Init on the same control must replace the first segment, not add to it: three
    // segments and two separators, not four and three.
    Init({{"Day", 2}, {"Week", 0}, {"Month", 5}});
    // ASSERT stops the test here on a wrong size, because the lines below index the segments
    // directly.
    ASSERT_EQ(control->Controls().size(), 3u);
    EXPECT_EQ(control->Separators().size(), 2u);
    EXPECT_EQ(control->SelectedIndex(), -1);
    // 300 wide less 20 of padding leaves 280, so a third is about 93.33.
    EXPECT_FLOAT_EQ(control->_selectionRT->GetRect().width, (300 - 20) / 3.0f);
    // Counters: zero hides the counter.
    EXPECT_TRUE(control->Controls()[0]->_counterObject->ActiveSelf());
    EXPECT_EQ(control->Controls()[0]->_counterText->GetText(), "2");
    EXPECT_FALSE(control->Controls()[1]->_counterObject->ActiveSelf());
    // A count set to zero after Init must hide a counter that was visible before.
    control->SetControlsItemCount(0, 0, true);
    EXPECT_FALSE(control->Controls()[0]->_counterObject->ActiveSelf());
    control->SetControlsItemCount(7, 3, false);  // outside: ignored

    // Raises the button's event directly, so no pointer input has to be simulated.
    control->Controls()[2]->_button->onClick.Raise();
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(control->SelectedIndex(), -1);  // a click only reports
}

TEST_F(FirstSwitchTest, SelectionHidesOnlyTheSeparatorsNextToTheSelectedSegment) {
    Init({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}});
    // alphas holds one value per separator: three for the four segments, where separator i lies
    // between segments i and i + 1.
    struct Case {
        std::int32_t select;
        std::vector<float> alphas;
    };
    // The order matters, as each case starts from the state the one before left. 0 to 3 and 3 to 1
    // are jumps; 1 to 2 moves to a neighbour, where separator 1 touches both segments and must
    // stay hidden while 0 returns and 2 disappears.
    const Case cases[] = {{0, {0, 0.8f, 0.8f}}, {3, {0.8f, 0.8f, 0}}, {1, {0, 0, 0.8f}}, {2, {0.8f, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        control->SelectControl(c.select, false);
        for (std::size_t i = 0; i < c.alphas.size(); ++i) EXPECT_FLOAT_EQ(SeparatorAlpha(i), c.alphas[i]) << i;
        // Checks all four segments, so a previous selection that was not cleared also fails.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(control->Controls()[i]->IsSelected(), static_cast<std::int32_t>(i) == c.select);
        EXPECT_FLOAT_EQ(
            control->_selectionRT->LocalPosition().x,
            control->Controls()[static_cast<std::size_t>(c.select)]->GetGameObject().GetTransform().LocalPosition().x);
    }

    // Animated: the plate and the separators arrive within the duration.
    control->SelectControl(0, true);
    // The move starts from segment 2, with alphas 0.8, 0, 0. Separator 0 therefore has to fade out
    // and separator 1 has to fade in.
    pump.StepFor(0.35f);
    EXPECT_FLOAT_EQ(SeparatorAlpha(0), 0);
    EXPECT_FLOAT_EQ(SeparatorAlpha(1), 0.8f);
    EXPECT_NEAR(control->_selectionRT->LocalPosition().x,
                control->Controls()[0]->GetGameObject().GetTransform().LocalPosition().x, 1e-3);
    // The deselected title must be inactive once the fade has ended, not just transparent.
    EXPECT_TRUE(control->Controls()[0]->_selectedText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(control->Controls()[0]->_deselectedText->GetGameObject().ActiveSelf());

    // Hiding the first segment hides separator 0 as well; the panel state hides everything.
    control->SetControlsItemState(0, false);
    EXPECT_FALSE(control->Controls()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(control->Separators()[0]->GetGameObject().ActiveSelf());
    // Index 9 is outside the four segments. The call just has to return without harm.
    control->SetControlsItemState(9, false);
    control->SetControlsPanelState(false);
    EXPECT_FALSE(root->ActiveSelf());
}

// The counter follows the language: Arabic texts are shaped, with Eastern
// Arabic digits only when the language files ask for them.
TEST(SegmentedControlsItemValue, CounterDigitsFollowTheLanguage) {
    struct Case {
        const char* language;
        std::int32_t count;
        const char* text;
    };
    // Escapes U+0660 to U+0669 are the Eastern Arabic digits, so 12 becomes U+0661 U+0662. A count
    // of zero still gives a text here; hiding the counter is a separate step.
    const Case cases[] = {
        {"en", 12, "12"},
        {"ar", 12, "12"},
        {"ar-hindu", 12, "\u0661\u0662"},
        {"ar-hindu", 0, "\u0660"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Held in a local so that it goes out of scope before the next case makes its own
        // language.
        auto language = Testing::MakeLanguage(c.language);
        EXPECT_EQ(SegmentedControlsItem::GetValue(c.count), c.text);
    }
}

}  // namespace
}  // namespace Quillfern::UI
