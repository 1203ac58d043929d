/*
 * Tests the recycling scroller with real pools and layout, driven by simulated pointer input and
 * direct calls. ListProvider supplies rows of two heights, ScrollerScreen builds the pager, the
 * tab and the row pool around the scroller, and ExpectRowsCoverTheWindow compares the shown range
 * with the laid-out content after a move. The cases cover recycling, the hard ends, flings,
 * sideways drags, rebuilds, release, a one-row list and screenshots.
 */
#include "sdk/awards/ui/scroller/quill_scroll_v2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/awards/ui/scroller/pooled_scroller_factory.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards {
namespace {

using Engine::Vector2;
using Engine::UI::Testing::UiFixture;
namespace T = Quillfern::UI::Templates;

// A concrete row component for the templates, with no behaviour of its own.
class TextRow : public AScrollerRowItem {};

// The tab's part: a header row of 40 before every ten rows of 80.
class ListProvider : public IScrollerDataProvider {
public:
    explicit ListProvider(int count) : _count(count) {
        _header = MakeTemplate("header", {0.28f, 0.3f, 0.42f, 1});
        _row = MakeTemplate("row", {0.93f, 0.9f, 0.84f, 1});
    }
    // Indexes 0, 11, 22 and so on are headers, so row 10 ends at 40 + 10 * 80 = 840 and the second
    // header spans 840 to 880.
    static bool IsHeader(int index) { return index % 11 == 0; }
    static float HeightOf(int index) { return IsHeader(index) ? 40.0f : 80.0f; }
    int GetCount() override { return _count; }
    const AScrollerRowItem& GetItemReference(int index) override {
        // The templates live as long as the provider, which the pools need because they keep
        // pointing at them.
        return *(IsHeader(index) ? _header : _row)->GetComponent<TextRow>();
    }
    void FillItem(AScrollerRowItem& item, int index) override {
        // The scroller reads the height right after the fill to place the row, so it has to be set
        // here.
        item.SetHeight(HeightOf(index));
        auto* label = item.GetGameObject().GetComponentInChildren<Engine::UI::Text>().get();
        label->SetText(IsHeader(index) ? "Year " + std::to_string(2020 + index / 11)
                                       : "Award row " + std::to_string(index));
        // Counts rows handed out, so a test can tell whether the scroller asked for more than it
        // needed.
        ++fills;
    }
    int fills = 0;

private:
    static std::shared_ptr<Engine::GameObject> MakeTemplate(const std::string& type, Engine::Color color) {
        auto root = T::TemplateRoot(type);
        T::Rect(*root).SetAnchors({0, 1}, {1, 1});
        T::Rect(*root).SetPivot({0.5f, 1});
        // Index 0 is a header and index 1 a plain row, so the templates start with the heights
        // that FillItem sets later.
        T::Rect(*root).SetSizeDelta({0, HeightOf(type == "header" ? 0 : 1)});
        // The card is 16 narrower and 6 lower than the row, which leaves a visible gap between
        // neighbours.
        auto card = T::Child(*root, "Card", {0, 0}, {1, 1}, {-16, -6});
        T::Paint(*card, color);
        auto text = T::Child(*card, "Label", {0, 0}, {1, 1}, {-32, 0});
        T::Label(*text, "", type == "header" ? 20 : 18,
                 type == "header" ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.15f, 0.15f, 0.18f, 1},
                 Engine::HorizontalAlignment::Left);
        // The type is the pool key: rows with the same ObjectType are reused for one another.
        root->AddComponent<TextRow>()->ObjectType = type;
        return root;
    }
    int _count;
    std::shared_ptr<Engine::GameObject> _header, _row;
};

