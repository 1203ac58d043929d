#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_view.h"
#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Testing::PlayerRow;
constexpr float H = LeaderboardList::RowHeight;
constexpr int Rows = 40;

// The place number a row shows.
std::string Place(LeaderboardPlayerEntryView& row) {
    return row.Rank()->RankText()->GetText();
}

class PlaceChangeTest : public Testing::LeaderboardsScreenFixture {
protected:
    LeaderboardList& Page() { return *View().OpenPage(); }
    LeaderboardView& Board() { return *View().OpenLeaderboardView(); }
    TournamentsLeaderboardsScreenView& Modal() {
        return *Screen->manager->GetController<TournamentsLeaderboardsModalScreenController>()->View();
    }
    static float RestY(int index) { return -H * (static_cast<float>(index) + 0.5f); }
    static float Y(LeaderboardPlayerEntryView& row) { return row.Rt()->AnchoredPosition().y; }
    std::string You() { return Language->GetValueByKey("tournaments_leaderboards_you_pointer"); }
    // The player at `now` on a board last seen with the player at `seen`.
    std::shared_ptr<TournamentEvent> Moved(int seen, int now, std::int32_t seenScore = -1) {
        auto tournament = Tournament(1, Rows, now, "Player");
        tournament->Data.Progress().SeenPlayerRanks = {seen};
        if (seenScore >= 0) tournament->Data.Progress().SeenPlayerScores = {seenScore};
        return tournament;
    }
    void OpenModal(std::shared_ptr<TournamentEvent> tournament) {
        TournamentUISettings settings;
        settings.Tournament = std::move(tournament);
        Screens.OpenLeaderboardsModalScreen(*Screen->manager, settings, false, nullptr);
    }
    // Steps until the place change has ended; its length on the engine clock.
    float PlayOut(LeaderboardView& board) {
        int frames = 0;
        while (board.PositionChangeAnimation().IsActive() && frames < 60 * 8) {
            Screen->Step();
            ++frames;
        }
        EXPECT_FALSE(board.PositionChangeAnimation().IsActive());
        return static_cast<float>(frames) / 60;
    }
    // At rest: the player's row at `place`, every live row in its own
    // place and showing it, the list centred there and taking drags again.
    void ExpectSettledAt(int place) {
        auto& page = Page();
        EXPECT_EQ(Board().Copy(), nullptr);
        EXPECT_FALSE(page.Animating());
        EXPECT_FALSE(page.IsAnimatingEntryReplacement());
        EXPECT_EQ(page.PlayerPos(), place);
        EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(place), 0.5);
        auto* player = page.Entry(place);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Username()->GetText(), You());
        for (const auto& [index, row] : page.ItemViews()) {
            SCOPED_TRACE(index);
            EXPECT_TRUE(row->GetGameObject().ActiveSelf());
            EXPECT_EQ(row->UserInfo()->Pos, index);
            EXPECT_EQ(Place(*row), std::to_string(index + 1));
            EXPECT_FLOAT_EQ(Y(*row), RestY(index));
        }
    }
};

