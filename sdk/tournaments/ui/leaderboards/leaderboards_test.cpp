/*
 * Drives the full and modal leaderboards screens as a player would, with taps, drags, the back key
 * and stepped frames, and checks the outcome in three places: the view's parts and scroll, the
 * ordered calls recorded by the fake host, and the analytics events. Reading the analytics also
 * empties them, so tests read once to drop the opening events before the step they check. Host
 * calls stay until cleared by hand. Animations advance only with frames, so an assertion right
 * after an action sees the state before any movement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screens.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_templates.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

class LeaderboardsScreenTest : public Testing::LeaderboardsScreenFixture {};
using Testing::OtherRow;
using Testing::PlayerRow;
using K = Engine::Input::InputEvent::Kind;

// Place 24 of 40 is far enough from both ends for the list to centre it without being stopped by
// its limits. The Arabic case runs the same checks with translated texts and an Arabic player
// name.
TEST_F(LeaderboardsScreenTest, AFilledBoardOpensCentredOnThePlayerOnEachDevice) {
    struct Case {
        const char* device;
        const char* language;
        const char* shot;
    };
    const Case cases[] = {
        {"phone-portrait", "en", "tournaments-leaderboards-phone-portrait"},
        {"tablet-landscape", "en", "tournaments-leaderboards-tablet-landscape"},
        {"phone-portrait", "ar", "tournaments-leaderboards-ar-phone-portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        UseLanguage(c.language);
        MakeScreen(c.device);
        // Cleared before opening, so that the list compared at the end holds this case's calls
        // alone.
        Host.calls.clear();
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        auto* controller = OpenFull(Tournament(2, 40, 24, c.language == std::string("ar") ? "لاعب" : "Player"));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->ScreenId(), "tournaments_leaderboards");
        auto& view = View();
        EXPECT_TRUE(view.HasSegmentedControls());
        EXPECT_EQ(view.LastTab(), 0);
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(view, "Title")->GetText(), "Winter Cup");
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(view, "Timer")->GetText(), "5h 7m");
        ASSERT_NE(Tab(1), nullptr);
        EXPECT_EQ(Tab(0)->Settings().Text, Language->GetValueByKey("tournaments_leaderboards_tab_0"));
        EXPECT_EQ(Tab(1)->Settings().Text, Language->GetValueByKey("tournaments_leaderboards_tab_1"));
        EXPECT_TRUE(Tab(0)->IsSelected());
        EXPECT_FALSE(Tab(1)->IsSelected());
        auto shot = Shot(c.shot);
        ASSERT_NE(shot, nullptr);
        // The player's row sits in the middle of the list, its neighbours plain.
        auto* player = Row(24);
        ASSERT_NE(player, nullptr);
        const auto centre = UI::Testing::UiScreen::CentreOf(*player);
        const auto pages = UI::Testing::UiScreen::CentreOf(*UI::FindRect(view, "Pages"));
        // Half a row of tolerance still rules out a neighbouring row being the centred one.
        EXPECT_NEAR(centre.y, pages.y, LeaderboardList::RowHeight / 2);
        const auto safe = Engine::Screen::SafeArea();
        // Probed 40 to the right of the row's centre. The y axis points up here, so adding a row's
        // height in the next probe reaches the row above.
        UI::Testing::ExpectPixel(*shot, safe, {centre.x + 40, centre.y}, PlayerRow, "player row");
        UI::Testing::ExpectPixel(*shot, safe, {centre.x + 40, centre.y + LeaderboardList::RowHeight}, OtherRow,
                                 "row above");
        EXPECT_EQ(Host.calls, (std::vector<std::string>{"opened"}));
        EXPECT_TRUE(Host.current->VisitedLeaderboards());
        EXPECT_EQ(Analytics(), (std::vector<std::string>{"screen tr_screen_sum_tab"}));
    }
}

// The player is first, so the list opens at its top without a shadow and the drag is what brings
// the shadow up.
TEST_F(LeaderboardsScreenTest, LeavingAPageHidesItsTopShadowAtOnce) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(2, 60, 0, "Player"));
    auto* first = View().OpenPage();
    ASSERT_NE(first, nullptr);
    DragList(200);
    // An assertion, not an expectation: if the shadow had never shown, finding it at 0 later would
    // prove nothing.
    ASSERT_FLOAT_EQ(first->ShadowAlpha(), LeaderboardList::ShadowAlphaMax);
    ASSERT_TRUE(ClickTab(1));
    // No fade: the shadow is gone in the same step, and stays gone when the
    // page comes back.
    EXPECT_FLOAT_EQ(first->ShadowAlpha(), 0);
    // Lets the page change finish before the next tap, so that the way back starts from a settled
    // page.
    SettlePages();
    ASSERT_TRUE(ClickTab(0));
    SettlePages();
    EXPECT_EQ(View().OpenPage(), first);
    EXPECT_FLOAT_EQ(first->ShadowAlpha(), 0);
}

// A positive drag moves down the list and raises the scroll offset; a negative one lowers it. The
// middle steps use loose bounds, while the two far drags check the exact limits at both ends.
TEST_F(LeaderboardsScreenTest, DragsScrollTheListAndStayInsideIt) {
    MakeScreen("phone-portrait");
    OpenFull(Tournament(1, 60, 0, "Player"));
    auto* page = View().OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->ScrollOffset(), 0);  // the player is first: the list stays at its top
    EXPECT_FLOAT_EQ(page->ShadowAlpha(), 0);
    DragList(200);
    // The top shadow shows while dragging and hides a second after the last step.
    EXPECT_FLOAT_EQ(page->ShadowAlpha(), LeaderboardList::ShadowAlphaMax);
    Screen->Frames(45);
    EXPECT_FLOAT_EQ(page->ShadowAlpha(), 0);
    const float down = page->ScrollOffset();
    // Well below the 200 dragged, since the test needs the direction and rough size of the move
    // rather than its exact length.
    EXPECT_GT(down, 150);
    DragList(-100);
    EXPECT_LT(page->ScrollOffset(), down - 50);
    DragList(-2000);
    EXPECT_NEAR(page->ScrollOffset(), 0, 0.01);  // clamped at the top
    DragList(20000);
    auto* viewport = static_cast<Engine::UI::RectTransform*>(page->Content()->Parent());
    // The lowest position shows the bottom margin at the viewport's end: 60 rows plus the margin,
    // less the height of the viewport, which is the content's parent.
    EXPECT_NEAR(page->ScrollOffset(),
                60 * LeaderboardList::RowHeight + LeaderboardList::BottomMargin - viewport->GetRect().height, 1);
    EXPECT_FALSE(View().HasSegmentedControls());
    // One board: no tab control is in sight.
    auto* tabs = View().SegmentedControls();
    // Both outcomes are accepted: no control was made, or one exists but is inactive.
    EXPECT_TRUE(tabs == nullptr || !tabs->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(ClickTab(0));
}

// Follows one visit through the second tab, so the events of the tab, play and info buttons and of
// the back key must all name that tab's screen.
TEST_F(LeaderboardsScreenTest, ButtonsTabsAndTheBackKey) {
    MakeScreen("phone-portrait");
    auto* controller = OpenFull(Tournament(2, 30, 5, "Player"));
    // Drops the event of opening, so that the next reading shows just the tab change.
    Analytics();
    Host.calls.clear();

    ASSERT_TRUE(ClickTab(1));
    SettlePages();  // the first visit of the board scrolls to the player
    EXPECT_EQ(View().LastTab(), 1);
    EXPECT_TRUE(Tab(1)->IsSelected());
    EXPECT_FALSE(Tab(0)->IsSelected());
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"screen tr_screen_best_tab"}));
    // The best-score board shows its own scores.
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*Row(5), "Score")->GetText(), "875");
    ASSERT_TRUE(ClickTab(1));  // already open: nothing
    Screen->Frames(2);
    EXPECT_TRUE(Analytics().empty());

    ASSERT_TRUE(Screen->ClickOn(View(), "PlayButton"));
    ASSERT_TRUE(Screen->ClickOn(View(), "InfoButton"));
    Screen->Frames(2);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"play tr_screen_best_tab", "info tr_screen_best_tab"}));
    // Three taps give three clicks: the tab, then play, then info. The second tap on the open tab
    // adds none. A click comes before the action it starts, and the play entry carries the phone's
    // button width of 295.
    EXPECT_EQ(Host.calls, (std::vector<std::string>{"click", "click", "play 295x50", "click", "tutorial"}));

    Host.calls.clear();
    // The back key is recorded like a tap on a button, with a click before the close.
    Screen->BackKey();
    Screen->Frames(5);
    EXPECT_FALSE(controller->IsShown());
    EXPECT_EQ(Host.calls, (std::vector<std::string>{"click", "closed"}));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"back tr_screen_best_tab"}));
}

// Runs once with no tournament at all and once with a tournament that has no boards. Both must
// open, have no open page and still react to the back button.
TEST_F(LeaderboardsScreenTest, RecordsWithoutABoardShowTheEmptyTemplateAndStillClose) {
    MakeScreen("phone-portrait");
    auto none = Tournament(0, 0, -1, "x");
    // A braced list needs elements of one type, so the missing tournament is written as an empty
    // typed pointer, not as nullptr.
    for (auto tournament : {std::shared_ptr<TournamentEvent>{}, none}) {
        Host.calls.clear();
        auto* controller = OpenFull(tournament, true);
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->IsSettingsValid());
        EXPECT_EQ(View().OpenPage(), nullptr);
        ASSERT_TRUE(Screen->ClickOn(View(), "BackButton"));
        Screen->Frames(5);
        EXPECT_FALSE(controller->IsShown());
        EXPECT_EQ(Host.calls, (std::vector<std::string>{"opened", "click", "closed"}));
        // Not even the back button reports an event here, unlike on a screen that shows a board.
        EXPECT_TRUE(Analytics().empty());
    }
}

// The controller's Action holds what is still to be done after the request: show the popup if it
// could not be shown yet, then close. Subscribe is what carries the waiting step on.
TEST_F(LeaderboardsScreenTest, AFailedRefreshShowsTheFailPopupThenCloses) {
    MakeScreen("phone-portrait");
    auto* controller = OpenFull(Tournament(1, 20, 3, "Player"), true);
    ASSERT_TRUE(Host.pendingRequest);
    Host.calls.clear();
    // Answers the waiting request by hand with a failure, so the test decides whether the
    // controller has the input at that moment.
    Host.pendingRequest(false);
    EXPECT_EQ(Host.calls, (std::vector<std::string>{"fail popup"}));
    EXPECT_EQ(controller->Action(), ActionAfterRequest::Close);
    // The popup took the input and gave it back: the screen closes a frame later.
    controller->Unsubscribe();
    controller->Subscribe();
    // Subscribing again only starts the close; the screen is still shown until frames have run.
    EXPECT_TRUE(controller->IsShown());
    Screen->Frames(3);
    EXPECT_FALSE(controller->IsShown());

    // A failure while another window has the input waits for the next subscribe.
    controller = OpenFull(Host.current, true);
    controller->Unsubscribe();
    Host.calls.clear();
    Host.pendingRequest(false);
    // Without the input the popup must not appear over the other window, so the failure is just
    // remembered.
    EXPECT_TRUE(Host.calls.empty());
    EXPECT_EQ(controller->Action(), ActionAfterRequest::ShowFailPopUp);
    controller->Subscribe();
    Screen->Frames(2);
    EXPECT_EQ(Host.calls, (std::vector<std::string>{"fail popup"}));
    // After the late popup the controller is in the same state as in the first half, waiting for
    // the next subscribe to close.
    EXPECT_EQ(controller->Action(), ActionAfterRequest::Close);
}

TEST_F(LeaderboardsScreenTest, UpdatesRefreshTheOpenPageAndAGoneTournamentCloses) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament(1, 40, 30, "Player");
    auto* controller = OpenFull(tournament);
    Analytics();
    // The player climbs to place 3: the page is rebuilt and, once the place
    // change has played out, centred there.
    auto& rows = tournament->Leaderboards[0].data;
    // Taken by value: a reference into the vector would no longer be valid after the erase.
    auto player = rows[30];
    rows.erase(rows.begin() + 30);
    rows.insert(rows.begin() + 2, player);
    // The move leaves the old Pos values behind, so they are renumbered to match the row indices
    // again.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Pos = static_cast<int>(i);
    Host.updated.Raise();
    // The place change has a pause, a growth, a long move and a shrink of 0.3 + 0.4 + 1.0 + 0.3 =
    // 2 s, so three seconds of frames leave room for it to end.
    Screen->Frames(60 * 3);
    EXPECT_EQ(View().OpenPage()->PlayerPos(), 2);
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*Row(2), "Name")->GetText(),
              Language->GetValueByKey("tournaments_leaderboards_you_pointer"));
    // Centred as far as the list's top allows (the podium above leaves a short viewport).
    const auto* viewport = static_cast<Engine::UI::RectTransform*>(View().OpenPage()->Content()->Parent());
    // The centre of row 2 lies 2.5 rows below the list's top. Taking off half the viewport centres
    // it, and the maximum keeps the offset from going above the top.
    EXPECT_FLOAT_EQ(View().OpenPage()->ScrollOffset(),
                    std::max(0.0f, LeaderboardList::RowHeight * 2.5f - viewport->GetRect().height / 2));

    // The local pointer keeps the object alive, so what the screen reacts to is the host no longer
    // having a current tournament.
    Host.current.reset();
    Host.updated.Raise();
    Screen->Frames(5);
    EXPECT_FALSE(controller->IsShown());
    // Neither back nor done: the screen closed without a tap. With a single board the screen's
    // name carries no tab part.
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"close tr_screen"}));
}

// Uses the same tournament on both screens, first the full one and then the modal one, so that the
// difference in the tutorial comes from the kind of screen.
TEST_F(LeaderboardsScreenTest, TheFirstVisitOpensTheTutorialOnlyOnTheFullScreen) {
    MakeScreen("phone-portrait");
    Host.tutorialShown = false;
    OpenFull(Tournament(1, 10, 2, "Player"));
    // Counted rather than compared as a whole list, because opening records other calls too.
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 1);
    Screen->manager->Back();
    Screen->Frames(30);

    Host.calls.clear();
    TournamentUISettings settings;
    settings.Tournament = Host.current;
    Screens.OpenLeaderboardsModalScreen(*Screen->manager, settings, false, nullptr);
    Screen->Frames(3);
    auto* modal = Screen->manager->GetController<TournamentsLeaderboardsModalScreenController>();
    ASSERT_TRUE(modal->IsShown());
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 0);
    // The modal screen is built without a play button.
    EXPECT_EQ(UI::FindRect(*modal->View(), "PlayButton"), nullptr);
    Analytics();
    // A tap on the dimmed background closes it as done.
    Screen->Click({10, static_cast<float>(Screen->height) - 12});
    Screen->Frames(40);
    EXPECT_FALSE(modal->IsShown());
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"done tr_screen"}));
}

// Two cases cover both forms of the modal screen and both ways to leave it. The back key reports
// done here, whereas on the full screen it reports back.
TEST_F(LeaderboardsScreenTest, TheModalScreenShowsTheBoardAndClosesAsDone) {
    struct Case {
        const char* device;
        bool asPopup;
        bool byBackground;
        const char* shot;
    };
    const Case cases[] = {
        {"phone-portrait", false, false, "tournaments-leaderboards-modal-phone-portrait"},
        {"tablet-landscape", true, true, "tournaments-leaderboards-modal-tablet-landscape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        MakeScreen(c.device);
        TournamentUISettings settings;
        settings.Tournament = Tournament(1, 30, 12, "Player");
        Screens.OpenLeaderboardsModalScreen(*Screen->manager, settings, c.asPopup, nullptr);
        Screen->Frames(30);
        auto* modal = Screen->manager->GetController<TournamentsLeaderboardsModalScreenController>();
        ASSERT_TRUE(modal->IsShown());
        auto* page = modal->View()->OpenPage();
        ASSERT_NE(page, nullptr);
        auto shot = Shot(c.shot);
        ASSERT_NE(shot, nullptr);
        auto* row = UI::FindRect(*page, "Row12");
        ASSERT_NE(row, nullptr);
        const auto centre = UI::Testing::UiScreen::CentreOf(*row);
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {centre.x + 40, centre.y}, PlayerRow, "player row");
        // Drops the opening event, and the host's calls are cleared next, so the final lists hold
        // the closing alone.
        Analytics();
        Host.calls.clear();
        if (c.byBackground) {
            Screen->Click({10, 10});  // the dimmed background beside the card
        } else {
            Screen->BackKey();
        }
        Screen->Frames(40);
        EXPECT_FALSE(modal->IsShown());
        EXPECT_EQ(Analytics(), (std::vector<std::string>{"done tr_screen"}));
        EXPECT_EQ(Host.calls, (std::vector<std::string>{"click", "closed"}));
    }
}

// The completion must wait until the list has returned to the player and rested there, and from
// then on the screen must ignore taps.
TEST_F(LeaderboardsScreenTest, TheFinishTakesInputAwayThenRunsTheCompletion) {
    MakeScreen("phone-portrait");
    // With no leaderboards screen open the call is refused.
    EXPECT_FALSE(Screens.TryProceedTournamentFinished(*Screen->manager, [] {}));
    OpenFull(Tournament(1, 40, 20, "Player"));
    // Moves the player's row away from the centre. Without this the list would already stand in
    // place and there would be no scroll to wait for.
    DragList(300);
    bool done = false;
    EXPECT_TRUE(Screens.TryProceedTournamentFinished(*Screen->manager, [&] { done = true; }));
    // The list scrolls back to the player in 1 s and rests 1 s more.
    Screen->Frames(2);
    EXPECT_FALSE(done);
    EXPECT_TRUE(View().AnyPageAnimating());
    // Counting 60 frames to the second, this reaches 92 frames or about 1.5 s: the scroll is over
    // but the rest is not. The next 40 frames pass the 2 s mark.
    Screen->Frames(90);
    EXPECT_FALSE(done);
    Screen->Frames(40);
    EXPECT_TRUE(done);
    const auto centre = UI::Testing::UiScreen::CentreOf(*Row(20));
    const auto pages = UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "Pages"));
    EXPECT_NEAR(centre.y, pages.y, LeaderboardList::RowHeight / 2);
    Host.calls.clear();
    ASSERT_TRUE(Screen->ClickOn(View(), "PlayButton"));
    // The tap lands on the button, yet the host records nothing, not even the click.
    EXPECT_TRUE(Host.calls.empty());
}

}  // namespace
}  // namespace Quillfern::Tournaments