// Records what a parent drag listener receives.
struct DragLog : IAwardsDragReceiver {
    std::vector<std::string> calls;
    void OnBeginDrag(Engine::UI::PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(Engine::UI::PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(Engine::UI::PointerEventData&) override { calls.push_back("end"); }
};

// A screen with a horizontal pager holding one tab: a masked viewport 20
// units inside the screen whose content stacks its rows from the top.
struct ScrollerScreen : UiFixture {
    std::shared_ptr<Engine::GameObject> pager, pagerContent, view, content, pool;
    std::shared_ptr<Engine::UI::ScrollRect> parent;
    std::shared_ptr<QuillScrollV2> scroll;
    ListProvider provider;
    // A placeholder until the constructor has made the pool object that released rows go under.
    PooledScrollerFactory factory{nullptr};
    DragLog listener;

    explicit ScrollerScreen(int width = 400, int height = 600, int rows = 60)
        : UiFixture(width, height), provider(rows) {
        pager = MakeRect("Pager", *canvasObject, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        parent = pager->AddComponent<Engine::UI::ScrollRect>();
        // The pager moves sideways only, so a change in the list's y cannot come from it.
        parent->vertical = false;
        pagerContent = MakeRect("Pages", *pager, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        parent->content = std::static_pointer_cast<Engine::UI::RectTransform>(RectOf(*pagerContent).shared_from_this());
        // The pages are exactly as wide as the pager, so a mode with limits would hold them in
        // place and the sideways test would have no travel to measure.
        parent->movementType = Engine::UI::ScrollRect::MovementType::Unrestricted;
        // Inside the phones' safe area at top and bottom.
        view = T::Child(*pagerContent, "Viewport", {0, 0}, {1, 1}, {-40, -128});
        T::Paint(*view, {0.97f, 0.96f, 0.93f, 1});
        view->AddComponent<Engine::UI::RectMask2D>();
        content = T::Child(*view, "Content", {0, 1}, {1, 1}, {0, 0});
        // With the pivot at the top the content grows downwards, and its anchored y equals the
        // distance scrolled.
        T::Rect(*content).SetPivot({0.5f, 1});
        auto layout = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
        // Rows keep the heights set in FillItem instead of being resized by the layout.
        layout->childControlHeight = false;
        layout->childForceExpandHeight = false;
        pool = T::Child(*canvasObject, "Pool", {0, 0}, {0, 0}, {0, 0});
        pool->SetActive(false);
        factory = PooledScrollerFactory(&pool->GetTransform());
        scroll = view->AddComponent<QuillScrollV2>();
        scroll->m_Viewport = std::static_pointer_cast<Engine::UI::RectTransform>(RectOf(*view).shared_from_this());
        scroll->m_Content = std::static_pointer_cast<Engine::UI::RectTransform>(RectOf(*content).shared_from_this());
        scroll->SetParentCompoments(parent.get(), &listener);
        Step();
    }
    float ViewHeight() const { return RectOf(*view).GetRect().height; }
    float Y() const { return RectOf(*content).AnchoredPosition().y; }
    Vector2 Centre() const {
        return {RectOf(*canvasObject).GetRect().width / 2, RectOf(*canvasObject).GetRect().height / 2};
    }
    // A finger drag by `delta` in four moves, then lifted.
    void Drag(Vector2 delta, bool lift = true) {
        const Vector2 from = Centre();
        MouseDown(from);
        // A delta of 300 is sent as moves to 75, 150, 225 and 300. Several moves matter, since
        // each one can show rows that lengthen the content for the next.
        for (int i = 1; i <= 4; ++i) MouseMove(from + delta * (static_cast<float>(i) / 4));
        if (lift) MouseUp(from + delta);
    }
    // The scroller keeps exactly the rows near the window, each laid out at
    // its measured position (content top = 0, y down).
    void ExpectRowsCoverTheWindow() {
        // With the pivot at the top, the window in content coordinates runs from the scroll
        // position to one view height further down.
        const float top = Y(), bottom = Y() + ViewHeight();
        ASSERT_TRUE(scroll->HasRows());
        const int first = scroll->TopIndex(), last = scroll->BottomIndex();
        // A missing row is accepted at the very start or end of the data, where there is nothing
        // more to show.
        EXPECT_TRUE(first == 0 || scroll->RowAt(first)->Position <= top) << "a gap above the window";
        EXPECT_TRUE(last == provider.GetCount() - 1 || scroll->RowAt(last)->Bottom() >= bottom) << "a gap below";
        // Rows may reach up to Margin beyond the window; the extra 0.01 matches the smallest move
        // that makes the scroller recycle.
        EXPECT_GE(scroll->RowAt(first)->Bottom(), top - QuillScrollV2::Margin - 0.01f) << "a stale row above";
        EXPECT_LE(scroll->RowAt(last)->Position, bottom + QuillScrollV2::Margin + 0.01f) << "a stale row below";
        // The padder must be exactly as high as the hidden rows it stands for, or the shown rows
        // would sit in the wrong place.
        EXPECT_FLOAT_EQ(scroll->TopPadder()->GetRect().height, scroll->RowAt(first)->Position);
        // The scroller changes sizes and sibling order, and the layout has to run before the rects
        // can be compared with the recorded positions.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*content));
        for (int i = first; i <= last; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const AScrollerRowItem* row = scroll->RowAt(i);
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(row->Height, ListProvider::HeightOf(i));
            const auto& rect = static_cast<const Engine::UI::RectTransform&>(row->GetTransform());
            // Turns the pivot's position into the row's top edge and flips the sign, since y
            // points up in the layout. With pivot 1 and an anchored y of -360 the result is 360.
            EXPECT_NEAR(-(rect.AnchoredPosition().y + rect.GetRect().height * (1 - rect.Pivot().y)), row->Position,
                        0.01f);
        }
    }
};

TEST(QuillScrollV2Test, DragsRecycleRowsFromPoolsAndKeepEveryShownRowInPlace) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.Step();
    EXPECT_EQ(screen.scroll->TopIndex(), 0);
    screen.ExpectRowsCoverTheWindow();
    // The number of rows in the first window, since the top index is 0 here. It is the base for
    // the pool limit at the end.
    const int firstShown = screen.scroll->BottomIndex() + 1;

    // The drags mix directions, so rows are recycled at both ends of the range.
    for (float dy : {300.0f, 700.0f, -250.0f, 900.0f, -1200.0f}) {
        SCOPED_TRACE("drag " + std::to_string(dy));
        screen.Drag({0, dy});
        // Drops the velocity left by the drag, so no fling moves the list between this drag and
        // the next.
        screen.scroll->StopMovement();
        screen.ExpectRowsCoverTheWindow();
    }
    // Jumps far past the shown rows in one move (a long frame of a fling).
    for (float y : {3800.0f, 0.0f}) {
        SCOPED_TRACE("jump to " + std::to_string(y));
        screen.scroll->SetContentAnchoredPosition({0, y});
        screen.ExpectRowsCoverTheWindow();
    }
    // Rows of one type share a pool, which holds no more than a window's worth.
    const auto& pools = screen.factory.Pools();
    ASSERT_EQ(pools.size(), 2u);
    // The pool size counts every object ever made, free or in use, so it would show rows being
    // copied instead of reused. The allowance of 6 covers windows with a margin on both sides,
    // while the first window has one below only.
    EXPECT_LE(static_cast<int>(pools.at("row").size() + pools.at("header").size()), firstShown + 6);
}

TEST(QuillScrollV2Test, TheContentStopsHardAtBothEnds) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.Step();
    screen.Drag({0, -200});  // pulling the top down
    // The content starts at the top, so the whole downward pull is cancelled.
    EXPECT_FLOAT_EQ(screen.Y(), 0);
    // The content ends after the last row shown, and each move shows the rows
    // it reaches, so one move goes at most a margin and a row past the shown
    // rows and the end comes after several long drags; no drag ever takes
    // the content's bottom above the view's.
    for (int i = 0; i < 12; ++i) {
        // From position 128 with a view of 472, rows are added down to 760, so the next move can
        // reach 288. Each move gains at least the margin until the data ends.
        screen.Drag({0, 3000});
        EXPECT_LE(screen.Y(), screen.scroll->GetContentHeight() - screen.ViewHeight() + 0.01f);
        screen.scroll->StopMovement();
    }
    // Here the content height covers all 60 rows, so the resting position is the true end: 4560 -
    // 472 = 4088.
    EXPECT_FLOAT_EQ(screen.Y(), screen.scroll->GetContentHeight() - screen.ViewHeight());
    screen.ExpectRowsCoverTheWindow();
    EXPECT_EQ(screen.scroll->BottomIndex(), 59);
    // Content height: 6 headers of 40 and 54 rows of 80.
    EXPECT_FLOAT_EQ(screen.scroll->GetContentHeight(), 6 * 40 + 54 * 80);
}

TEST(QuillScrollV2Test, AFlingDecaysAndStopsBelowOneUnitPerSecond) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.scroll->SetContentAnchoredPosition({0, 500});
    screen.scroll->SetVelocity({0, 400});
    screen.scroll->Step(0.5f);
    // Step decays the velocity before moving, so the distance uses the decayed value: about 147 *
    // 0.5 = 73.5 units from 500.
    const float v = 400 * std::pow(0.135f, 0.5f);
    EXPECT_NEAR(screen.scroll->Velocity().y, v, 1e-3);
    EXPECT_NEAR(screen.Y(), 500 + v * 0.5f, 1e-3);
    // The speed falls below 1 at the sixth half-second step, 400 * 0.135^3 being about 0.98, and
    // is then set to exactly 0.
    for (int i = 0; i < 20; ++i) screen.scroll->Step(0.5f);
    EXPECT_EQ(screen.scroll->Velocity().y, 0);
    screen.ExpectRowsCoverTheWindow();
    screen.scroll->m_Inertia = false;
    screen.scroll->SetVelocity({0, 400});
    const float at = screen.Y();
    // Without inertia the velocity is cleared before it can move the content, so the position does
    // not change at all.
    screen.scroll->Step(0.5f);
    EXPECT_FLOAT_EQ(screen.Y(), at);
}

// A mostly sideways drag goes whole to the parents: the pager moves, the
// list does not, and the velocity left from before is dropped.
TEST(QuillScrollV2Test, ASidewaysDragGoesToTheParentsAndLeavesTheListStill) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.scroll->SetContentAnchoredPosition({0, 300});
    // Stands for a fling still running when the finger comes down.
    screen.scroll->SetVelocity({0, 300});
    const Vector2 from = screen.Centre();
    screen.MouseDown(from);
    screen.MouseMove(from + Vector2{-30, 8});  // the drag begins sideways
    // Read after the drag has begun, so any distance the old velocity covered before that does not
    // count.
    const float y = screen.Y();
    // The later moves also go down to 32 units vertically, which the list has to ignore because
    // the direction was settled at the start.
    for (int i = 2; i <= 4; ++i) screen.MouseMove(from + Vector2{-30.0f * i, 8.0f * i});
    EXPECT_TRUE(screen.scroll->IsHorizontal);
    EXPECT_FLOAT_EQ(screen.scroll->Velocity().y, 0);
    EXPECT_FLOAT_EQ(screen.Y(), y);
    EXPECT_LT(screen.RectOf(*screen.pagerContent).AnchoredPosition().x, -50);
    screen.MouseUp(from + Vector2{-120, 32});
    // At least one begin, one drag and one end; the number of drag calls in between is left open.
    ASSERT_GE(screen.listener.calls.size(), 3u);
    EXPECT_EQ(screen.listener.calls.front(), "begin");
    EXPECT_EQ(screen.listener.calls.back(), "end");