TEST_F(PlaceChangeTest, TheLiftedRowTravelsToItsNewPlaceWhileThePassedRowsSlideAndAreRenumbered) {
    struct Case {
        int seen;
        int now;
        float moveSeconds;
        const char* shot;  // taken half-way through the movement (none: no shot)
    };
    const Case cases[] = {
        {9, 2, LeaderboardView::MoveManySeconds, "tournaments-leaderboards-place-change-phone-portrait"},
        {7, 6, LeaderboardView::MoveOneSeconds, nullptr},   // a swap with the row above
        {2, 5, LeaderboardView::MoveManySeconds, nullptr},  // a fall: the rows passed go up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seen) + " -> " + std::to_string(c.now));
        MakeScreen("phone-portrait");
        OpenFull(Moved(c.seen, c.now));
        auto& page = Page();
        auto& board = Board();
        const int diff = std::abs(c.now - c.seen);
        const int low = std::min(c.seen, c.now);
        const int high = std::max(c.seen, c.now);
        const float sign = c.now < c.seen ? -1.0f : 1.0f;  // which way the rows passed slide
        // The player's row is lifted out at its old place; the list takes no drags.
        auto* copy = board.Copy();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(page.Animating());
        EXPECT_EQ(page.PlayerPos(), c.seen);
        EXPECT_EQ(copy->Username()->GetText(), You());
        ASSERT_NE(page.Entry(c.seen), nullptr);
        EXPECT_FALSE(page.Entry(c.seen)->GetGameObject().ActiveSelf());
        // No count-up on the full screen: lift, move, settle.
        EXPECT_NEAR(board.PositionChangeAnimation().Duration(),
                    LeaderboardView::PauseSeconds + LeaderboardView::ScaleUpSeconds + c.moveSeconds +
                        LeaderboardView::ScaleDownSeconds,
                    0.01);
        // A several-place move shows the passed rows' new places at once; a
        // swap keeps them until the lifted row has grown.
        for (int i = low; i <= high; ++i) {
            auto* row = page.Entry(i);
            if (i == c.seen || row == nullptr) continue;
            const int shown = diff > 1 ? i - static_cast<int>(sign) : i;
            EXPECT_EQ(Place(*row), std::to_string(shown + 1)) << i;
        }

        // Half-way through the movement the rows passed have slid together.
        int frames = 0;
        auto slid = [&] { return page.Entry(c.now) ? (Y(*page.Entry(c.now)) - RestY(c.now)) * sign : 0.0f; };
        while (slid() < H * 0.35f && frames++ < 60 * 4) Screen->Step();
        const float moved = slid();
        ASSERT_GT(moved, H * 0.35f);
        ASSERT_LT(moved, H * 0.9f);
        EXPECT_GT(copy->GetTransform().LocalScale().x, 1.0f);  // still lifted
        for (const auto& [index, row] : page.ItemViews()) {
            if (index == c.seen) continue;
            const bool passed = index >= low && index <= high;
            EXPECT_NEAR(Y(*row), RestY(index) + (passed ? sign * moved : 0), 0.5) << index;
            if (passed) {
                EXPECT_EQ(Place(*row), std::to_string(index - static_cast<int>(sign) + 1)) << index;
            }
        }
        if (c.shot != nullptr) {
            auto shot = Shot(c.shot);
            ASSERT_NE(shot, nullptr);
            const auto centre = UI::Testing::UiScreen::CentreOf(*copy->Rt());
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y}, PlayerRow,
                                     "lifted row");
        }
        // Once moved, the copy stands on the new place's spot, right next to
        // the first row beyond the ones passed, and settles there.
        while (slid() < H - 0.01f && frames++ < 60 * 4) Screen->Step();
        ASSERT_NE(board.Copy(), nullptr);
        EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(c.now), 0.5);
        auto* beyond = page.Entry(c.now + static_cast<int>(sign));
        ASSERT_NE(beyond, nullptr);
        const auto corners = beyond->Rt()->GetWorldCorners();
        const float rowOnScreen = corners[1].y - corners[0].y;  // the screen's y runs up the board
        EXPECT_NEAR(UI::Testing::UiScreen::CentreOf(*copy->Rt()).y,
                    UI::Testing::UiScreen::CentreOf(*beyond->Rt()).y + sign * rowOnScreen, 0.5);
        PlayOut(board);
        Screen->Frames(2);
        ExpectSettledAt(c.now);
        EXPECT_EQ(UI::FindRect(page, "RowCopy"), nullptr);
    }
}

TEST_F(PlaceChangeTest, TheModalScreenCountsTheScoreUpAndTheFullScreenDoesNot) {
    struct Case {
        bool modal;
        std::int32_t gained;
        float countSeconds;
    };
    const Case cases[] = {
        {true, 4, 1.0f},    // 0.25 s a point
        {true, 20, 2.0f},   // capped
        {false, 20, 0.0f},  // the full screen shows the new score at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modal ? "modal +" : "full +") + std::to_string(c.gained));
        MakeScreen("phone-portrait");
        auto tournament = Moved(9, 2);
        const std::int32_t score = tournament->Leaderboards[0].data[2].Score();
        tournament->Data.Progress().SeenPlayerScores = {score - c.gained};
        if (c.modal) {
            OpenModal(tournament);
        } else {
            OpenFull(tournament);
        }
        Screen->Frames(3);
        auto& view = c.modal ? Modal() : View();
        auto& board = *view.OpenLeaderboardView();
        auto* copy = board.Copy();
        ASSERT_NE(copy, nullptr);
        const float rest = LeaderboardView::PauseSeconds + LeaderboardView::ScaleUpSeconds +
                           LeaderboardView::MoveManySeconds + LeaderboardView::ScaleDownSeconds;
        EXPECT_NEAR(board.PositionChangeAnimation().Duration(), c.countSeconds + rest, 0.01);
        // The score as shown, without its group separators.
        auto shown = [&] {
            std::string digits;
            for (const char ch : copy->Score()->GetText()) {
                if (ch >= '0' && ch <= '9') digits += ch;
            }
            return std::stoi(digits);
        };
        if (!c.modal) {
            EXPECT_EQ(shown(), score);
            continue;
        }
        EXPECT_LT(shown(), score);
        EXPECT_GE(shown(), score - c.gained);
        // Counting: between the two scores at some step, never past the new one.
        bool between = false;
        for (int i = 0; i < 60 * 3 && board.Copy() != nullptr && shown() < score; ++i) {
            Screen->Step();
            ASSERT_NE(board.Copy(), nullptr);
            between = between || (shown() > score - c.gained && shown() < score);
            EXPECT_LE(shown(), score);
        }
        EXPECT_TRUE(between);
        ASSERT_NE(board.Copy(), nullptr);
        EXPECT_EQ(shown(), score);
        EXPECT_TRUE(view.OpenPage()->Animating());
        PlayOut(board);
    }
}

