#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/scroll_snap.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::PlayerRow;

class PageSwipeTest : public Testing::LeaderboardsScreenFixture {
protected:
    // Two boards, the player sixth on each, swiping as the settings allow.
    void OpenBoards(const char* device, bool swipe) {
        Host.swipe = swipe;
        MakeScreen(device);
        OpenFull(Tournament(2, 30, 5, "Player"));
        Analytics();
        Host.calls.clear();
    }
    ScrollSnap& Snap() { return *View().PageSnap(); }
    LeaderboardList& PageAt(int index) {
        auto* page = UI::FindRect(View(), "Page" + std::to_string(index));
        return *page->GetGameObject().GetComponent<LeaderboardList>();
    }
    float PagesX() { return UI::FindRect(View(), "PagesContent")->AnchoredPosition().x; }
    // Presses on the open list's middle and moves by (dx, dy) in four steps;
    // released unless `hold`.
    void Drag(float dx, float dy, bool hold = false) {
        const auto from =
            UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(View().OpenPage()->GetTransform()));
        Screen->Inject(Testing::K::MouseDown, from);
        Screen->Step();
        for (int i = 1; i <= 4; ++i) {
            const float f = static_cast<float>(i) / 4;
            Screen->Inject(Testing::K::MouseMove, {from.x + dx * f, from.y + dy * f});
            Screen->Step();
        }
        Pointer = {from.x + dx, from.y + dy};
        if (hold) return;
        Screen->Inject(Testing::K::MouseUp, Pointer);
        Screen->Frames(30);
    }
    Engine::Vector2 Pointer{};
};

TEST_F(PageSwipeTest, ASidewaysDragTurnsThePageAndAnUprightOneScrollsTheList) {
    struct Case {
        const char* what;
        bool swipe;
        float dx;
        float dy;
        int page;       // the page open afterwards
        bool scrolled;  // the first page's list moved
    };
    const Case cases[] = {
        {"swipe left", true, -120, 6, 1, false},
        {"swipe right on the first page", true, 120, 6, 0, false},
        {"upright", true, 8, 200, 0, true},
        {"diagonal, more sideways", true, -100, 80, 1, false},
        {"diagonal, more upright", true, -80, 100, 0, true},
        {"swipe left with swiping off", false, -120, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBoards("phone-portrait", c.swipe);
        const float offset = PageAt(0).ScrollOffset();
        Drag(c.dx, c.dy);
        EXPECT_EQ(View().LastTab(), c.page);
        EXPECT_EQ(Snap().CurrentPage(), c.page);
        EXPECT_NEAR(PagesX(), -Snap().Width() * static_cast<float>(c.page), 0.5);
        EXPECT_EQ(std::fabs(PageAt(0).ScrollOffset() - offset) > 1, c.scrolled);
        // Once the pages stand, only the open one is on.
        EXPECT_TRUE(PageAt(c.page).GetGameObject().ActiveSelf());
        auto* other = UI::FindRect(View(), "Page" + std::to_string(1 - c.page));
        EXPECT_TRUE(other == nullptr || !other->GetGameObject().ActiveSelf());
        // A board's page is made when it is first opened or swiped into sight.
        if (!c.swipe) {
            EXPECT_EQ(other, nullptr);
        }
        // A swipe opens the page without the tab's click or analytics.
        EXPECT_TRUE(
            std::none_of(Host.calls.begin(), Host.calls.end(), [](const auto& call) { return call == "click"; }));
        EXPECT_TRUE(Analytics().empty());
    }
}

TEST_F(PageSwipeTest, TabsSlideThePagesAndAnInterruptedSlideReturnsToTheCurrentPage) {
    OpenBoards("phone-portrait", true);
    const float width = Snap().Width();
    ASSERT_GT(width, 100);
    // A tab click slides to the page in 0.33 s, both pages showing meanwhile.
    ASSERT_TRUE(ClickTab(1));
    Screen->Frames(8);
    EXPECT_LT(PagesX(), -1);
    EXPECT_GT(PagesX(), -width + 1);
    EXPECT_TRUE(PageAt(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(PageAt(1).GetGameObject().ActiveSelf());
    Screen->Frames(20);
    EXPECT_FLOAT_EQ(PagesX(), -width);
    EXPECT_FALSE(PageAt(0).GetGameObject().ActiveSelf());
    // The last page: a swipe left turns nothing and the page comes back.
    Drag(-120, 0);
    EXPECT_EQ(View().LastTab(), 1);
    EXPECT_FLOAT_EQ(PagesX(), -width);
    // A drag that stops the slide back and ends where it started: back to
    // the page the tab opened.
    ASSERT_TRUE(ClickTab(0));
    Screen->Frames(6);
    ASSERT_LT(PagesX(), -1);
    Drag(-60, 0, true);
    const Engine::Vector2 back{Pointer.x + 60, Pointer.y};
    Screen->Inject(Testing::K::MouseMove, back);
    Screen->Step();
    Screen->Inject(Testing::K::MouseUp, back);
    Screen->Frames(30);
    EXPECT_EQ(View().LastTab(), 0);
    EXPECT_FLOAT_EQ(PagesX(), 0);
}

TEST_F(PageSwipeTest, MidSwipeBothPagesShowSideBySide) {
    struct Case {
        const char* device;
        const char* shot;
    };
    for (const Case c : {Case{"phone-portrait", "tournaments-leaderboards-page-swipe-phone-portrait"},
                         Case{"tablet-landscape", "tournaments-leaderboards-page-swipe-tablet-landscape"}}) {
        SCOPED_TRACE(c.device);
        OpenBoards(c.device, true);
        Drag(-160, 0, true);
        EXPECT_LT(PagesX(), -20);
        auto shot = Shot(c.shot);
        ASSERT_NE(shot, nullptr);
        // The first page's player row on the left, the second page's one
        // coming in on the right (filled before it was ever opened).
        auto* mine = PageAt(0).Entry(5);
        auto* next = PageAt(1).Entry(5);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(next, nullptr);
        const auto safe = Engine::Screen::SafeArea();
        const auto left = mine->Rt()->GetWorldCorners();
        const auto right = next->Rt()->GetWorldCorners();
        // Near each row's upper edge, clear of its texts.
        const auto probe = [](const std::array<Engine::Vector3, 4>& corners, float x) {
            return Engine::Vector2{x, corners[0].y + (corners[1].y - corners[0].y) * 0.85f};
        };
        UI::Testing::ExpectPixel(*shot, safe, probe(left, left[2].x - 110), PlayerRow, "page 0");
        UI::Testing::ExpectPixel(*shot, safe, probe(right, right[0].x + 40), PlayerRow, "page 1");
        Screen->Inject(Testing::K::MouseUp, Pointer);
        Screen->Frames(30);
        EXPECT_EQ(View().LastTab(), 1);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