    // Without parents a sideways drag does nothing at all.
    screen.scroll->SetParentCompomentsNull();
    // Cleared so that the check below sees calls from the second drag alone.
    screen.listener.calls.clear();
    screen.Drag({-120, 30});
    EXPECT_TRUE(screen.listener.calls.empty());
    // The 30 units of vertical movement are dropped too: a sideways drag is not handed back to the
    // list when there are no parents.
    EXPECT_FLOAT_EQ(screen.Y(), y);
}

// A rebuild keeps the scroll position and shows every row from the first
// down past the window; the ones above go as soon as the list moves down.
// Moves of any length, even far beyond the shown range in one frame, leave
// the rows consistent.
TEST(QuillScrollV2Test, RebuildsAndLongJumpsKeepTheShownRangeConsistent) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.scroll->SetContentAnchoredPosition({0, 2000});
    int updates = 0;
    // Subscribed after the first UpdateScroll, so the count starts with the second one.
    auto sub = screen.scroll->ScrollUpdated.Subscribe([&](int) { ++updates; });
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    EXPECT_EQ(updates, 1);
    // A rebuild fills from row 0 whatever the scroll position, so the rows above the window are
    // shown for the moment.
    EXPECT_EQ(screen.scroll->TopIndex(), 0);
    EXPECT_GE(screen.scroll->RowAt(screen.scroll->BottomIndex())->Bottom(), 2000 + screen.ViewHeight());
    // Ten units are enough to make the scroller recycle and drop the rows above the window.
    screen.scroll->SetContentAnchoredPosition({0, 2010});
    screen.ExpectRowsCoverTheWindow();

    // A direct call is not held to the ends: 4300 lies past the resting end of 4088, yet the last
    // rows must still be the ones shown.
    for (float y : {4300.0f, 0.0f, 3000.0f, 10.0f}) {
        SCOPED_TRACE("jump to " + std::to_string(y));
        screen.scroll->SetContentAnchoredPosition({0, y});
        screen.ExpectRowsCoverTheWindow();
    }
    screen.scroll->ResetScrollPosition();
    // Still 1, because ResetScrollPosition rebuilds without notifying.
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(screen.Y(), 0);
    screen.ExpectRowsCoverTheWindow();
}

