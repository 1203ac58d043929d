/*
 * Drives the tab control on a simulated screen and judges it by the colours, positions and active
 * flags of its objects. The fixture builds the object tree and fills in the control's links by
 * hand; its Init then sets up n tabs and selects one. Animated changes need Seconds afterwards,
 * which steps the screen until the fades and the plate have come to rest.
 */
#include "sdk/ui/elements/segmented_controls_v2.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// The separator's alpha of 0.8 and the deselected title's 0.5 differ from 1, so a fade that ended
// fully opaque instead of at the theme's alpha would be noticed. The fixture looks keys up with
// at(), which throws on a key not listed here.
const std::map<std::string, Engine::Color> kTheme = {
    {"segmented_controls_separator", {0.5f, 0.5f, 0.5f, 0.8f}},
    {"CalloutText", {1, 1, 1, 1}},
    {"segmented_controls_deselect_text", {0.6f, 0.6f, 0.7f, 0.5f}},
    {"segmented_controls_counter_bg", {1, 0, 0, 1}},
    {"segmented_controls_counter_text", {1, 1, 1, 1}},
};

std::vector<std::string> Titles(int n) {
    std::vector<std::string> titles;
    for (int i = 0; i < n; ++i) titles.push_back("Tab " + std::to_string(i));
    return titles;
}

// A 300 x 40 switch in the middle of the 400 x 300 test screen.
struct SegmentedTest : ::testing::Test, UiFixture {
    // Members are initialised in this order: the canvas from the UiFixture base exists first, then
    // root, then the control that is added to it.
    std::shared_ptr<Engine::GameObject> root = MakeRect("Switch", *canvasObject, {0, 0}, {300, 40});
    std::shared_ptr<SegmentedControlsV2> control = root->AddComponent<SegmentedControlsV2>();
    std::vector<int> clicks;

    SegmentedTest() {
        auto plateParent = MakeRect("Plates", *root, {0, 0}, {300, 40});
        auto plate = MakeRect("Plate", *plateParent, {0, 0}, {0, 40});
        // With both anchors on the left edge and the pivot at x = 0, the plate's anchored x is the
        // distance from the parent's left edge to its own: 200 for the last of three segments.
        RectOf(*plate).SetAnchorMin({0, 0});
        RectOf(*plate).SetAnchorMax({0, 1});
        RectOf(*plate).SetPivot({0, 0.5f});
        plate->AddComponent<Engine::UI::Image>();
        control->_root = root.get();
        control->_selection = &RectOf(*plate);
        control->_separatorParent = &RectOf(*MakeRect("Separators", *root, {0, 0}, {300, 40}));
        control->_itemParent = &RectOf(*MakeRect("Items", *root, {0, 0}, {300, 40}));
        control->_theme = [](const std::string& key) { return kTheme.at(key); };
    }
    // Init alone does not change the index that SelectControl remembers. Selecting the same index
    // right after it brings the two in line, so the next SelectControl in a test is compared with
    // the selection on screen.
    void Init(int n, int selection, bool subscribed = true) {
        control->Init({Titles(n), [this](int i) { clicks.push_back(i); }, selection, subscribed});
        control->SelectControl(selection, false);
    }
    // Which separators show (alpha above zero).
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // Only active separators are listed, so ones put away in the cache do not appear as false
        // entries.
        for (const auto& s : control->Separators()->Active()) shown.push_back(s->GetColor().a > 0);
        return shown;
    }
    SegmentedControlsV2Item& Item(int i) const { return *control->Items()->Active()[static_cast<std::size_t>(i)]; }
    // Half a second is 30 calls of Step, at 60 to the second; a remaining fraction of a step is
    // dropped.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) Step();
    }
};