TEST_F(PlaceChangeTest, LeavingMidWayPutsEveryRowBackAndUpdatesWaitForTheEnd) {
    MakeScreen("phone-portrait");
    OpenFull(Moved(9, 2));
    auto& page = Page();
    Screen->Frames(60);
    ASSERT_NE(Board().Copy(), nullptr);
    // An update while the change plays waits for it to end.
    Host.updated.Raise();
    EXPECT_NE(Board().Copy(), nullptr);
    EXPECT_TRUE(page.Animating());
    // Leaving the screen completes the change at once.
    Screen->manager->Back();
    Screen->Frames(30);
    EXPECT_EQ(Board().Copy(), nullptr);
    EXPECT_FALSE(page.Animating());
    EXPECT_EQ(page.PlayerPos(), 2);
    for (const auto& [index, row] : page.ItemViews()) {
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << index;
        EXPECT_EQ(row->UserInfo()->Pos, index) << index;
        EXPECT_FLOAT_EQ(Y(*row), RestY(index)) << index;
    }
}

TEST_F(PlaceChangeTest, TheFinishWaitsForTheChangeToEndBeforeItsCompletion) {
    MakeScreen("phone-portrait");
    OpenFull(Moved(9, 2));
    Screen->Frames(30);
    ASSERT_NE(Board().Copy(), nullptr);
    bool done = false;
    ASSERT_TRUE(Screens.TryProceedTournamentFinished(*Screen->manager, [&] { done = true; }));
    Screen->Frames(10);
    EXPECT_FALSE(done);
    EXPECT_NE(Board().Copy(), nullptr);
    PlayOut(Board());
    Screen->Frames(3);
    EXPECT_TRUE(done);
    ExpectSettledAt(2);
}

TEST_F(PlaceChangeTest, AnUpdateWithANewPlacePlaysTheChangeWithoutCountUpAndTheSamePlaceKeepsTheScroll) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament(1, Rows, 20, "Player");
    tournament->Data.Progress().SeenPlayerScores = {0};
    OpenModal(tournament);
    Screen->Frames(3);
    SettlePages(&Modal());
    auto& board = *Modal().OpenLeaderboardView();
    auto& page = *Modal().OpenPage();
    ASSERT_EQ(board.Copy(), nullptr);  // first visit: no change to play
    // Same place: refreshed in place.
    const float offset = page.ScrollOffset();
    Host.updated.Raise();
    Screen->Frames(2);
    EXPECT_EQ(board.Copy(), nullptr);
    EXPECT_FLOAT_EQ(page.ScrollOffset(), offset);
    // The player climbs from 21st to 15th.
    MovePlayer(*tournament, 20, 14);
    const auto& player = tournament->Leaderboards[0].data[14];
    Host.updated.Raise();
    ASSERT_NE(board.Copy(), nullptr);
    EXPECT_EQ(page.PlayerPos(), 20);
    EXPECT_NEAR(page.ScrollOffset(), page.CenteredOffset(20), 0.5);  // centred on the old place first
    EXPECT_EQ(board.Copy()->Score()->GetText(), Host.FormatNumber(player.Score()));
    EXPECT_NEAR(board.PositionChangeAnimation().Duration(),
                LeaderboardView::PauseSeconds + LeaderboardView::ScaleUpSeconds + LeaderboardView::MoveManySeconds +
                    LeaderboardView::ScaleDownSeconds,
                0.01);
    PlayOut(board);
    EXPECT_EQ(page.PlayerPos(), 14);
    EXPECT_FALSE(page.Animating());
}

TEST_F(PlaceChangeTest, ParticlesFollowAClimbOnlyAndASeenPlaceOffTheBoardShowsTheNewPlaceAtOnce) {
    struct Case {
        int seen;
        int now;
        bool particles;
    };
    const Case cases[] = {{9, 2, true}, {2, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seen) + " -> " + std::to_string(c.now));
        MakeScreen("phone-portrait");
        OpenFull(Tournament(1, Rows, c.now, "Player"));
        auto& page = Page();
        auto& board = Board();
        // As on a screen without a prize row.
        board.Init(page, LeaderboardType::total_score, false, true, nullptr);
        std::vector<Engine::Vector3> at;
        board.OnParticles.Add([&](Engine::Vector3 p) { at.push_back(p); });
        board.ShowLeaderboard(LeaderboardsOpenData(c.seen, c.now), Host.current->Leaderboards[0].data);
        PlayOut(board);
        ASSERT_EQ(at.size(), c.particles ? 1u : 0u);
        if (c.particles) {
            // Where the copy stood at the end: the player's row, centred.
            Screen->Frames(1);
            const auto row = page.Entry(c.now)->GetTransform().Position();
            EXPECT_NEAR(at[0].y, row.y, 1.0f);
        }
    }
    // A seen place beyond the board (damaged progress) plays nothing.
    MakeScreen("phone-portrait");
    OpenFull(Moved(Rows + 50, 12));
    EXPECT_EQ(Board().Copy(), nullptr);
    ExpectSettledAt(12);
}

