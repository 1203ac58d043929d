// The reward panel on a test screen: the window of shown entries and their
// reuse, scroll positions, the reveal's start animation and its stop,
// animated data changes (cross-fade and the entry transition), taps, the
// ring, orientation changes, and screenshots.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/assets/screen_template.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item_transition.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_reward_panel_registry.h"
#include "sdk/events/types/preparation/ui/reward_panel/testing/levels_panel_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

using S = EventPreparationLevelState;
using Engine::UI::Image;
using Engine::UI::Testing::UiFixture;
using Testing::LevelsPanelScreen;

// Averages corners 0 and 2, which lie diagonally opposite each other. The result is therefore the
// middle of the rectangle wherever its pivot sits, which matters here because the entries are
// pivoted at their left edge.
Engine::Vector2 CentreOf(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Reads the part's own active flag, not that of its parents. A name that is not found counts as
// not shown, so an expectation of false also holds when the entry has no such part.
bool Shown(const EventPreparationLevelItem& item, const char* name) {
    auto* part = Engine::FindDescendant(item.GetTransform(), name);
    return part && part->GetGameObject().ActiveSelf();
}

// Gives the colour's alpha whether or not the part is active, which lets a test check the value a
// hidden image is left with. The named part must exist and carry an Image, as the pointer is used
// without a check.
float AlphaOf(const EventPreparationLevelItem& item, const char* name) {
    return Engine::FindPart<Image>(item, name)->GetColor().a;
}

// A value between 0.975 and 1 is drawn as 0.975, while exactly 1 closes the ring. The fixed dot
// sits at origin x 90 + 180 degrees, and the moving dot goes on from there by 360 x the shown
// fill, down when clockwise and up when not. For origin 0 and 0.99 that is 180 - 0.975 x 360 =
// -171; for origin 2, anticlockwise at 0.25, it is 360 + 90 = 450.
TEST(RadialProgressBarTest, AnAlmostFullRingKeepsAGapAndTheDotFollowsTheFill) {
    struct Case {
        int origin;
        bool clockwise;
        float value, shown, dotAngle;
    };
    const Case cases[] = {
        {0, true, 0.5f, 0.5f, 180 - 180},     {0, true, 0.99f, 0.975f, 180 - 351}, {0, true, 1, 1, 180 - 360},
        {0, true, 0.975f, 0.975f, 180 - 351}, {2, false, 0.25f, 0.25f, 360 + 90},  {1, true, 0, 0, 270},
    };
    // Each case builds its own canvas and ring, so no fill or angle carries over from the case
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "origin " << c.origin << " value " << c.value);
        UiFixture ui;
        auto ring = UiFixture::MakeRect("Ring", *ui.canvasObject, {0, 0}, {80, 80});
        auto bar = UiFixture::MakeTarget<Image>("LoadingBar", *ring, {0, 0}, {80, 80})->GetComponent<Image>();
        bar->SetType(Image::Type::Filled);
        bar->fillOrigin = c.origin;
        bar->fillClockwise = c.clockwise;
        auto dotStatic = UiFixture::MakeRect("DotStatic", *ring, {0, 0}, {0, 0});
        auto dotDynamic = UiFixture::MakeRect("DotDynamic", *ring, {0, 0}, {0, 0});
        auto progress = ring->AddComponent<RadialProgressBar>();
        // Setup is given no parts, so the bar and both dots must already be children of the ring
        // under these names when it runs.
        progress->Setup();
        progress->SetProgress(c.value);
        EXPECT_NEAR(bar->FillAmount(), c.shown, 1e-5f);
        // Progress() reports the capped fill, not the value passed in: 0.99 reads back as 0.975.
        EXPECT_NEAR(progress->Progress(), c.shown, 1e-5f);
        EXPECT_NEAR(dotStatic->GetTransform().LocalEulerAngles().z, c.origin * 90 + 180, 1e-3f);
        EXPECT_NEAR(dotDynamic->GetTransform().LocalEulerAngles().z, c.dotAngle, 1e-2f);
    }
}