TEST_F(SegmentedTest, SeparatorsHideNextToTheSelectionAfterEveryMove) {
    // Two segments have one gap between them, yet the separators are off and none is active.
    Init(2, 0);
    EXPECT_FALSE(control->Separators()->IsActive());
    EXPECT_TRUE(Shown().empty());

    Init(3, 1);
    // Segment 1 of three touches separators 0 and 1, so both hide; segment 0 touches only
    // separator 0.
    EXPECT_EQ(Shown(), (std::vector{false, false}));
    control->SelectControl(0, false);
    EXPECT_EQ(Shown(), (std::vector{false, true}));

    // Every move between every pair of segments, plain and animated.
    for (int n : {3, 4, 5})
        for (int from = 0; from < n; ++from)
            for (int to = 0; to < n; ++to)
                for (bool animated : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << n << " segments " << from << " -> " << to << " animated " << animated);
                    // The same control is used for every case, so a fade left over from an earlier
                    // one would show up here. Where from equals to, the repeated selection is
                    // ignored and the picture must still be right.
                    Init(n, from);
                    control->SelectControl(to, animated);
                    Seconds(0.5f);
                    std::vector<bool> expected;
                    // Separator i stands between segments i and i + 1, so it hides when either is
                    // selected. For n = 5 and to = 2 the result is true, false, false, true.
                    for (int i = 0; i < n - 1; ++i) expected.push_back(i != to && i != to - 1);
                    EXPECT_EQ(Shown(), expected);
                    for (const auto& s : control->Separators()->Active()) {
                        if (s->GetColor().a > 0) {
                            // Shown() accepts any alpha above zero, so a fade stuck halfway would
                            // pass it; this asks for the theme's full 0.8.
                            EXPECT_FLOAT_EQ(s->GetColor().a, 0.8f);
                        }
                    }
                }
}

