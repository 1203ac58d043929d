/*
 * Drives a leaderboard page through a simulated phone screen and checks which rows are live, whom
 * they show and where they stand. Each test opens a board through the fixture, then drags it,
 * changes its data or starts a row move, and steps frames so the list can follow. Expected places
 * come from the row height alone, so a row left shifted or bound to an old index shows up as a
 * mismatch. A few screenshots also confirm the painted row colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::OtherRow;
using Testing::PlayerRow;
constexpr float H = LeaderboardList::RowHeight;

class LeaderboardListTest : public Testing::LeaderboardsScreenFixture {
protected:
    // Dereferences the open page, so a test has to open a board before it calls this or any helper
    // below.
    LeaderboardList& Page() { return *View().OpenPage(); }
    // The content's parent is the viewport that clips it, and its height decides how many rows are
    // in sight.
    float ViewportHeight() {
        return static_cast<Engine::UI::RectTransform*>(Page().Content()->Parent())->GetRect().height;
    }
    // Where row `index` stands in the content when nothing moves it.
    static float RestY(int index) { return -H * (static_cast<float>(index) + 0.5f); }
    static float Y(const LeaderboardPlayerEntryView& row) {
        return const_cast<LeaderboardPlayerEntryView&>(row).Rt()->AnchoredPosition().y;
    }
    // Every live row shows the user of its own index, and every index at
    // least partly in the viewport has a live row.
    void ExpectLiveRowsShowTheirIndex(const std::string& prefix, int player) {
        // Holds only for a list at rest: the position check below allows no shift, so a running
        // row move would fail it.
        auto& page = Page();
        const float offset = page.ScrollOffset();
        // Scrolled down by 2.5 rows, the floor gives 2: row 2 is cut by the upper edge but still
        // in sight.
        const int first = static_cast<int>(std::floor(offset / H));
        // Clamped to the last index because the room under the last row lets the viewport reach
        // past the end of the data.
        const int last = std::min(page.Count() - 1, static_cast<int>(std::floor((offset + ViewportHeight()) / H)));
        for (int i = first; i <= last; ++i) EXPECT_NE(page.Entry(i), nullptr) << "row " << i << " in sight";
        for (const auto& [index, row] : page.ItemViews()) {
            SCOPED_TRACE(index);
            // An assert rather than an expect, since the lines below read through the optional.
            ASSERT_TRUE(row->UserInfo().has_value());
            EXPECT_EQ(row->Position, index);
            EXPECT_EQ(row->UserInfo()->Pos, index);
            EXPECT_EQ(row->IsHighlighted(), index < 3 || index == player);  // the first three stand out too
            // The other names count from one, so index 4 reads "Player 5" with the prefix
            // "Player"; the player's own name is left unchecked.
            if (index != player) {
                EXPECT_EQ(row->Username()->GetText(), prefix + " " + std::to_string(index + 1));
            }
            EXPECT_FLOAT_EQ(Y(*row), RestY(index));
            EXPECT_TRUE(row->GetGameObject().ActiveSelf());
        }
    }
};

TEST_F(LeaderboardListTest, ScrollingA200RowBoardReusesAHandfulOfRowsEachShowingItsIndex) {
    MakeScreen("phone-portrait");
    constexpr int Player = 120;
    OpenFull(Tournament(1, 200, Player, "Player"));
    auto& page = Page();
    ASSERT_EQ(page.Count(), 200);
    const float view = ViewportHeight();
    ASSERT_GT(view, H);
    // The viewport, its 5-unit margins and one row cut at each end.
    const auto handful = static_cast<std::size_t>(std::floor((view + 2 * LeaderboardList::Delta) / H)) + 2;
    ExpectLiveRowsShowTheirIndex("Player", Player);

    // Far longer than the whole board, so the list runs into its upper end wherever it stood;
    // negative distances lead to the top, positive ones further down.
    DragList(-20000);
    EXPECT_NEAR(page.ScrollOffset(), 0, 0.01);
    ExpectLiveRowsShowTheirIndex("Player", Player);
    // The map is ordered by index, so its first entry is the topmost live row, which must be row 0
    // here.
    EXPECT_EQ(page.Entry(0), page.ItemViews().begin()->second.get());

    // The offset at which the last row's lower edge meets the viewport's, leaving out the bottom
    // margin that the scroll range adds.
    const float bottom = 200 * H - view;
    bool probed = false;
    float last = -1;
    // The cap of 80 drags ends the loop even if the list stops moving.
    for (int drag = 0; drag < 80 && page.ScrollOffset() < bottom - 0.5f; ++drag) {
        DragList(350);
        SCOPED_TRACE(page.ScrollOffset());
        ASSERT_GT(page.ScrollOffset(), last);  // each drag moves the list on
        last = page.ScrollOffset();
        // Counts pooled rows as well as live ones, so a row built anew where a spare could have
        // served pushes it over the limit, even when the number of live rows looks right.
        EXPECT_LE(page.RowObjects(), handful);
        EXPECT_LE(page.ItemViews().size(), handful);
        ExpectLiveRowsShowTheirIndex("Player", Player);
        // Once the player's row is wholly in sight, its reused object is
        // painted as the player's and the rows round it as anyone's.
        auto* player = page.Entry(Player);
        if (!probed && player != nullptr && page.Entry(Player - 1) != nullptr && page.Entry(Player + 1) != nullptr) {
            // Distance from the viewport's top to the upper edge of the player's row. At an offset
            // of 118 rows it is 2 * H for row 120, and the check below then needs a viewport at
            // least 4 * H high, so that the neighbours on both sides are whole too.
            const float top = H * Player - page.ScrollOffset();
            if (top >= H && top + 2 * H <= view) {
                probed = true;
                auto shot = Shot("tournaments-leaderboards-recycled-rows-phone-portrait");
                ASSERT_NE(shot, nullptr);
                const auto safe = Engine::Screen::SafeArea();
                const auto centre = UI::Testing::UiScreen::CentreOf(*player->Rt());
                UI::Testing::ExpectPixel(*shot, safe, {centre.x + 40, centre.y}, PlayerRow, "player row");
                // Screen y grows upwards here, so adding a row height reaches the row above. The
                // 40 units to the right of the centre are the same for all three probes.
                UI::Testing::ExpectPixel(*shot, safe, {centre.x + 40, centre.y + H}, OtherRow, "row above");
                UI::Testing::ExpectPixel(*shot, safe, {centre.x + 40, centre.y - H}, OtherRow, "row below");
            }
        }
    }
    // Without this the colour checks could be skipped unnoticed, as they run only if some drag
    // stops with all three rows wholly in sight.
    EXPECT_TRUE(probed);
    // The last row stands clear of the viewport's lower edge.
    EXPECT_NEAR(page.ScrollOffset(), bottom + LeaderboardList::BottomMargin, 1);
    ASSERT_NE(page.Entry(199), nullptr);
    EXPECT_EQ(page.Entry(0), nullptr);
    EXPECT_LE(page.RowObjects(), handful);

    // A jump back to the top reuses the same objects.
    DragList(-20000);
    ExpectLiveRowsShowTheirIndex("Player", Player);
    EXPECT_LE(page.RowObjects(), handful);
    ASSERT_NE(page.Entry(0), nullptr);
    EXPECT_NE(Row(0), nullptr);
}

TEST_F(LeaderboardListTest, AShrunkBoardLetsTheSurplusRowsGoAndKeepsNoStaleRow) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament(1, 60, 59, "Player");
    OpenFull(tournament);
    auto& page = Page();
    ASSERT_NE(page.Entry(59), nullptr);
    // The board shrinks to three rows, the player second: the rows of the old
    // places are released.
    auto& rows = tournament->Leaderboards[0].data;
    // A copy, not a reference: the erase on the next line destroys the element at 59.
    auto player = rows[59];
    rows.erase(rows.begin() + 3, rows.end());
    rows[1] = player;
    // The helper compares each user's Pos with the row index, and the player still carries 59 from
    // the old board, so the places are numbered again.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Pos = static_cast<int>(i);
    Host.updated.Raise();
    Screen->Frames(2);
    // Fetched again, so the checks don't depend on the earlier page object having outlived the
    // update.
    auto& shrunk = Page();
    EXPECT_EQ(shrunk.Count(), 3);
    EXPECT_EQ(shrunk.ItemViews().size(), 3u);
    EXPECT_EQ(shrunk.Entry(59), nullptr);
    EXPECT_EQ(Row(59), nullptr);
    // Rows 0 and 2 were kept in place, so they still read "Player 1" and "Player 3"; the moved
    // player at index 1 is exempt from the name check.
    ExpectLiveRowsShowTheirIndex("Player", 1);
}

TEST_F(LeaderboardListTest, ARowMoveSlidesTheRowsBetweenByOneRowThroughTheEngineClock) {
    struct Case {
        int from;
        int to;
    };
    // Up the board (the rows between go down) and down it (they go up).
    for (const Case c : {Case{5, 2}, Case{2, 5}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        MakeScreen("phone-portrait");
        OpenFull(Tournament(1, 40, 0, "Player"));
        auto& page = Page();
        page.SetAnimating(true);
        page.SetEntryEnabledAtIndex(c.from, false);  // the caller draws the travelling row
        auto move = page.AnimateEntryReplacement(c.from, c.to, 1);
        ASSERT_TRUE(move.IsActive());
        EXPECT_TRUE(page.IsAnimatingEntryReplacement());
        const int low = std::min(c.from, c.to);
        const int high = std::max(c.from, c.to);
        // Content y falls towards the bottom. From 5 to 2 the rows between go down, so their y
        // shrinks and the sign is -1; from 2 to 5 they go up and it is 1.
        const float sign = c.to < c.from ? -1.0f : 1.0f;
        // Half way: every row between has slid by the same part of a row.
        while (move.Elapsed() < 0.5f) Screen->Step();
        // The row at the destination is itself one of those that slide, so its shift serves as the
        // measure for the others.
        auto* anchor = page.Entry(c.to);
        ASSERT_NE(anchor, nullptr);
        const float moved = (Y(*anchor) - RestY(c.to)) * sign;
        // Wide bounds leave room for the tween's easing: the rows must be clearly under way at
        // half time but not yet a full row along.
        EXPECT_GT(moved, H * 0.3f);
        EXPECT_LT(moved, H);
        for (const auto& [index, row] : page.ItemViews()) {
            SCOPED_TRACE(index);
            // The range includes the destination but not the start: 5 to 2 slides rows 2, 3 and 4,
            // while 2 to 5 slides rows 3, 4 and 5. Every other live row has to stay at rest.
            const bool slides = index != c.from && index >= low && index <= high;
            EXPECT_NEAR(Y(*row), RestY(index) + (slides ? sign * moved : 0), 0.01);
        }
        if (c.to < c.from) {
            auto shot = Shot("tournaments-leaderboards-row-move-phone-portrait");
            ASSERT_NE(shot, nullptr);
            // Row 1 stays; row 2 has slid more than half a row down, leaving
            // the place the travelling row lands on partly open.
            const auto safe = Engine::Screen::SafeArea();
            const auto one = UI::Testing::UiScreen::CentreOf(*page.Entry(1)->Rt());
            UI::Testing::ExpectPixel(*shot, safe, {one.x + 40, one.y}, OtherRow, "row 1 in place");
        }
        // Done: nothing stays shifted and the list is still.
        Screen->Frames(60);
        // The tween, the flag and the positions are checked separately, because a finished tween
        // alone would not show that the shift was taken back.
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(page.IsAnimatingEntryReplacement());
        for (const auto& [index, row] : page.ItemViews()) EXPECT_FLOAT_EQ(Y(*row), RestY(index)) << index;
        page.SetEntryEnabledAtIndex(c.from, true);
        page.SetAnimating(false);
    }
}

TEST_F(LeaderboardListTest, AStoppedRowMoveLeavesNoRowShiftedAndBadIndicesGiveNoMove) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(1, 40, 0, "Player"));
    auto& page = Page();
    auto move = page.AnimateEntryReplacement(3, 1, 1);
    Screen->Frames(20);
    ASSERT_TRUE(page.IsAnimatingEntryReplacement());
    // Proves that the rows were really displaced before the kill; otherwise the checks after it
    // would pass without testing anything.
    EXPECT_NE(Y(*page.Entry(1)), RestY(1));
    // No frame is stepped between this and the checks, so killing the tween must itself clear the
    // flag and put the rows back.
    move.Kill();
    EXPECT_FALSE(page.IsAnimatingEntryReplacement());
    for (const auto& [index, row] : page.ItemViews()) EXPECT_FLOAT_EQ(Y(*row), RestY(index)) << index;

    struct Bad {
        int from;
        int to;
    };
    // With 40 rows the valid indices are 0 to 39, so -1 and 40 lie just outside each end; both are
    // tried as start and as destination.
    for (const Bad b : {Bad{-1, 3}, Bad{3, -1}, Bad{40, 3}, Bad{3, 40}}) {
        SCOPED_TRACE(std::to_string(b.from) + " to " + std::to_string(b.to));
        EXPECT_FALSE(page.AnimateEntryReplacement(b.from, b.to, 1).IsActive());
        EXPECT_FALSE(page.AnimateEntryMovement(b.from, b.to, 1).IsActive());
        EXPECT_FALSE(page.IsAnimatingEntryReplacement());
    }
}

TEST_F(LeaderboardListTest, ARowMoveWithScrollingEndsWithTheNewPlaceCentred) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(1, 200, 150, "Player"));
    auto& page = Page();
    const float view = ViewportHeight();
    const auto handful = static_cast<std::size_t>(std::floor((view + 2 * LeaderboardList::Delta) / H)) + 2;
    page.SetAnimating(true);
    auto move = page.AnimateEntryMovement(150, 20, 1);
    ASSERT_TRUE(move.IsActive());
    float previous = page.ScrollOffset();
    int frames = 0;
    // Limited to 200 frames, so a tween that never ends fails the check after the loop instead of
    // hanging the test.
    while (move.IsActive() && frames < 200) {
        Screen->Step();
        ++frames;
        EXPECT_LE(page.ScrollOffset(), previous + 0.01f);  // runs up the board only
        previous = page.ScrollOffset();
        // One row object more than plain scrolling needs is allowed while the move runs, however
        // many of the 130 places it passes.
        EXPECT_LE(page.RowObjects(), handful + 1);
    }
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(20), 0.5);
    ASSERT_NE(page.Entry(20), nullptr);
    Screen->Frames(2);
    // Once the move has ended, no live row may keep a shift or an index from the places it passed
    // on the way.
    for (const auto& [index, row] : page.ItemViews()) {
        EXPECT_FLOAT_EQ(Y(*row), RestY(index)) << index;
        EXPECT_EQ(row->Position, index);
    }
    page.SetAnimating(false);
}

TEST_F(LeaderboardListTest, ACopyOfARowStaysOnScreenWhileTheListScrolls) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(1, 200, 120, "Player"));
    auto& page = Page();
    // The board opens around the player at 120, which leaves row 0 without a live row to copy.
    EXPECT_EQ(page.CreateCopyOfEntry(0, false), nullptr);  // out of sight: no live row
    auto* row = page.Entry(120);
    ASSERT_NE(row, nullptr);
    auto copy = page.CreateCopyOfEntry(120, false);
    ASSERT_NE(copy, nullptr);
    // Without the widget flag the copy goes up one level, from the content to the viewport, and so
    // stays put when the content scrolls.
    EXPECT_EQ(copy->GetTransform().Parent(), page.Content()->Parent());
    EXPECT_EQ(copy->Position, 120);
    EXPECT_EQ(copy->Username()->GetText(), row->Username()->GetText());
    EXPECT_TRUE(copy->IsHighlighted());
    // Taken before the drag, as the fixed point that the copy must keep and the real row must
    // leave.
    const auto at = UI::Testing::UiScreen::CentreOf(*row->Rt());
    auto near = [](Engine::Vector2 a, Engine::Vector2 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 0.5f; };
    EXPECT_TRUE(near(UI::Testing::UiScreen::CentreOf(*copy->Rt()), at));
    // The copy must not be among the live rows, or the list would place and recycle it like one of
    // its own.
    for (const auto& [index, live] : page.ItemViews()) EXPECT_NE(live.get(), copy.get());
    DragList(150);
    EXPECT_TRUE(near(UI::Testing::UiScreen::CentreOf(*copy->Rt()), at));
    // The drag may also have carried row 120 out of sight, in which case there is no live row left
    // to compare.
    if (auto* moved = page.Entry(120)) {
        EXPECT_FALSE(near(UI::Testing::UiScreen::CentreOf(*moved->Rt()), at));
    }
    // The copy belongs to the caller and never returns to the pool, so the test destroys it
    // itself.
    Engine::Destroy(copy->GetGameObject());
}

}  // namespace
}  // namespace Quillfern::Tournaments