// Walks the whole row one entry at a time and checks everything an entry takes from its index:
// position, text, ring and place. An object that kept something from the index it showed earlier
// would fail here.
TEST(EventPreparationLevelsPanelTest, ScrollingReusesAFewEntriesThatEachShowTheirIndexsData) {
    LevelsPanelScreen screen(375, 667);
    auto data = LevelsPanelScreen::Data(20, 0);
    for (int i = 0; i < 20; ++i) {
        data[static_cast<std::size_t>(i)].Text = "#" + std::to_string(i);
        // Every index gets a ring value of its own, 0.025 apart and at most 19 / 40 = 0.475.
        // Neighbours can't be mistaken for each other, and the cap near a full ring never comes
        // into play.
        data[static_cast<std::size_t>(i)].Progress = static_cast<float>(i) / 40;
    }
    screen.panel->Configure(7, data, true, nullptr, true);
    screen.Step();
    // 375 wide, entries of 100: offset 137.5, entries 0..2 at the start.
    EXPECT_EQ(screen.panel->CurrentLeftIndex(), 0);
    // Entries 0, 1 and 2 start at 137.5, 237.5 and 337.5, inside the 375 wide viewport. Entry 3
    // would start at 437.5 and is not made.
    EXPECT_EQ(screen.panel->CurrentRightIndex(), 2);
    EXPECT_NEAR(screen.RectOf(*screen.content).SizeDelta().x, 2 * 137.5f + 100 * 20, 1e-3f);
    // The size delta is -375, taken off the content's 2275 when the strip is stretched across it.
    // That leaves 1900, or 19 entry widths: the distance from the centre of the first entry to the
    // centre of the last.
    EXPECT_NEAR(screen.RectOf(*screen.strip).SizeDelta().x, -2 * 137.5f - 100, 1e-3f);
    for (int target = 0; target < 20; ++target) {
        // Centring entry t scrolls the content by 100 x t, so the viewport touches entries t - 2
        // to t + 2 where those exist. For t = 2, entry 0 covers -62.5 to 37.5 and is still partly
        // in view.
        screen.panel->ForceScrollToIndex(target);
        screen.Step();
        for (int i = screen.panel->CurrentLeftIndex(); i <= screen.panel->CurrentRightIndex(); ++i) {
            auto* item = screen.panel->GetItem(i);
            ASSERT_NE(item, nullptr) << i;
            EXPECT_EQ(item->Position, i);
            EXPECT_EQ(item->Number()->GetText(), "#" + std::to_string(i));
            // A reused object shows its new index's ring, not its old one.
            EXPECT_NEAR(item->ProgressBar()->Progress(), static_cast<float>(i) / 40, 1e-5f);
            // Placed by index in the content.
            EXPECT_NEAR(item->Rect().AnchoredPosition().x, 137.5f + 100 * i, 1e-3f);
        }
        // The centred entry sits in the middle of the viewport.
        EXPECT_NEAR(CentreOf(screen.panel->GetItem(target)->Rect()).x, 375 / 2.0f, 0.5f) << target;
    }
    // Five is the widest window of the walk. Staying within it over 20 indexes shows that objects
    // which scroll out are used again and not made anew.
    EXPECT_LE(screen.panel->CreatedItemsCount(), 5u);
}