TEST_F(SegmentedTest, SegmentsSplitTheWidthAndTheTitlesShowTheSelection) {
    Init(3, 2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& rt = RectOf(Item(i).GetGameObject());
        // 300 units among three segments give 100 each, starting at 0, 100 and 200.
        EXPECT_FLOAT_EQ(rt.AnchoredPosition().x, 100.0f * i);
        EXPECT_FLOAT_EQ(rt.SizeDelta().x, 100);
        EXPECT_EQ(Item(i)._selectedText->GetText(), "Tab " + std::to_string(i));
        EXPECT_EQ(Item(i)._selectedText->GetGameObject().ActiveSelf(), i == 2);
        EXPECT_EQ(Item(i)._deselectedText->GetGameObject().ActiveSelf(), i != 2);
    }
    EXPECT_FLOAT_EQ(control->_selection->AnchoredPosition().x, 200);
    EXPECT_FLOAT_EQ(control->_selection->SizeDelta().x, 100);

    control->SelectControl(0, true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(control->_selection->AnchoredPosition().x, 0);
    EXPECT_TRUE(Item(0)._selectedText->GetGameObject().ActiveSelf());
    // After the fade the title in use has its theme alpha, 1 when selected and 0.5 when not, and
    // its counterpart is inactive rather than merely transparent.
    EXPECT_FLOAT_EQ(Item(0)._selectedText->GetColor().a, 1);
    EXPECT_FALSE(Item(0)._deselectedText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Item(2)._selectedText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Item(2)._deselectedText->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Item(2)._deselectedText->GetColor().a, 0.5f);
}

TEST_F(SegmentedTest, ReinitialisingCachesSurplusSegmentsAndReusesThemFirst) {
    Init(4, 0);
    std::vector<const SegmentedControlsV2Item*> first;
    // The addresses identify the items later on: cached items are kept alive, so finding the same
    // address again proves reuse.
    for (int i = 0; i < 4; ++i) first.push_back(&Item(i));
    const auto* thirdSeparator = control->Separators()->Active()[2].get();

    Init(2, 0);
    EXPECT_EQ(control->Items()->Active().size(), 2u);
    EXPECT_EQ(control->Items()->CachedCount(), 2u);
    EXPECT_FALSE(first[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(thirdSeparator->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(RectOf(Item(1).GetGameObject()).SizeDelta().x, 150);

    Init(5, 0);
    ASSERT_EQ(control->Items()->Active().size(), 5u);
    // Items 0 and 1 stayed active, and the two cached ones return in their old order as 2 and 3.
    // Only the fifth is new, which leaves the cache empty.
    EXPECT_EQ(&Item(2), first[2]);
    EXPECT_EQ(&Item(3), first[3]);
    EXPECT_EQ(control->Items()->CachedCount(), 0u);
    EXPECT_TRUE(Item(3).GetGameObject().ActiveSelf());
    // Five segments are 60 wide each, so the last starts at 4 * 60 = 240.
    EXPECT_FLOAT_EQ(RectOf(Item(4).GetGameObject()).AnchoredPosition().x, 240);
}

TEST_F(SegmentedTest, TheLastSelectedIndexIsNotSelectedAgainEvenAfterInit) {
    Init(3, 1);
    // This moves the visible selection to 2 while the remembered index stays 1, so the following
    // SelectControl(1) counts as a repeat.
    control->Init({Titles(3), {}, 2, true});
    control->SelectControl(1, false);
    // The control stays on the setup's selection: the repeated index was ignored.
    EXPECT_TRUE(Item(2).IsSelected());
    EXPECT_FALSE(Item(1).IsSelected());
    EXPECT_EQ(control->SelectedIndex(), 1);
}

TEST_F(SegmentedTest, ClicksAreReportedOnlyWhileSubscribedAndDoNotSelect) {
    Init(3, 0, false);
    // The switch covers x from 50 to 350, with borders between segments at 150 and 250. Both click
    // points lie on a border, and the segment to the right of it gets the click: 2 for 250, 1 for
    // 150.
    Click({250, 150});
    EXPECT_TRUE(clicks.empty());
    control->Subscribe();
    Click({250, 150});
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector{2, 1}));
    // Clicks on 2 and 1 were reported, but the selection is still 0; it is up to the callback's
    // owner to call SelectControl.
    EXPECT_TRUE(Item(0).IsSelected());
    control->Unsubscribe();
    Click({150, 150});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(SegmentedTest, BadgesAppearOnDemandAndIndexesOutsideTheSegmentsAreIgnored) {
    control->Init({{{"A", std::nullopt}, {"B", "3"}}, {}, 0, true});
    control->SelectControl(0, false);
    ASSERT_NE(Item(1).Badge(), nullptr);
    EXPECT_EQ(Item(1).Badge()->_text->GetText(), "3");
    EXPECT_EQ(Item(1).Badge()->_background->GetColor(), (Engine::Color{1, 0, 0, 1}));

    // Clearing a badge that was never made does not create one, while clearing an existing badge,
    // as below, keeps the object and deactivates it.
    control->SetControlBadge(0, std::nullopt, true);
    EXPECT_EQ(Item(0).Badge(), nullptr);
    control->SetControlBadge(1, std::nullopt, false);
    EXPECT_FALSE(Item(1).Badge()->GetGameObject().ActiveSelf());
    control->SetControlBadge(0, "12", false);
    ASSERT_NE(Item(0).Badge(), nullptr);
    EXPECT_TRUE(Item(0).Badge()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Item(0).Badge()->_text->GetText(), "12");

    // With two segments, 2 is the first index past the end.
    for (int bad : {-1, 2, 99}) {
        SCOPED_TRACE(bad);
        control->SetControlBadge(bad, "1", false);
        control->SelectControl(bad, true);
        Seconds(0.5f);
        EXPECT_TRUE(Item(0).IsSelected());
        EXPECT_FLOAT_EQ(control->_selection->AnchoredPosition().x, 0);
    }
    // The ignored indexes leave nothing behind that would block a valid selection.
    control->SelectControl(1, false);
    EXPECT_TRUE(Item(1).IsSelected());
}

TEST_F(SegmentedTest, PanelStateShowsAndHidesTheWholeControl) {
    Init(3, 0);
    control->SetPanelState(false);
    EXPECT_FALSE(root->ActiveSelf());
    control->SetPanelState(true);
    EXPECT_TRUE(root->ActiveSelf());
}

}  // namespace
}  // namespace Quillfern::UI