TEST_F(PlaceChangeTest, ThePlaceChangeOnATabletInLandscape) {
    MakeScreen("tablet-landscape");
    OpenFull(Moved(9, 2));
    auto& page = Page();
    auto& board = Board();
    ASSERT_NE(board.Copy(), nullptr);
    int frames = 0;
    // Half-way: the row next above the old place has slid half a row down.
    while (page.Entry(8) && Y(*page.Entry(8)) - RestY(8) > -H * 0.5f && frames++ < 60 * 4) Screen->Step();
    ASSERT_NE(page.Entry(8), nullptr);
    ASSERT_NE(board.Copy(), nullptr);
    auto shot = Shot("tournaments-leaderboards-place-change-tablet-landscape");
    ASSERT_NE(shot, nullptr);
    const auto centre = UI::Testing::UiScreen::CentreOf(*board.Copy()->Rt());
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y}, PlayerRow, "lifted row");
    PlayOut(board);
    Screen->Frames(2);
    ExpectSettledAt(2);
}

class PlaceSwapTest : public Testing::AvatarsScreenFixture {};

TEST_F(PlaceSwapTest, ASwapWithTheRowAboveTradesMedalAndGiftLooksWhileTheCopyIsLifted) {
    struct Case {
        int seen;
        int now;
        bool giftChange;  // the new place wins the board's avatar the old one did not
    };
    // Medals on the first three places, the avatar on the first five: a climb
    // onto bronze, and one onto the last place that wins the avatar.
    for (const Case c : {Case{3, 2, false}, Case{5, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.seen) + " -> " + std::to_string(c.now));
        MakeRowsScreen("phone-portrait");
        auto tournament = Tournament(1, Rows, c.now, "Player");
        WithPrizes(*tournament);
        tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
        tournament->Data.Progress().SeenPlayerRanks = {c.seen};
        OpenFull(tournament);
        AnswerLoads();
        auto& page = *View().OpenPage();
        auto& board = *View().OpenLeaderboardView();
        auto* copy = board.Copy();
        ASSERT_NE(copy, nullptr);
        auto* passed = page.Entry(c.now);
        ASSERT_NE(passed, nullptr);
        EXPECT_EQ(copy->HasGiftToReceive(), !c.giftChange);
        EXPECT_TRUE(passed->HasGiftToReceive());
        // Half-way through the lift both badges cross-fade to the other's place.
        int frames = 0;
        while (copy->GetTransform().LocalScale().x < 1.01f && frames++ < 60 * 3) Screen->Step();
        EXPECT_EQ(copy->Rank()->RankTextAnimated()->GetText(), std::to_string(c.now + 1));
        EXPECT_EQ(passed->Rank()->RankTextAnimated()->GetText(), std::to_string(c.seen + 1));
        EXPECT_GT(copy->Rank()->AnimatedAlpha(), 0);
        EXPECT_LT(copy->Rank()->StaticAlpha(), 1);
        EXPECT_GT(passed->Rank()->AnimatedAlpha(), 0);
        EXPECT_LT(passed->Rank()->StaticAlpha(), 1);
        // The copy shows the gift its new place wins (a new one fading in).
        ASSERT_NE(copy->Gift(), nullptr);
        EXPECT_TRUE(copy->Gift()->IsActive());
        // Not renumbered before the lift ends.
        EXPECT_EQ(passed->Rank()->RankText()->GetText(), std::to_string(c.now + 1));
        while (board.PositionChangeAnimation().IsActive() && frames++ < 60 * 6) Screen->Step();
        Screen->Frames(2);
        // Settled: the player's row wins what its new place wins, the passed row lost it.
        auto* player = page.Entry(c.now);
        auto* below = page.Entry(c.seen);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(player->Username()->GetText(), Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
        EXPECT_EQ(player->IsRanked(), c.now < 3);
        EXPECT_EQ(below->IsRanked(), c.seen < 3);
        EXPECT_EQ(player->HasGiftToReceive(), c.now < 5);
        EXPECT_EQ(below->HasGiftToReceive(), c.seen < 5);
        EXPECT_EQ(Place(*below), std::to_string(c.seen + 1));
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