// Covers the usual positions as well as the two cases with nothing to scroll: one entry, and no
// data at all.
TEST(EventPreparationLevelsPanelTest, ScrollPositionsCentreEntriesAndASingleEntryStaysAtTheStart) {
    {
        LevelsPanelScreen screen(375, 667);
        screen.panel->Configure(7, LevelsPanelScreen::Data(20, 0), false, nullptr, true);
        EXPECT_NEAR(screen.panel->GetNormalizedPosForIndex(19).x, 1, 1e-5f);
        // Centring entry 5 scrolls 500 of the 1900 that the content is wider than the viewport,
        // hence 5 / 19. Entry 19 needs all 1900, which gives 1.
        EXPECT_NEAR(screen.panel->GetNormalizedPosForIndex(5).x, 5 / 19.0f, 1e-5f);
        // The row already rests on entry 0 after the reset, so there is no way to go; entry 1 is a
        // real move.
        EXPECT_FALSE(screen.panel->CanAnimateScrollToIndex(0));
        EXPECT_TRUE(screen.panel->CanAnimateScrollToIndex(1));
    }
    LevelsPanelScreen single(375, 667);
    single.panel->Configure(7, LevelsPanelScreen::Data(1, 0), false, nullptr, true);
    single.Step();
    // With one entry the content is 2 x 137.5 + 100 = 375, exactly as wide as the viewport. There
    // is no range to divide by, so the position has to be 0 and not a quotient.
    EXPECT_EQ(single.panel->GetNormalizedPosForIndex(0).x, 0);
    EXPECT_FALSE(single.panel->CanAnimateScrollToIndex(0));
    // The request must be harmless when there is no range: after more than its full duration the
    // content has not moved.
    single.panel->RunScrollToAnimation(0, 0.5f);
    single.Run(0.6f);
    EXPECT_NEAR(single.RectOf(*single.content).AnchoredPosition().x, 0, 1e-3f);

    // No data: no entries, no window.
    single.panel->Configure(7, {}, false, nullptr, true);
    // Both an empty list and a panel with nothing shown are told by the index -1, and asking for
    // an entry then gives null.
    EXPECT_EQ(single.panel->CurrentLeftIndex(), -1);
    EXPECT_EQ(single.panel->GetItem(0), nullptr);
}

