/*
 * Drives the widget through a fixture that steps time by hand and checks the leaderboard move, the
 * paths without one, and the offline retry. ShowMini sets up a tournament, subscribes to the
 * widget's events and shows it; the tests then start the move and compare what they see before,
 * during and after it. The handlers write to `notices`, while the host's calls and the screen
 * events are logged by the fixture. Frames takes seconds, while Screen->Frames takes a number of
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/widget/testing/widget_fixture.h"
#include "sdk/tournaments/ui/widget/widget_animation_state.h"
#include "sdk/tournaments/ui/widget/widget_leaderboard_view.h"

namespace Quillfern::Tournaments {
namespace {

using Values = TournamentsWidgetController::TemplateValues;
using Log = std::vector<std::string>;

// The second flag is the one that the case without a move turns off.
const Values MiniWidget{true, true, LeaderboardType::total_score};

class MiniLeaderboardTest : public Testing::WidgetFixture {
protected:
    // A shown mini-leaderboard widget with the player at `place`, last seen at `seen`.
    TournamentsWidgetController& ShowMini(int place, int seen, Values values = MiniWidget) {
        Tournament(30, place, 0, true, true, seen);
        auto& widget = MakeWidget(values);
        widget.Subscribe();
        // Subscribed before Show, so that the log also holds what the first show raises, such as
        // "offline".
        animating = widget.OnAnimatingStateChanged.Subscribe([this](bool a) { notices.push_back(a ? "anim" : "end"); });
        ends = widget.OnEndStateChanged.Subscribe([this](bool s) { notices.push_back(s ? "shown" : "offline"); });
        widget.Show();
        Screen->Frames(1);
        return widget;
    }
    WidgetLeaderboardView& View() {
        return *Widget->GetComponent<TournamentsWidgetController>()->AnimationFace()->Leaderboard();
    }
    std::string CopyText(const char* part) {
        auto* copy = View().FloatingCopy();
        auto* found = copy ? UI::FindDeep(copy->GetTransform(), part) : nullptr;
        // An empty text stands for a missing copy or part, so a check fails on the comparison and
        // does not crash.
        return found ? found->GetGameObject().GetComponent<Engine::UI::Text>()->GetText() : "";
    }
    // The place numbers the list shows, from the top.
    std::vector<std::string> Places(int from, int to) {
        std::vector<std::string> out;
        auto* list = View().List();
        for (int i = from; i <= to; ++i) {
            auto* row = UI::FindRect(*list, "Row" + std::to_string(i));
            // A row that is not there gives "?", which matches no place number.
            out.push_back(row ? UI::FindPart<Engine::UI::Text>(*row, "RankText")->GetText() : "?");
        }
        return out;
    }
    // The row's middle lies inside the list's viewport.
    bool OnScreen(int index) {
        auto* list = View().List();
        auto* row = UI::FindRect(*list, "Row" + std::to_string(index));
        auto* viewport = static_cast<Engine::UI::RectTransform*>(list->Content()->Parent());
        const auto r = row->GetWorldCorners();
        const auto v = viewport->GetWorldCorners();
        // Corners 0 and 2 are opposite ones, so the mean of their y is the row's middle.
        const float middle = (r[0].y + r[2].y) / 2;
        return middle > v[0].y && middle < v[2].y;
    }
    // Index 0 is the total-score board; `at` throws if no seen rank is stored for it.
    int SeenRank() { return Host->current->Data.Progress().SeenPlayerRanks.at(0); }

    Log notices;
    // Declared after `notices`, so they are destroyed before the log that their handlers write to.
    Core::Subscription animating, ends;
};

// Each case checks the start of the move, the copy's new number and the final standings. The
// hidden row differs because some moves fill the list with the new order first: 3 -> 7 hides the
// new index, 7 -> 3 the old one.
TEST_F(MiniLeaderboardTest, ThePlayersRowMovesFromTheSeenPlaceToTheNewOne) {
    struct Case {
        int seen, place;
        int hidden;    // the row hidden under the floating copy
        int maskEdge;  // +1 top, -1 bottom
    };
    const Case cases[] = {
        {0, 5, 0, 1},   // first place lost
        {3, 7, 7, -1},  // moved down
        {7, 3, 7, -1},  // moved up
        {4, 0, 0, 1},   // first place won
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seen) + " -> " + std::to_string(c.place));
        notices.clear();
        // Each case makes its own widget, since a view plays its move only once.
        auto& widget = ShowMini(c.place, c.seen);
        auto* seeAll = UI::FindPart<Engine::UI::Button>(widget, "SeeAllButton");
        EXPECT_EQ(SeenRank(), c.seen) << "not seen until the move ends";
        // Emptied after the show, so that the exact comparisons below cover the move alone.
        Host->calls.clear();
        TakeEvents();

        widget.TryPlayAnimation();
        ASSERT_NE(View().FloatingCopy(), nullptr);
        EXPECT_EQ(View().HiddenIndex(), c.hidden);
        EXPECT_EQ(View().MovedMaskEdge(), c.maskEdge);
        EXPECT_TRUE(View().Animating());
        EXPECT_FALSE(seeAll->Interactable());
        // The expected score falls by 37 a place: 5000 for place 0, 4815 for place 5.
        EXPECT_EQ(CopyText("Score"), std::to_string(5000 - c.place * 37)) << "the new score at once";
        // 0.05 s is past CopyDelay (0.01) but before ScrollDelay (0.3): the copy has its number
        // and the list has not begun to scroll.
        Frames(0.05f);
        EXPECT_EQ(CopyText("RankText"), std::to_string(c.place + 1));
        EXPECT_EQ(SeenRank(), c.seen);

        // Brings the time to 1.45 s, past MidPoint at 1.3 s, where the last timed call runs.
        Frames(1.4f);
        EXPECT_FALSE(View().Animating());
        EXPECT_EQ(View().FloatingCopy(), nullptr);
        EXPECT_EQ(View().HiddenIndex(), -1);
        EXPECT_EQ(View().MovedMaskEdge(), 0);
        EXPECT_TRUE(seeAll->Interactable());
        EXPECT_EQ(SeenRank(), c.place);
        // The whole log is compared, so an extra, missing or reordered notice fails as well.
        EXPECT_EQ(notices, (Log{"anim", "shown", "end"}));
        EXPECT_EQ(Host->calls, (Log{"lock", "unlock"}));
        EXPECT_EQ(ScreenEvents(), (Log{"screen tr_lb_anim"}));
        // The final standings: the player at the new place, every place in order.
        const auto& rows = View().WorkingCopy();
        EXPECT_TRUE(rows.at(static_cast<std::size_t>(c.place)).IsPlayer());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Pos, static_cast<int>(i)) << i;
        EXPECT_TRUE(OnScreen(c.place)) << "the list ends at the player";
        // First place has no row above it, so the range starts at 0 there: place 0 expects "1" and
        // "2", place 5 expects "5", "6" and "7".
        const int from = std::max(0, c.place - 1);
        std::vector<std::string> places;
        for (int i = from; i <= c.place + 1; ++i) places.push_back(std::to_string(i + 1));
        EXPECT_EQ(Places(from, c.place + 1), places);

        // The move plays once.
        widget.TryPlayAnimation();
        EXPECT_EQ(View().FloatingCopy(), nullptr);
    }
}

TEST_F(MiniLeaderboardTest, WithoutAChangeToAnimateTheBoardIsFinalAndSeenAtOnce) {
    struct Case {
        const char* name;
        int seen;
        Values values;
    };
    // Each case meets a different reason to skip the move: no seen rank (-1), equal ranks (6 and
    // 6), and a template that does not ask for it although 9 and 6 differ.
    const Case cases[] = {
        {"never seen", -1, MiniWidget},
        {"seen at the new place", 6, MiniWidget},
        {"template without the move", 9, Values{true, false, LeaderboardType::total_score}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        auto& widget = ShowMini(6, c.seen, c.values);
        EXPECT_TRUE(Shown("MiniLeaderboard"));
        // No time has to pass: ShowLeaderboard reports the visit itself when there is nothing to
        // animate.
        EXPECT_EQ(SeenRank(), 6);
        EXPECT_TRUE(View().WorkingCopy().at(6).IsPlayer());
        EXPECT_TRUE(OnScreen(6));
        widget.TryPlayAnimation();
        EXPECT_EQ(View().FloatingCopy(), nullptr);
        EXPECT_FALSE(View().Animating());
        EXPECT_TRUE(notices.empty());
    }
}

TEST_F(MiniLeaderboardTest, ALaterShowAfterTheMoveOrDuringItNeverAnimatesAgain) {
    auto& widget = ShowMini(8, 2);
    auto tournament = Host->current;
    widget.TryPlayAnimation();
    ASSERT_TRUE(View().Animating());
    // Shown again while moving: final at once, and the move goes on.
    SetPlayerPlace(*tournament, 8);
    // 2 and 8 still differ and a move is asked for, so it is the running move that makes this show
    // final.
    View().ShowLeaderboard(2, 8, tournament->Leaderboards[0], *tournament, true, 0);
    EXPECT_TRUE(View().Animating());
    // Longer than the 1.3 s of the move, which the second show has not stopped.
    Frames(1.5f);
    EXPECT_FALSE(View().Animating());

    // After it: seen 8, now 1 - no second move.
    SetPlayerPlace(*tournament, 1);
    // Here the finished move is what rules out another: the ranks differ and the flag is true, yet
    // the board is final and place 1 counts as seen at once.
    View().ShowLeaderboard(8, 1, tournament->Leaderboards[0], *tournament, true, 0);
    widget.TryPlayAnimation();
    EXPECT_EQ(View().FloatingCopy(), nullptr);
    EXPECT_TRUE(View().WorkingCopy().at(1).IsPlayer());
    EXPECT_EQ(SeenRank(), 1);
}

TEST_F(MiniLeaderboardTest, DestroyingTheWidgetDuringTheMoveCompletesIt) {
    auto& widget = ShowMini(9, 2);
    widget.TryPlayAnimation();
    // Half a second in, the scroll is running and the call at MidPoint is still to come.
    Frames(0.5f);
    Engine::Destroy(*Widget);
    Screen->Frames(2);
    EXPECT_EQ(SeenRank(), 9);
    // The lock taken for the move must be given back even though the sequence never reaches its
    // own end.
    EXPECT_EQ(Host->calls.back(), "unlock");
    Frames(1.5f);  // the move's calls never outlive the widget
    EXPECT_EQ(SeenRank(), 9);
}

// Unlike destroying, hiding keeps the view, so its state can be checked after the move is cut
// short.
TEST_F(MiniLeaderboardTest, HidingDuringTheMoveCompletesIt) {
    auto& widget = ShowMini(9, 2);
    widget.TryPlayAnimation();
    Frames(0.5f);
    widget.Hide();
    // No frame runs after Hide, so the move has to be completed within the call itself.
    EXPECT_FALSE(View().Animating());
    EXPECT_EQ(View().FloatingCopy(), nullptr);
    EXPECT_EQ(SeenRank(), 9);
    EXPECT_EQ(Host->calls.back(), "unlock");
    // Hidden before MidPoint, the working copy must still end with the player at the new place.
    EXPECT_TRUE(View().WorkingCopy().at(9).IsPlayer());
}

TEST_F(MiniLeaderboardTest, OfflineTheRetryAsksAgainAndJudgesAfterFiveSeconds) {
    // Set before the widget is shown, so that its first show already finds no connection.
    SetOnline(false);
    auto& widget = ShowMini(4, 4);
    auto* face = widget.AnimationFace();
    EXPECT_EQ(face->State(), WidgetAnimationState::WidgetState::NoInternet);
    EXPECT_TRUE(Shown("NoInternetGroup"));
    EXPECT_EQ(notices, (Log{"offline"}));
    EXPECT_EQ(ScreenEvents(), (Log{"screen tr_no_connection"}));
    Host->calls.clear();

    // Still offline after the wait: the group again.
    ASSERT_TRUE(Screen->ClickOn(widget, "RetryButton"));
    EXPECT_TRUE(Shown("BoardLoader"));
    EXPECT_EQ(Host->calls, (Log{"request click"}));
    EXPECT_EQ(ScreenEvents(), (Log{"action retry"}));
    // 4.8 s and then 0.3 s more bracket the five seconds: the loader still shows just before the
    // limit, and the result is there at 5.1 s.
    Frames(4.8f);
    EXPECT_TRUE(Shown("BoardLoader"));
    Frames(0.3f);
    EXPECT_TRUE(Shown("NoInternetGroup"));
    EXPECT_FALSE(face->IsRetrying());

    // Back online: the board.
    ASSERT_TRUE(Screen->ClickOn(widget, "RetryButton"));
    // The connection returns only after the click, so the board appears only if the state is
    // judged at the end of the wait.
    SetOnline(true);
    Frames(5.1f);
    EXPECT_TRUE(Shown("MiniLeaderboard"));
    EXPECT_FALSE(Shown("BoardLoader"));
    EXPECT_TRUE(View().WorkingCopy().at(4).IsPlayer());

    // A result still unconfirmed after the wait: the group again.
    Host->current->WaitingForUpdate = true;
    // Puts the group back by hand, as the board has replaced it and the retry button is needed
    // again. The connection is on this time, so the unconfirmed result alone sends the widget
    // back.
    face->ShowNoInternet();
    ASSERT_TRUE(Screen->ClickOn(widget, "RetryButton"));
    Frames(5.1f);
    EXPECT_TRUE(Shown("NoInternetGroup"));
}

TEST_F(MiniLeaderboardTest, TheRetryButtonFitsItsCaptionWithinItsLimits) {
    struct Case {
        const char* caption;
        float width;
        bool autoSize;
    };
    // A short caption is held at the lower limit and a long one at the upper; auto-sizing is
    // expected only for the long one, which has to fit a button that grows no further.
    const Case cases[] = {
        {"OK", WidgetAnimationState::_MinWightRetryButton, false},
        {"Try to connect to the tournament once more", WidgetAnimationState::_MaxWightRetryButton, true},
    };
    auto& widget = ShowMini(4, 4);
    auto* face = widget.AnimationFace();
    auto* button = UI::FindRect(widget, "RetryButton");
    auto* label = UI::FindPart<Engine::UI::Text>(*button, "Label");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        label->SetText(c.caption);
        // The width is not expected to follow SetText by itself, so the method is called after
        // each new caption.
        face->SetWightRetryButton();
        EXPECT_FLOAT_EQ(button->SizeDelta().x, c.width);
        EXPECT_EQ(label->Settings().autoSize, c.autoSize);
    }
    // Between the limits: the caption's width plus the margin.
    label->SetText("Retry now");
    face->SetWightRetryButton();
    const float expected = label->PreferredWidth() + WidgetAnimationState::_OffsetWightRetryButton;
    // These two make sure that the caption really falls between the limits; if other text metrics
    // moved it outside, the test would stop here and not compare with a clamped width.
    ASSERT_GT(expected, WidgetAnimationState::_MinWightRetryButton);
    ASSERT_LT(expected, WidgetAnimationState::_MaxWightRetryButton);
    EXPECT_FLOAT_EQ(button->SizeDelta().x, expected);
}

}  // namespace
}  // namespace Quillfern::Tournaments
