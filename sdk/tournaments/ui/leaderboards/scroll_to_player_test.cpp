/*
 * Drives the leaderboards screen frame by frame and checks how an open page brings the player's
 * row to its centre, where its scroll tweens end, how rows take theme colours and which sorting
 * orders the canvas, popovers and particles get. The tests call MakeScreen, then OpenFull with a
 * made tournament, and then step frames, because the tweens advance with the frames. Expected
 * offsets come from the page's own CenteredOffset and BottomedOffset or from multiples of the row
 * height H, so they follow a change of the row height. Tests that make a new screen per case must
 * fetch the page again after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_view.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/tournaments/ui/themes/testing/tournament_themes.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

constexpr float H = LeaderboardList::RowHeight;

// "#RRGGBBAA" as a colour.
Engine::Color32 Hex(const std::string& text) {
    // Drops the "#" and reads the eight digits as one 32-bit number with red in the top byte.
    // "#0050C0FF" gives 0x0050C0FF, which the shifts and narrowing casts split into 0, 80, 192 and
    // 255.
    const auto v = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// Adds access to the open page and timed playback to the screen fixture. Page() dereferences
// OpenPage(), so it needs an open screen.
class ScrollToPlayerTest : public Testing::LeaderboardsScreenFixture {
protected:
    LeaderboardList& Page() { return *View().OpenPage(); }
    float ViewportHeight() {
        // The content's parent is the window the rows are seen through. Its height is what the
        // scroll range loses against the content height.
        return static_cast<Engine::UI::RectTransform*>(Page().Content()->Parent())->GetRect().height;
    }
    // Plays the list's tween on the engine clock for `seconds`.
    void Play(float seconds) { Screen->Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(ScrollToPlayerTest, AFirstVisitScrollsFromTheTopToThePlayerInOneSecondTakingNoDrags) {
    struct Case {
        const char* what;
        int player;
        bool scrolls;
    };
    // Row 0 cannot be brought nearer the centre, since the list already stands at its top. Its
    // target is offset 0 and no tween starts.
    const Case cases[] = {
        {"player far down", 30, true},
        {"player on top: centred already", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeScreen("phone-portrait");
        // The last argument turns settling off. Otherwise OpenFull would run the scroll to its end
        // and leave nothing to observe.
        OpenFull(Tournament(1, 60, c.player, "Player"), false, false);
        auto& page = Page();
        const float target = page.CenteredOffset(c.player);
        EXPECT_EQ(page.Animating(), c.scrolls);
        // The screen keeps its orientation while the list scrolls by itself.
        EXPECT_EQ(!Host.orientationLocks.empty() && Host.orientationLocks.back(), c.scrolls);
        if (!c.scrolls) {
            EXPECT_NEAR(page.ScrollOffset(), 0, 0.01);
            continue;
        }
        // Guards the comparisons below: they tell little unless the target is well away from the
        // start.
        ASSERT_GT(target, 10 * H);
        // Three frames in, the list is still near its top.
        EXPECT_LT(page.ScrollOffset(), target / 4);
        // A drag meanwhile does not move the list (DragList runs 0.58 s).
        DragList(-400);
        // By now 3 + 35 = 38 frames have run, about 0.63 s of the 1 s scroll, so the list must be
        // past halfway but not yet there.
        EXPECT_TRUE(page.Animating());
        EXPECT_GT(page.ScrollOffset(), target / 2);
        EXPECT_LT(page.ScrollOffset(), target);
        // 30 more frames make 68, or 1.13 s, which is past the end of the scroll.
        Play(0.5f);
        EXPECT_FALSE(page.Animating());
        EXPECT_NEAR(page.ScrollOffset(), target, 0.5);
        // The end of the scroll must also release the orientation lock taken at its start.
        ASSERT_FALSE(Host.orientationLocks.empty());
        EXPECT_FALSE(Host.orientationLocks.back());

        auto shot = Shot("tournaments-leaderboards-first-visit-phone-portrait");
        ASSERT_NE(shot, nullptr);
        // The player's row stands in the middle of the list.
        const auto centre = UI::Testing::UiScreen::CentreOf(*Row(c.player));
        const auto pages = UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "Pages"));
        // Half a row of tolerance still proves that no other row is nearer the middle.
        EXPECT_NEAR(centre.y, pages.y, H / 2);
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y}, Testing::PlayerRow,
                                 "player row");
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y - H}, Testing::OtherRow,
                                 "row above");
        // Once at rest, drags scroll the list again.
        DragList(-200);
        EXPECT_LT(page.ScrollOffset(), target - 100);
    }
}

TEST_F(ScrollToPlayerTest, ScrollTweensEndOnTheirRowAndOnlyAnOffCentreListCanScrollToCentre) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(1, 100, 50, "Player"));
    auto& page = Page();
    const float view = ViewportHeight();
    // The distance the list can scroll: rows plus bottom margin, less the visible height.
    // Normalized positions run from 1 at the top to 0 at the bottom, so row i stands at 1 - i x H
    // / range.
    const float range = 100 * H + LeaderboardList::BottomMargin - view;
    // Row i at the top, clamped to the scroll range.
    EXPECT_FLOAT_EQ(page.GetNormalizedPosForIndex(0), 1);
    EXPECT_FLOAT_EQ(page.GetNormalizedPosForIndex(40), 1 - 40 * H / range);
    // 99 x H lies beyond the range, because the view shows more than the last row, so the position
    // clamps to 0. A negative index clamps to 1 in the same way.
    EXPECT_FLOAT_EQ(page.GetNormalizedPosForIndex(99), 0);
    EXPECT_FLOAT_EQ(page.GetNormalizedPosForIndex(-3), 1);
    page.ForceScrollToIndex(40);
    EXPECT_NEAR(page.ScrollOffset(), 40 * H, 0.01);
    EXPECT_NE(page.Entry(40), nullptr);

    struct Case {
        const char* what;
        // A function rather than a tween, so that the tween is created only after the loop has put
        // the list back on row 40.
        std::function<Engine::Anim::Tween()> make;
        float target;
    };
    const Case cases[] = {
        {"to the top", [&] { return page.AnimateScrollToIndex(10, 1); }, 10 * H},
        {"centred", [&] { return page.AnimateScrollToIndexCentered(70, 1); }, page.CenteredOffset(70)},
        {"bottomed", [&] { return page.AnimateScrollToIndexBottomed(30, 1); }, page.BottomedOffset(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page.ForceScrollToIndex(40);
        const float from = page.ScrollOffset();
        auto tween = c.make();
        Play(0.5f);
        const float half = page.ScrollOffset();
        // Halfway through, the list must have left its start and not reached its target. This
        // tells a tween from a jump.
        EXPECT_GT(std::fabs(half - from), 1);
        EXPECT_GT(std::fabs(c.target - half), 1);
        // 30 + 33 frames are 1.05 s, just over the tween's 1 s.
        Play(0.55f);
        EXPECT_NEAR(page.ScrollOffset(), c.target, 0.01);
        // The rows at the new place are live and show their own users.
        const int top = static_cast<int>(std::floor(c.target / H));
        ASSERT_NE(page.Entry(top), nullptr);
        EXPECT_EQ(page.Entry(top)->UserInfo()->Pos, top);
    }
    page.ForceScrollToIndexCentered(70);
    EXPECT_FALSE(page.CanAnimateScrollToIndexCentered(70));
    EXPECT_TRUE(page.CanAnimateScrollToIndexCentered(60));
}

TEST_F(ScrollToPlayerTest, RowsTakeTheThemeColoursAndRepaintOnAThemeChange) {
    MakeScreen("phone-portrait");
    Testing::UseTournamentThemes(*Screen, {{{"tn_player", "#202020FF"},
                                            {"tn_player_highlighted", "#0050C0FF"},
                                            {"tn_player_selector", "#FFE8A0FF"},
                                            {"tn_player_divider", "#D0D0D0FF"},
                                            {"tn_player_widget", "#FF0000FF"}},
                                           {{"tn_player", "#2E7D32FF"},
                                            {"tn_player_highlighted", "#C62828FF"},
                                            {"tn_player_selector", "#B3E5FCFF"},
                                            {"tn_player_divider", "#808080FF"}}});
    // On this first visit OpenFull lets the scroll to the player finish, so rows 19 and 20 are
    // both live.
    OpenFull(Tournament(1, 40, 20, "Player"));
    struct Case {
        int theme;
        const char* name;         // an ordinary row's name
        const char* highlighted;  // the player's name
        const char* selector;     // the player's row
    };
    const Case cases[] = {{0, "#202020FF", "#0050C0FF", "#FFE8A0FF"}, {1, "#2E7D32FF", "#C62828FF", "#B3E5FCFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        // The theme changes while the screen shows: the live rows repaint.
        Screen->theme.manager->SetTheme(c.theme);
        // Gives the live rows a frame to repaint before their colours are read.
        Screen->Frames(1);
        auto* other = View().OpenPage()->Entry(19);
        auto* player = View().OpenPage()->Entry(20);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(player, nullptr);
        // Compares whole bytes, so float rounding in the colours does not matter.
        EXPECT_EQ(other->Username()->GetColor().ToColor32(), Hex(c.name));
        EXPECT_EQ(player->Score()->GetColor().ToColor32(), Hex(c.highlighted));
        auto shot = Shot("tournaments-leaderboards-theme-" + std::to_string(c.theme) + "-phone-portrait");
        ASSERT_NE(shot, nullptr);
        const auto centre = UI::Testing::UiScreen::CentreOf(*Row(20));
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y},
                                 Engine::Color::From(Hex(c.selector)), "player row");
    }
}

TEST_F(ScrollToPlayerTest, TheScreenSortingOrderSortsTheCanvasAndThePopoversAboveIt) {
    struct Case {
        int order;
        bool canvasSorted;
    };
    const Case cases[] = {{-1, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Set before the screen opens, so that the screen finds it when it asks the host.
        Host.screenSortingOrder = c.order;
        MakeScreen("phone-portrait");
        OpenFull(Tournament(1, 20, 5, "Player"));
        auto canvas = View().GetGameObject().GetComponent<Engine::UI::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // With -1 the canvas must not be sorted by the host's order; with 5 it must override
        // sorting and take exactly 5.
        EXPECT_EQ(canvas->overrideSorting && canvas->sortingOrder == c.order, c.canvasSorted);
        const auto& config = View().OpenPage()->Config();
        EXPECT_TRUE(config.OverrideSorting);
        // Holds in both cases, since it builds on the canvas's effective order rather than on the
        // host's number.
        EXPECT_EQ(config.SortingOrder, canvas->EffectiveSortingOrder() + 1);
        // The particles draw one above the screen's own order, when set.
        ASSERT_NE(View().Particles(), nullptr);
        if (c.canvasSorted) {
            EXPECT_EQ(View().Particles()->SortingOrder(), c.order + 1);
        }
    }
}

TEST_F(ScrollToPlayerTest, AFinishScrollsToThePlayerAndWaitsBeforeItsCompletion) {
    struct Case {
        const char* what;
        int player;
        int framesBefore;  // frames the completion must not yet run in
    };
    // Scroll and wait take 120 frames together, so after 110 the completion is still due. The
    // drag's 35 frames then carry the run past it.
    const Case cases[] = {
        {"player off centre: 1 s scroll and 1 s wait", 30, 110},
        {"player centred already: at once", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeScreen("phone-portrait");
        // OpenFull settles the first visit, so the scroll seen below is the one FinishTournament
        // starts.
        OpenFull(Tournament(1, 60, c.player, "Player"));
        auto& page = Page();
        // The player was scrolled away from.
        page.ForceScrollToIndex(0);
        int done = 0;
        View().FinishTournament([&done] { ++done; });
        if (c.framesBefore > 0) {
            Screen->Frames(c.framesBefore);
            EXPECT_EQ(done, 0);
            EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(c.player), 0.5) << "centred after 1 s";
            // The screen takes no more drags meanwhile.
            DragList(-300);
            EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(c.player), 0.5);
        }
        Screen->Frames(20);
        EXPECT_EQ(done, 1);
        Screen->Frames(5);
        // Extra frames would show a second call, which a check right after the first could miss.
        EXPECT_EQ(done, 1) << "the completion runs once";
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