// Follows one run through its stages by time: the scroll until 0.6 s, then the ring, then the gift
// box and the callback. It then checks the two shorter ways through, for an entry already centred
// and for one that is not shown.
TEST(EventPreparationLevelsPanelTest, TheStartAnimationScrollsFillsTheRingAndPopsTheGift) {
    LevelsPanelScreen screen(375, 667);
    // Six entries with entry 2 current and 3 of its 5 steps won, so its ring has to end at 0.6.
    // Entry 2 is in the first window, 0 to 2, which the animation needs in order to find it.
    screen.panel->Configure(7, LevelsPanelScreen::Data(6, 2, 3), false, nullptr, true);
    screen.Step();
    auto* item = screen.panel->GetItem(2);
    ASSERT_NE(item, nullptr);
    // Shrinks the gift boxes to nothing first, so that the size of 1 checked at the end can only
    // come from the pop.
    screen.panel->SetGiftScale({0, 0, 0});
    item->ProgressBar()->SetProgress(0.2f);  // what the entry showed before
    bool done = false;
    screen.panel->RunStartAnimation(2, [&] { done = true; });
    screen.Run(0.3f);
    // Halfway through the scroll the scroll view is off, so a drag can't work against the tween.
    EXPECT_FALSE(screen.scroll->Enabled());
    screen.Run(0.4f);  // the scroll has ended, the ring fills
    // Entry 2 needs 200 of the 500 units of range (content 875, viewport 375), which is 0.4.
    EXPECT_NEAR(screen.scroll->NormalizedPosition().x, 2 / 5.0f, 1e-3f);
    // At 0.7 s the ring is on its way from 0.2 to 0.6. The bounds rule out both a ring that has
    // not started and one that jumped to its end.
    EXPECT_GT(item->ProgressBar()->Progress(), 0.2f);
    EXPECT_LT(item->ProgressBar()->Progress(), 0.55f);
    screen.Run(0.8f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(item->ProgressBar()->Progress(), 0.6f, 1e-4f);
    EXPECT_NEAR(item->GiftBox()->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(screen.scroll->Enabled());

    // Already centred: no scroll, straight to the ring and the gift.
    screen.panel->SetGiftScale({0, 0, 0});
    done = false;
    screen.panel->RunStartAnimation(2, [&] { done = true; });
    // Without the 0.6 s of scrolling, 0.75 s is enough for the ring and the gift box together.
    screen.Run(0.75f);
    EXPECT_TRUE(done);

    // Not shown: done at once.
    done = false;
    screen.panel->RunStartAnimation(5, [&] { done = true; });
    // No frame is run between the request and this check, so the callback must have been called
    // inside RunStartAnimation itself. With entry 2 centred the window is 0 to 4, which leaves
    // entry 5 out.
    EXPECT_TRUE(done);
}

// Stops the run at 0.2 s, in the middle of the scroll. Stopping completes the animation instead of
// dropping it: the callback is still called, and a caller waiting for it is not left hanging.
TEST(EventPreparationLevelsPanelTest, StoppingTheStartAnimationLeavesGiftsWholeAndTheScrollUsable) {
    LevelsPanelScreen screen(375, 667);
    screen.panel->Configure(7, LevelsPanelScreen::Data(6, 1), false, nullptr, true);
    screen.Step();
    screen.panel->SetGiftScale({0.2f, 0.2f, 0.2f});
    bool done = false;
    screen.panel->RunStartAnimation(1, [&] { done = true; });
    screen.Run(0.2f);
    screen.panel->StopAnimations();
    EXPECT_TRUE(done);
    EXPECT_TRUE(screen.scroll->Enabled());
    // Checks every shown entry and not just the animated one, because SetGiftScale had shrunk them
    // all.
    for (int i = screen.panel->CurrentLeftIndex(); i <= screen.panel->CurrentRightIndex(); ++i)
        EXPECT_NEAR(screen.panel->GetItem(i)->GiftBox()->GetTransform().LocalScale().x, 1, 1e-5f) << i;
}

// Sends three sets of data through the same entry objects: the first without animation, the second
// with a change of text and progress only, the third with a change of state. Only the third may
// start an animation.
TEST(EventPreparationLevelsPanelTest, NewDataCrossFadesChangedStatesOnlyAndTapsReachTheCallback) {
    LevelsPanelScreen screen(375, 667);
    std::vector<int> tapped;
    screen.panel->Configure(
        7, LevelsPanelScreen::Data(6, 0, 1), true, [&](EventPreparationLevelItem& i) { tapped.push_back(i.Position); },
        true);
    screen.Step();
    auto* first = screen.panel->GetItem(0);
    auto* second = screen.panel->GetItem(1);
    EXPECT_TRUE(Shown(*first, "Mark"));
    EXPECT_FALSE(Shown(*first, "Lock"));
    EXPECT_TRUE(Shown(*second, "Lock"));

    // Same states, more progress: text and ring only.
    screen.panel->UpdateLevelsDataWithAnimation(LevelsPanelScreen::Data(6, 0, 4));
    EXPECT_EQ(first->Number()->GetText(), "4/5");
    // The ring takes 4 / 5 at once; no time is run between the update and the check.
    EXPECT_NEAR(first->ProgressBar()->Progress(), 0.8f, 1e-5f);
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_FALSE(second->IsAnimating());

    // Reward 0 done, reward 1 current: both cross-fade.
    screen.panel->UpdateLevelsDataWithAnimation(LevelsPanelScreen::Data(6, 1, 0));
    EXPECT_TRUE(first->IsAnimating());
    EXPECT_TRUE(Shown(*first, "Done"));
    // The new state's image is already active when the fade starts, but still transparent.
    EXPECT_NEAR(AlphaOf(*first, "Done"), 0, 0.05f);
    screen.Run(0.22f);
    // At 0.22 s the old image must be hidden or almost transparent, while the new one is still
    // partway in. Either way of being gone is accepted.
    EXPECT_FALSE(Shown(*first, "Mark") && AlphaOf(*first, "Mark") > 0.05f);
    EXPECT_GT(AlphaOf(*first, "Done"), 0.3f);
    EXPECT_LT(AlphaOf(*first, "Done"), 0.95f);
    screen.Run(0.25f);
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_TRUE(Shown(*first, "Done"));
    // The end value is compared closely, so the fade has to finish on full alpha and not just near
    // it.
    EXPECT_FLOAT_EQ(AlphaOf(*first, "Done"), 1);
    EXPECT_FALSE(Shown(*first, "Mark"));
    EXPECT_TRUE(Shown(*second, "Mark"));
    EXPECT_FALSE(Shown(*second, "Lock"));
    EXPECT_FALSE(Shown(*second, "SmallBackground"));

    // Entry 1 covers 237.5 to 337.5, so its centre at 287.5 lies well inside the viewport and can
    // be clicked.
    screen.Click(CentreOf(second->Rect()));
    EXPECT_EQ(tapped, std::vector<int>{1});
    screen.panel->SetItemsInteractable(false);
    screen.Click(CentreOf(second->Rect()));
    // The list still holds the single earlier tap, so the second click did not reach the callback.
    EXPECT_EQ(tapped, std::vector<int>{1});
}

// Takes one entry through two changes that have their own transitions, Locked to CurrentEmpty and
// CurrentEmpty to Current, then asks for a pair that has none.
TEST(EventPreparationLevelItemTransitionTest, OpensALockedEntryThenPopsTheCurrentOneIn) {
    LevelsPanelScreen screen(375, 667);
    // The transition and the extra image go onto the template before Configure, since the entries
    // are copies made from it on demand. Anything added later would be missing from entries that
    // already exist.
    screen.entry->AddComponent<EventPreparationLevelItemTransition>();
    LevelsPanelScreen::Colored("LockedGiftBox", *screen.entry, {0, 4}, {36, 36}, {0.6f, 0.6f, 0.6f, 1});
    auto data = LevelsPanelScreen::Data(3, 0);
    data[1].State = S::Locked;
    screen.panel->Configure(7, data, true, nullptr, true);
    screen.Step();
    auto* item = screen.panel->GetItem(1);
    auto* big = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(item->GetTransform(), "BigBackground"));
    auto* gift = item->GiftBox();

    data[1].State = S::CurrentEmpty;
    screen.panel->UpdateLevelsDataWithAnimation(data);
    EXPECT_TRUE(item->IsAnimating());
    EXPECT_NEAR(big->SizeDelta().x, 64, 1e-3f);  // grows out of the small one
    EXPECT_FALSE(Shown(*item, "SmallBackground"));
    screen.Run(0.45f);
    EXPECT_FALSE(item->IsAnimating());
    EXPECT_NEAR(big->SizeDelta().x, 88, 1e-3f);
    // The locked box ends hidden but with its alpha back at 1, so the same object can show it
    // again for another index.
    EXPECT_FALSE(Shown(*item, "LockedGiftBox"));
    EXPECT_FLOAT_EQ(AlphaOf(*item, "LockedGiftBox"), 1);

    data[1].State = S::Current;
    data[1].Text = "0/5";
    screen.panel->UpdateLevelsDataWithAnimation(data);
    EXPECT_TRUE(item->IsAnimating());
    // The pop starts from nothing in the very call that brings the data, before any frame is
    // drawn, so the gift box is never seen at full size first.
    EXPECT_NEAR(gift->GetTransform().LocalScale().x, 0, 1e-5f);
    EXPECT_TRUE(Shown(*item, "Mark"));  // drawn in its new state first
    screen.Run(0.5f);
    EXPECT_FALSE(item->IsAnimating());
    EXPECT_EQ(gift->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(Engine::FindPart<Engine::UI::CanvasGroup>(*item, "Progress")->alpha, 1);

    // Any other change has no transition of its own: the cross-fade runs.
    auto transition = item->GetGameObject().GetComponent<EventPreparationLevelItemTransition>();
    // An inactive tween is how GetSequence says that it has nothing for this pair of states.
    EXPECT_FALSE(transition->GetSequence(S::Current, S::Completed, nullptr, nullptr).IsActive());
}

// Widens the panel from 375 to 775 while it is shown. The places and the window both depend on the
// viewport width, so entries that already exist have to move and further ones have to be made.
TEST(EventPreparationLevelsPanelTest, AnOrientationChangeRePlacesTheEntriesForTheNewWidth) {
    LevelsPanelScreen screen(375, 667);
    screen.panel->Configure(7, LevelsPanelScreen::Data(10, 0), false, nullptr, true);
    screen.Step();
    screen.RectOf(*screen.panelObject).SetSizeDelta({775, 150});
    screen.panel->OnOrientationChanged();
    screen.Step();
    // Offset (775 - 100) / 2: entries 0..4 from 337.5 on.
    EXPECT_EQ(screen.panel->CurrentRightIndex(), 4);
    EXPECT_NEAR(screen.panel->GetItem(0)->Rect().AnchoredPosition().x, 337.5f, 1e-3f);
    // Entry 4 starts at 737.5, just inside 775; entry 5 would start at 837.5, which makes 4 the
    // last index.
    EXPECT_NEAR(screen.panel->GetItem(4)->Rect().AnchoredPosition().x, 737.5f, 1e-3f);
}

// Runs a frame before the capture so that a scroll set just before is in the picture. It returns
// nothing because ASSERT_TRUE can only be used in a void function, and a failed assertion there
// leaves this helper, not the test that called it.
void Shot(LevelsPanelScreen& screen, const std::string& name) {
    screen.Step();
    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
}

TEST(EventPreparationLevelsPanelScreenshotTest, PhonePortraitTabletLandscapeAndArabic) {
    {
        // Each screen lives in a block of its own and is gone before the next is built, so a
        // capture holds one screen's canvases only.
        LevelsPanelScreen screen(375, 667);
        screen.panel->Configure(7, LevelsPanelScreen::Data(8, 2, 3), true, nullptr, true);
        screen.panel->ForceScrollToIndex(2);
        Shot(screen, "preparation_reward_panel_phone_portrait");
        // The centred current entry shows its ring's green fill.
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        const auto centre = CentreOf(screen.panel->GetItem(2)->Rect());
        // 3 of 5 won: clockwise from the bottom, the left side is filled, the right one is not.
        const auto ring = shot->GetPixel(int(centre.x - 36), 667 - int(centre.y));
        // Three of five is 216 degrees of the ring. Clockwise from the bottom, the left side is
        // reached at 90 and the right side only at 270, so the right stays empty. World y is
        // subtracted from 667 because it grows upwards while the picture's rows count from the
        // top.
        const auto empty = shot->GetPixel(int(centre.x + 36), 667 - int(centre.y));
        // Compares green with red rather than testing green alone, so a pale grey or white ring
        // passes as unfilled too.
        EXPECT_LT(empty.g - empty.r, 20);
        EXPECT_GT(ring.g, 150);
        EXPECT_LT(ring.r, 120);
    }
    {
        LevelsPanelScreen screen(1194, 834, 170);
        screen.panel->Configure(7, LevelsPanelScreen::Data(14, 5, 1), true, nullptr, true);
        screen.panel->ForceScrollToIndex(5);
        Shot(screen, "preparation_reward_panel_tablet_landscape");
    }
    {
        LevelsPanelScreen screen(375, 667);
        auto data = LevelsPanelScreen::Data(8, 2, 3);
        data[2].Text = "\u0663/\u0665";  // Arabic-Indic digits
        // Changes the template's texts before Configure, so every entry copied from it is set
        // right to left. Inactive texts are included, as parts of a template may be switched off.
        for (auto& number : screen.entry->GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
            auto settings = number->Settings();
            settings.rightToLeft = true;
            number->SetSettings(settings);
        }
        screen.panel->Configure(7, data, true, nullptr, true);
        screen.panel->ForceScrollToIndex(2);
        Shot(screen, "preparation_reward_panel_arabic");
    }
}

}  // namespace
}  // namespace Quillfern::Event::Preparation