TEST(QuillScrollV2Test, ReleaseReturnsEveryRowAndKeepsTheHeights) {
    ScrollerScreen screen;
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    screen.scroll->SetContentAnchoredPosition({0, 1500});
    const float contentHeight = screen.scroll->GetContentHeight();
    // At 1500 the window starts at 1400. The row ending at 1360 is gone and the next one stays, so
    // the padder is 1360 high.
    const float padder = screen.scroll->TopPadder()->GetRect().height;
    EXPECT_GT(padder, 0);
    screen.scroll->Release();
    EXPECT_FALSE(screen.scroll->HasRows());
    for (const auto& [type, pool] : screen.factory.Pools()) {
        // The pools' own record of rows in use must be empty, not just the scroller's list.
        EXPECT_TRUE(pool.GetAllWithState(true).empty()) << type;
    }
    // Heights stay after the rows have gone, so the content keeps its size and the scroll position
    // stays valid.
    EXPECT_FLOAT_EQ(screen.scroll->GetContentHeight(), contentHeight);
    EXPECT_FLOAT_EQ(screen.scroll->TopPadder()->GetRect().height, padder);
}

TEST(QuillScrollV2Test, AOneRowListShowsItsRowAndStops) {
    // One row means a single header of 40, far shorter than the view.
    ScrollerScreen screen(400, 600, 1);
    screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
    EXPECT_EQ(screen.scroll->BottomIndex(), 0);
    EXPECT_EQ(screen.provider.fills, 1);
    // The short content counts as view-sized, so moving it up by 300 opens a gap of 300 at the
    // bottom and the offset of -300 cancels the move.
    screen.Drag({0, 300});
    EXPECT_FLOAT_EQ(screen.Y(), 0);
}

TEST(QuillScrollV2Screens, ALongListOnPhoneAndTablet) {
    for (const char* name : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(name);
        const auto* profile = Engine::FindDeviceProfile(name);
        ASSERT_NE(profile, nullptr);
        // The screen takes the device's size, so the number of rows in the window differs between
        // the two profiles.
        ScrollerScreen screen(profile->width, profile->height, 200);
        screen.scroll->UpdateScroll(screen.provider, screen.factory, 0, 0);
        screen.Step();
        screen.Drag({0, 1330});
        // Without this the fling would go on during the next step and the picture would depend on
        // its speed.
        screen.scroll->StopMovement();
        screen.Step();
        auto shot = Engine::UI::Testing::CaptureCanvases(profile->width, profile->height);
        ASSERT_NE(shot, nullptr);
        std::string error;
        // The profile name is part of the file name, so the two pictures do not overwrite each
        // other.
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("awards_scroller_") + name, error)) << error;
    }
}

}  // namespace
}  // namespace Quillfern::Awards
