/*
 * Checks how the widget picks its face, fills its rows and answers taps and updates, mainly
 * through labels, active flags and the host's log of calls. A test changes the tournament's data
 * and then raises its update event, directly or through SetPlayerPlace, and looks at what the
 * widget did with it. Several tests run a table of cases in one fixture, so state that a case
 * leaves on the host has to be reset or rebuilt before the next. Places count from zero in the
 * data and from one in the labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/widget/testing/widget_fixture.h"
#include "sdk/tournaments/ui/widget/widget_active_state.h"
#include "sdk/tournaments/ui/widget/widget_animation_state.h"
#include "sdk/tournaments/ui/widget/widget_calibration_state.h"
#include "sdk/tournaments/ui/widget/widget_position_indicator.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Values = TournamentsWidgetController::TemplateValues;
using Scroll = TournamentsWidgetScrollState;
using Log = std::vector<std::string>;

const Values RowsWidget{false, false, LeaderboardType::None};
const Values MiniWidget{true, true, LeaderboardType::total_score};

// Adds nothing to the fixture; the derived type gives these tests a suite name of their own.
class TournamentsWidgetTest : public Testing::WidgetFixture {};

// ---- faces, texts and height ----------------------------------------------------

TEST_F(TournamentsWidgetTest, TheFaceFollowsCalibrationAndTheTemplateAndSetsTheHeight) {
    // Games left decide first: any count above zero gives the calibration face for both templates.
    // Only at zero does the template matter, with RowsWidget giving ActiveState and MiniWidget
    // AnimationState.
    struct Case {
        const char* name;
        Values values;
        int gamesLeft;
        const char* face;
        const char* text;  // the calibration label, when that face shows
    };
    const Case cases[] = {
        {"two games left", RowsWidget, 2, "CalibrationState", "Play 2 more games to get your place."},
        {"one game left", RowsWidget, 1, "CalibrationState", "Play 1 more game to get your place."},
        {"calibrating, newer widget", MiniWidget, 3, "CalibrationState", "Play 3 more games to get your place."},
        {"ranked", RowsWidget, 0, "ActiveState", nullptr},
        {"ranked, newer widget", MiniWidget, 0, "AnimationState", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament(20, 4, c.gamesLeft);
        auto& widget = MakeWidget(c.values);
        widget.Show();
        Screen->Frames(1);
        for (const char* face : {"CalibrationState", "ActiveState", "AnimationState"}) {
            // Compares both ways, so the expected face must be shown and the other two must not.
            EXPECT_EQ(Shown(face), std::string(face) == c.face) << face;
        }
        if (c.text != nullptr) {
            EXPECT_EQ(Label("CalibrationText")->GetText(), c.text);
        }
        // The widget is as high as its header and its face.
        auto* element = Widget->GetComponent<Engine::UI::LayoutElement>().get();
        ASSERT_NE(widget.ActiveFace(), nullptr);
        EXPECT_FLOAT_EQ(element->PreferredHeight(),
                        widget.ActiveFace()->PreferredHeight() + TournamentsWidgetTemplate::HeaderHeight);
        // The preferred height alone is only a request to the layout; this checks that the root
        // really got it, which needs the frame run above.
        EXPECT_FLOAT_EQ(UI::FindRect(widget, "Root")->GetRect().height, element->PreferredHeight());
        // One Show gives exactly one report. The log is cleared afterwards because the same host
        // serves the next case.
        EXPECT_EQ(Host->calls, (Log{"shown"}));
        Host->calls.clear();
    }
}

TEST_F(TournamentsWidgetTest, TheCalibrationFaceShowsTheWaitingNoticeAndGrowsWithIt) {
    auto tournament = Tournament(20, 4, 2);
    // The flag is set before the widget shows, so the first fill already takes the waiting text.
    tournament->WaitingForUpdate = true;
    auto& widget = MakeWidget(RowsWidget);
    widget.Show();
    EXPECT_EQ(Label("CalibrationText")->GetText(),
              Language->GetValueByKey("tournaments_widget_calibration_no_internet"));
    EXPECT_TRUE(Shown("CalibrationNoInternet"));
    // Kept as a number while the notice is visible, since the update below changes the face's
    // height.
    const float waiting = widget.ActiveFace()->PreferredHeight();

    // The service confirms the game: the count again, without the notice.
    SetPlayerPlace(*tournament, 4);
    EXPECT_EQ(Label("CalibrationText")->GetText(), "Play 2 more games to get your place.");
    EXPECT_FALSE(Shown("CalibrationNoInternet"));
    // Without the notice the face is lower by 22 plus one Spacing, so the gap goes together with
    // the notice and no empty strip stays behind.
    EXPECT_FLOAT_EQ(waiting - widget.ActiveFace()->PreferredHeight(), 22 + WidgetCalibrationState::Spacing);
}

TEST_F(TournamentsWidgetTest, AWidgetWithoutAnActiveVisibleTournamentHides) {
    struct Case {
        const char* name;
        void (*change)(Testing::RecordingWidgetHost&);
    };
    const Case cases[] = {
        {"module gone", [](Testing::RecordingWidgetHost& h) { h.enabled = false; }},
        {"no tournament", [](Testing::RecordingWidgetHost& h) { h.current.reset(); }},
        {"silent", [](Testing::RecordingWidgetHost& h) { h.current->Silent = true; }},
        {"pending", [](Testing::RecordingWidgetHost& h) { h.current->State = TournamentState::Pending; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case switches the module off on the shared host, so it is switched on again
        // here. Tournament() likewise gives the host a current tournament, which the "silent" and
        // "pending" cases dereference after "no tournament" has emptied it.
        Host->enabled = true;
        Tournament(20, 4);
        auto& widget = MakeWidget(RowsWidget);
        int hides = 0;
        auto token = widget.OnHide().Subscribe([&] { ++hides; });
        // The change comes after the widget is made, so the widget has to ask the host again
        // rather than rely on what held when it was built.
        c.change(*Host);
        // The answer must already be false before Show, so a caller can ask without showing the
        // widget first.
        EXPECT_FALSE(widget.GetWidgetStateOnShow());
        widget.Subscribe();
        widget.Show();
        EXPECT_FALSE(Part("Root")->ActiveSelf());
        // Hiding is reported once, although both the state query and Show met the same missing
        // tournament.
        EXPECT_EQ(hides, 1);
        // Drops what Show logged, so the empty log below speaks of the tap alone.
        Host->calls.clear();
        EXPECT_FALSE(Screen->ClickOn(widget, "SeeAllButton")) << "nothing to tap";
        EXPECT_TRUE(Host->calls.empty());
    }
}

TEST_F(TournamentsWidgetTest, TheWidgetFollowsUpdatesUntilHiddenOrTheTournamentGoes) {
    auto tournament = Tournament(20, 4, 3);
    auto& widget = MakeWidget(RowsWidget);
    int refreshes = 0;
    auto token = widget.OnWidgetStateChanged.Subscribe([&] { ++refreshes; });
    widget.Show();
    // Had this call subscribed again, the single update below would raise the count from 2 to 4
    // instead of 3.
    widget.Show();  // a second show refreshes but never follows twice
    EXPECT_EQ(refreshes, 2);
    // Set before SetPlayerPlace, because the update it raises is what makes the widget read the
    // games left and change its face.
    Record.GamesLeft = 0;
    SetPlayerPlace(*tournament, 2);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(Shown("ActiveState")) << "calibration over: the rows";
    EXPECT_EQ(Label("Row1", "Position")->GetText(), "3");

    widget.Hide();
    // Place 1 would read "2", so the unchanged "3" shows that the update did not reach the rows.
    SetPlayerPlace(*tournament, 1);
    EXPECT_EQ(refreshes, 3) << "hidden: no longer following";
    EXPECT_EQ(Label("Row1", "Position")->GetText(), "3");

    // A refresh without a tournament hides the see-all button and stops following.
    widget.Show();
    Host->current.reset();
    // The local pointer keeps the tournament alive after the host has let go of it, so its event
    // can still be raised. This refresh finds no current tournament and ends the subscription.
    tournament->OnTournamentUpdated.Raise();
    EXPECT_FALSE(Shown("SeeAllButton"));
    Host->current = tournament;
    // Place 0 would read "1". The host has its tournament back, so only the ended subscription can
    // keep the label at "2".
    SetPlayerPlace(*tournament, 0);
    EXPECT_EQ(Label("Row1", "Position")->GetText(), "2") << "the face keeps its last content";
}

// ---- the rows face --------------------------------------------------------------

TEST_F(TournamentsWidgetTest, TheRowsShowThePlacesAndScoreOfEachBoardLayout) {
    // One case per board layout. Two boards show both rows and no score; a single board shows its
    // own row and the score row.
    struct Case {
        const char* name;
        bool total, best;
        const char* title;
        bool row1, row2, score;
        const char* scoreName;
        const char* scoreText;
        float row2AnchorMinY;
    };
    // The player at place 5 with 4852 total points, 880 best, 77 pending.
    const Case cases[] = {
        {"two boards", true, true, "tournaments_widget_title_1", true, true, false, "", "", 0},
        {"total only", true, false, "tournaments_widget_title", true, false, true, "tournaments_widget_total_score",
         "4929", 0},
        {"best only", false, true, "tournaments_widget_title", false, true, true, "tournaments_widget_best_score",
         "880", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tournament = Tournament(20, 4, 0, c.total, c.best);
        // Pending points count towards the total but not the best score: 4852 + 77 = 4929, while
        // the best stays 880. They are set before Show, which fills the labels.
        tournament->Data.Progress().PendingScore = 77;
        auto& widget = MakeWidget(RowsWidget);
        widget.Show();
        EXPECT_EQ(Label("Title")->GetText(), Language->GetValueByKey(c.title));
        EXPECT_EQ(Shown("Row1"), c.row1);
        EXPECT_EQ(Shown("Row2"), c.row2);
        EXPECT_EQ(Shown("RowScore"), c.score);
        if (c.row1) {
            EXPECT_EQ(Label("Row1", "Position")->GetText(), "5");
        }
        if (c.row2) {
            EXPECT_EQ(Label("Row2", "Position")->GetText(), "5");
        }
        if (c.score) {
            EXPECT_EQ(Label("RowScore", "Name")->GetText(), Language->GetValueByKey(c.scoreName));
            EXPECT_EQ(Label("RowScore", "Score")->GetText(), c.scoreText);
            EXPECT_FALSE(Shown("Star"));
        }
        // Alone, the best board's row starts at 0.5 and so moves to the upper half; in the other
        // layouts it starts at 0.
        EXPECT_FLOAT_EQ(UI::FindRect(widget, "Row2")->AnchorMin().y, c.row2AnchorMinY);
    }
    // A single best board that gains the total board: both rows, each in its half.
    auto single = Tournament(20, 4, 0, false, true);
    MakeWidget(RowsWidget).Show();
    // The record changes first and the update follows, as the widget notices the new board only
    // when it refreshes.
    Record.InfoOptionalField[0].HasTotalScore = true;
    SetPlayerPlace(*single, 4);
    EXPECT_TRUE(Shown("Row1"));
    EXPECT_TRUE(Shown("Row2"));
    // An upper anchor of 0.5 puts Row2 back in the lower half, so the raised position of the
    // single layout must not stick.
    EXPECT_FLOAT_EQ(UI::FindRect(*Widget->GetComponent<TournamentsWidgetController>(), "Row2")->AnchorMax().y, 0.5f);

    // The two-board names; a custom key and the star for a single board.
    Tournament(20, 4);
    MakeWidget(RowsWidget).Show();
    EXPECT_EQ(Label("Row1", "Name")->GetText(), Language->GetValueByKey("tournaments_widget_total_score"));
    EXPECT_EQ(Label("Row2", "Name")->GetText(), Language->GetValueByKey("tournaments_widget_best_score"));
    Host->settings._useStarIconOnWidget = true;
    // The star setting is tried with a total board only, since the score row does not show with
    // two boards.
    Tournament(20, 4, 0, true, false);
    MakeWidget(RowsWidget).Show();
    EXPECT_EQ(Label("RowScore", "Name")->GetText(), Language->GetValueByKey("tournaments_widget_total_stars"));
    EXPECT_TRUE(Shown("Star"));
    // The star setting is still on here, so this also shows that the custom key wins over the
    // star's name.
    Host->settings._widgetSecondRowTotalCustomKey = "tournaments_widget_title";
    MakeWidget(RowsWidget).Show();
    EXPECT_EQ(Label("RowScore", "Name")->GetText(), Language->GetValueByKey("tournaments_widget_title"));
}

TEST_F(TournamentsWidgetTest, TheBadgeShowsPlacesWonOrLostAndHidesWhileWaiting) {
    struct Case {
        int from, to;
        bool shown;
        const char* delta;
        bool up;
        Engine::Color color;
    };
    // The delta is the old place minus the new one: 7 to 4 gives 3 and the up arrow, 4 to 6 gives
    // -2, printed as "2" with the down arrow, and 4 to 4 gives 0 and no badge.
    const Case cases[] = {
        {4, 4, false, "", false, {}},
        {7, 4, true, "3", true, WidgetPositionIndicator::DefaultAscColor},
        {4, 6, true, "2", false, WidgetPositionIndicator::DefaultDescColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        auto tournament = Tournament(20, c.from, 0, true, false);
        // The move happens before the widget is made, so the badge must come from the stored
        // places and not from an update seen while shown.
        SetPlayerPlace(*tournament, c.to);
        MakeWidget(RowsWidget).Show();
        auto* row = Part("Row1");
        auto* badge = UI::FindDeep(row->GetTransform(), "Badge");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.shown);
        // A hidden badge has no number, arrow or colour to compare, and the waiting step below
        // needs a badge that was visible before.
        if (!c.shown) continue;
        auto* rect = static_cast<Engine::UI::RectTransform*>(badge);
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*rect, "Delta")->GetText(), c.delta);
        EXPECT_EQ(UI::FindObject(*rect, "Up")->ActiveSelf(), c.up);
        EXPECT_EQ(UI::FindObject(*rect, "Down")->ActiveSelf(), !c.up);
        const auto color = badge->GetGameObject().GetComponent<Engine::UI::Image>()->GetColor();
        EXPECT_EQ(color, c.color);

        // A game waiting for the service: the notice instead of the place, no badge.
        tournament->WaitingForUpdate = true;
        tournament->OnTournamentUpdated.Raise();
        EXPECT_TRUE(Shown("NoInternet"));
        // ActiveSelf reads the label's own flag, so the place must be switched off itself and not
        // merely sit under a hidden parent.
        EXPECT_FALSE(Label("Row1", "Position")->GetGameObject().ActiveSelf());
        EXPECT_FALSE(badge->GetGameObject().ActiveSelf());
    }
}

// ---- see-all, subscriptions and the scroll hint ---------------------------------

TEST_F(TournamentsWidgetTest, SeeAllPlaysTheClickOpensTheTournamentAndReports) {
    auto tournament = Tournament(20, 4);
    auto& widget = MakeWidget(RowsWidget);
    widget.Subscribe();
    widget.Show();
    // The button needs a laid-out frame before a click can land on it; the log is cleared next to
    // leave out what Show reported.
    Screen->Frames(1);
    Host->calls.clear();
    ASSERT_TRUE(Screen->ClickOn(widget, "SeeAllButton"));
    // The order counts: the click sound call comes first, then the tournament opens, and the
    // report comes last.
    EXPECT_EQ(Host->calls, (Log{"click", "open", "clicked"}));

    // After Unsubscribe the button does nothing; a second Subscribe gives one call.
    widget.Unsubscribe();
    Host->calls.clear();
    Screen->ClickOn(widget, "SeeAllButton");
    EXPECT_TRUE(Host->calls.empty());
    widget.Subscribe();
    widget.Subscribe();
    Screen->ClickOn(widget, "SeeAllButton");
    EXPECT_EQ(Host->calls, (Log{"click", "open", "clicked"}));

    // The module gone: nothing.
    Host->enabled = false;
    Host->calls.clear();
    Screen->ClickOn(widget, "SeeAllButton");
    EXPECT_TRUE(Host->calls.empty());
}

TEST_F(TournamentsWidgetTest, TheScrollHintIsGivenOncePerWidget) {
    struct Case {
        const char* name;
        Values values;
        int seen;
        bool online;
        std::vector<Scroll> hints;
    };
    // The player is at place 4 in each case. Seen at 9 gives Animation in the newer widget, seen
    // at 4 or never (-1) gives NoScroll, and the rows widget gives NoScroll even for 9.
    const Case cases[] = {
        {"never seen", MiniWidget, -1, true, {Scroll::NoScroll}},
        {"seen at the new place", MiniWidget, 4, true, {Scroll::NoScroll}},
        {"seen elsewhere", MiniWidget, 9, true, {Scroll::Animation}},
        {"rows widget, seen elsewhere", RowsWidget, 9, true, {Scroll::NoScroll}},
        {"offline", MiniWidget, 4, false, {Scroll::NoInternet, Scroll::NoScroll}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOnline(c.online);
        auto tournament = Tournament(20, 4, 0, true, true, c.seen);
        auto& widget = MakeWidget(c.values);
        std::vector<Scroll> hints;
        auto token = widget.OnTournamentDataLoaded.Subscribe([&](Scroll s) { hints.push_back(s); });
        widget.Show();
        // Online, this extra update must not add a second hint. Offline, the list ends up with
        // NoInternet followed by NoScroll, and WidgetScrollState keeps the last one.
        tournament->OnTournamentUpdated.Raise();
        EXPECT_EQ(hints, c.hints);
        EXPECT_EQ(widget.WidgetScrollState(), c.hints.back());
        if (!c.online) {
            EXPECT_TRUE(Shown("NoInternetGroup"));
            EXPECT_FALSE(Shown("MiniLeaderboard"));
        }
    }
    // A game waiting for the service: the hint waits for the confirmed answer.
    SetOnline(true);
    auto tournament = Tournament(20, 4, 0, true, true, 9);
    tournament->WaitingForUpdate = true;
    auto& widget = MakeWidget(MiniWidget);
    std::vector<Scroll> hints;
    auto token = widget.OnTournamentDataLoaded.Subscribe([&](Scroll s) { hints.push_back(s); });
    widget.Show();
    EXPECT_TRUE(hints.empty());
    EXPECT_FALSE(widget.IsLoadedDataTournament());
    // Confirming place 4 against the last seen 9 releases the held hint, and it is Animation, so
    // the wait delays the choice without changing it.
    SetPlayerPlace(*tournament, 4);
    EXPECT_EQ(hints, (std::vector<Scroll>{Scroll::Animation}));
}

}  // namespace
}  // namespace Quillfern::Tournaments