namespace Quillfern::Event::Preparation {
namespace {

// A panel made from a template: the parts and the entry's states come from
// the template's fields.
TEST(EventPreparationRewardPanelRegistryTest, APanelFromATemplateShowsItsEntries) {
    // The registry is shared by the whole process, so another test may already have registered
    // these types; the second call stands for that case.
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    RegisterPreparationRewardPanelComponents(registry);
    RegisterPreparationRewardPanelComponents(registry);  // twice: nothing changes
    UiFixture ui(375, 667);
    // Parts are named by object path, and each field takes the component of its own type: "Panel"
    // serves as canvas group, scroll view and viewport alike. The entry is inactive, so only the
    // copies made from it are seen.
    const std::string text = R"({"root": {"name": "Screen", "rect": {"sizeDelta": [375, 150]}, "children": [
      {"name": "Panel", "rect": {"sizeDelta": [375, 150]}, "components": [
        {"type": "CanvasGroup"},
        {"type": "ScrollRect", "vertical": false, "content": "Panel/Content"},
        {"type": "EventPreparationLevelsPanel", "CanvasGroup": "Panel", "ScrollRect": "Panel",
         "_template": "Entry", "_viewportTransform": "Panel", "_contentTransform": "Panel/Content",
         "_strip": "Panel/Content/Strip"}],
       "children": [{"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]},
                     "children": [{"name": "Strip", "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5]},
                                   "components": [{"type": "Image"}]}]}]},
      {"name": "Entry", "active": false,
       "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [100, 120]},
       "components": [
         {"type": "EventPreparationLevelItem", "_statesData": [
           {"state": "Completed", "graphics": ["Done"]}, {"state": "Locked", "graphics": ["Lock"]}]},
         {"type": "EventPreparationLevelItemTransition", "_scaleUp": 1.1}],
       "children": [{"name": "Done", "components": [{"type": "Image"}]},
                    {"name": "Lock", "components": [{"type": "Image"}]}]}]}})";
    Engine::Assets::TemplateStore store(".", registry);
    auto made =
        store.InstantiateFromText("panel", text, Engine::DeviceKind::Phone, false, &ui.canvasObject->GetTransform());
    ASSERT_TRUE(made.object) << made.error;
    auto panel = made.object->GetComponentInChildren<EventPreparationLevelsPanel>();
    ASSERT_TRUE(panel);
    // Of four entries, 0 is completed, 1 is current and the rest are locked. Entry 2 starts at
    // 337.5, just inside the 375 wide viewport, so it exists for the check on its lock.
    panel->Configure(7, LevelsPanelScreen::Data(4, 1), false, nullptr, true);
    ui.Step();
    ASSERT_NE(panel->GetItem(0), nullptr);
    EXPECT_TRUE(Shown(*panel->GetItem(0), "Done"));
    EXPECT_FALSE(Shown(*panel->GetItem(0), "Lock"));
    EXPECT_TRUE(Shown(*panel->GetItem(2), "Lock"));
    auto transition = panel->GetItem(0)->GetGameObject().GetComponent<EventPreparationLevelItemTransition>();
    // The template gives one number, and it must arrive on every axis; y stands for the three.
    EXPECT_FLOAT_EQ(transition->_scaleUp.y, 1.1f);
    // A state name that is not known makes the whole template fail, so no object comes back
    // instead of an entry with a state left out.
    EXPECT_EQ(Engine::Assets::TemplateStore(".", registry)
                  .InstantiateFromText("bad", R"({"root": {"name": "E", "components": [
                      {"type": "EventPreparationLevelItem", "_statesData": [{"state": "Shiny"}]}]}})",
                                       Engine::DeviceKind::Phone, false)
                  .object,
              nullptr);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
