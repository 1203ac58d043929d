/*
 * Drives the event controller through the life of a tournament: answer, bundle download, bundle
 * load, games, end, popup and the next tournament. The backend service fixture supplies the
 * service, storage and clock, while TestBundles and TestUi stand in for the resource loader and
 * the UI. TestBundles holds the callbacks it is given until a test finishes them, so the states
 * between two steps can be checked. A usual test sets what the service will answer, calls Begin,
 * pumps until the answer has arrived, and then finishes the download and the load in that order.
 */
#include "sdk/tournaments/event/tournaments_event_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/awards/tournaments_stats_events_controller.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/manager/testing/backend_service_fixture.h"
#include "sdk/tournaments/manager/tournaments_manager_data.h"

namespace Quillfern::Tournaments {
namespace {

using Harrowdeck::DevServer::TournamentsServiceTournament;
using namespace TournamentsResponse;

// The bundle loader's side as the event controller sees it: downloads and
// loads finish when the test says so.
struct TestBundles final : ITournamentsEventResources {
    void DownloadTournamentResources(const TournamentsResponseData&,
                                     std::function<void(const std::string&)> loaded) override {
        ++DownloadRequests;
        // While a download is open, a further request is counted but its callback is dropped, so
        // FinishDownload answers the first one.
        if (!Download) Download = std::move(loaded);
    }
    void CleanUpAfterDownload(const std::string& name) override { CleanedUp.push_back(name); }
    bool HasBundleData() const override { return Installed; }
    void LoadBundleData(const std::string& name, std::function<void()> installed) override {
        LoadedNames.push_back(name);
        Load = std::move(installed);
    }
    // Forgetting the open callbacks means a later FinishDownload or FinishLoad fails its check
    // unless something was asked for after the clear.
    void ClearAllData() override {
        ++Clears;
        Installed = false;
        Download = {};
        Load = {};
    }
    void FinishDownload() {
        // The callback is moved out before it is called, since it may ask for another download.
        // Emptying the member afterwards would wipe out that new request.
        auto done = std::exchange(Download, {});
        ASSERT_TRUE(done);
        done("bundle");
    }
    void FinishLoad() {
        auto done = std::exchange(Load, {});
        ASSERT_TRUE(done);
        // Set before the callback runs, so that a controller asking HasBundleData from inside it
        // already gets true.
        Installed = true;
        done();
    }

    int DownloadRequests = 0;
    int Clears = 0;
    bool Installed = false;
    std::vector<std::string> CleanedUp;
    std::vector<std::string> LoadedNames;
    std::function<void(const std::string&)> Download;
    std::function<void()> Load;
};

// The popups the UI controller was asked for.
struct TestUi final : ITournamentsEventUi {
    void RequestPopUp(PopUpType type) override { PopUps.push_back(type); }
    void ProceedEventFinish(bool force) override { Finishes.push_back(force); }
    std::vector<PopUpType> PopUps;
    std::vector<bool> Finishes;
};

class TournamentsEventControllerTest : public Testing::BackendServiceFixture {
protected:
    // Taken down in reverse order of use: the event controller was given plain pointers to the
    // awards controller and to the fixture's back end, so it must go before both.
    void TearDown() override {
        Events.reset();
        Awards.reset();
        BackendServiceFixture::TearDown();
    }
    // The back end and the event controller, initialised as the root does.
    void Begin(const std::function<void()>& prepare = {}) {
        // The first call starts the back end and later ones restart it, which lets a test run
        // several cases in a loop. The old controllers go before the restart and before the fakes
        // they point to are reset. What prepare writes to storage is there for the new back end to
        // find.
        if (!Controller) {
            Start(prepare);
        } else {
            Events.reset();
            Awards.reset();
            Restart(prepare, true);
        }
        Bundles = {};
        Ui = {};
        TournamentUpdates = UserChanges = 0;
        Rewards.clear();
        Participants.clear();
        Finished.clear();
        Host->Claims.clear();
        // The lambda looks Events up when it is called, not now. Events is built further down and
        // needs Awards for that, so neither could be handed to the other ready-made.
        Awards = std::make_unique<TournamentsAwardsController>(Data, [this] { return Events->CurrentTournament(); });
        Awards->Initialize([this](const TournamentsAwardEvent& award) { Rewards.push_back(award); });
        Stats.Initialize([this](const std::string& id) { Participants.push_back(id); },
                         [this](const std::string& id, int rank) { Finished.emplace_back(id, rank); });
        TournamentEventContext context{Storage.get(), &Clock, {}, {}, {}, {}, {}};
        context.Updated = [this](TournamentEvent& t) { Stats.ProceedTournamentUpdated(&t); };
        context.Finished = [this](TournamentEvent& t) { Stats.ProceedTournamentFinished(&t); };
        Events = std::make_unique<TournamentsEventController>(
            TournamentsEventController::Services{Controller.get(), &Clock, &Bundles, &Ui, Awards.get()}, Data, context);
        Events->Initialize([this] { ++TournamentUpdates; }, [this] { ++UserChanges; });
        // The back end is initialised last, when the callbacks are in place. Some tests expect an
        // update or a change of user right after Begin, without pumping a frame, and those would
        // be lost if this came earlier.
        Controller->Initialize();
    }
    // A logged-in player whose fresh answer built `tournament`, bundle
    // installed.
    void BeginWith(const TournamentsServiceTournament& tournament) {
        Service.SetResult(std::nullopt);
        Service.SetTournament(tournament);
        Begin();
        ASSERT_TRUE(PumpUntilAnswered(1));
        Bundles.FinishDownload();
        Bundles.FinishLoad();
        ASSERT_TRUE(Events->CurrentTournament());
        ASSERT_EQ(Events->CurrentTournament()->Id, tournament.Uuid);
    }
    // The number is the total of answers since Begin, not how many more to wait for: the first
    // answer is 1, so the first Ask in a test passes 2.
    void Ask(std::size_t answered) {
        Controller->TrySendRequestToServer(RequestReason::click);
        ASSERT_TRUE(PumpUntilAnswered(answered));
    }

    TestBundles Bundles;
    TestUi Ui;
    TournamentsStatsEventsController Stats;
    std::unique_ptr<TournamentsAwardsController> Awards;
    std::unique_ptr<TournamentsEventController> Events;
    int TournamentUpdates = 0;
    int UserChanges = 0;
    std::vector<TournamentsAwardEvent> Rewards;
    std::vector<std::string> Participants;
    std::vector<std::pair<std::string, int>> Finished;
};

TEST_F(TournamentsEventControllerTest, AFreshAnswerBuildsTheTournamentOnceItsBundleIsThereAndGamesCountAsPending) {
    auto calibrated = ServiceTournament("t-7");
    calibrated.GamesLeft = 0;
    Service.SetTournament(calibrated);
    Begin();
    ASSERT_TRUE(PumpUntilAnswered(1));
    EXPECT_EQ(Bundles.DownloadRequests, 1);
    EXPECT_FALSE(Events->CurrentTournament());
    Bundles.FinishDownload();
    // Running already: the bundle is loaded first, the state held meanwhile.
    ASSERT_TRUE(Events->CurrentTournament());
    EXPECT_EQ(Bundles.LoadedNames, std::vector<std::string>{"Cup t-7"});
    EXPECT_FALSE(Events->HasActiveAndVisibleTournament());
    Bundles.FinishLoad();
    const auto tournament = Events->CurrentTournament();
    EXPECT_TRUE(Events->HasActiveAndVisibleTournament());
    EXPECT_EQ(tournament->CalibrationGamesLeft, 0);
    EXPECT_GT(TournamentUpdates, 0);
    EXPECT_EQ(Posts().size(), 1u);  // fresh: no session asked for

    // A finished game counts at once on the device, before the service knows of it: the local
    // total is 300 and the tournament is marked as waiting.
    Host->LevelCompleted.Raise(300);
    EXPECT_EQ(tournament->LocalTotalScore(), 300);
    EXPECT_TRUE(tournament->WaitingForUpdate);
    ASSERT_TRUE(PumpUntilAnswered(2));
    // The same object is updated rather than replaced, so pointers to the tournament stay good
    // across answers.
    EXPECT_EQ(Events->CurrentTournament(), tournament);
    EXPECT_FALSE(tournament->WaitingForUpdate);
    EXPECT_EQ(tournament->Score, 300);  // the service's now
    // Still 300 and not 600: once the service's score includes the game, it no longer counts as
    // pending.
    EXPECT_EQ(tournament->LocalTotalScore(), 300);
}

TEST_F(TournamentsEventControllerTest, AReplayedAnswerWithoutInfoClearsAndAsksForASessionAFreshOneDoesNot) {
    Begin([this] {
        auto token = UserTokenDataWrapper::Create(*Storage);
        token->Data().Value = "desktop-quid";
        ASSERT_TRUE(token->Write().IsSuccess);
        auto saved = TournamentsResponseDataWrapper::Create(*Storage);
        // The saved tournament has an id but no info, so it cannot be built. The saved token
        // matches the logged-in player, which keeps a change of user out of this test.
        TournamentsResponseTournamentData t;
        t.Uuid = "t-7";
        SetTournament(saved->Data(), t);
        ASSERT_TRUE(saved->Write().IsSuccess);
    });
    EXPECT_EQ(TournamentUpdates, 1);  // cleared, though none existed
    ASSERT_TRUE(PumpUntilAnswered(1));
    EXPECT_EQ(Posts()[0].Header("X-Quill-Action"), "session");
    EXPECT_EQ(Bundles.DownloadRequests, 1);  // the fresh answer has its info

    Controller->FinishCurrentTournament();  // fresh and empty
    EXPECT_EQ(Posts().size(), 1u);
    // One frame gives a waiting request the chance to start, so the zero below means that none was
    // asked for.
    FrameHost->Tick(0.016f);
    EXPECT_EQ(Requests->ActiveRequests(), 0u);
}

TEST_F(TournamentsEventControllerTest, AResultShowsTheFinishPopupOnlyWhenThePlayerHasSomethingToSee) {
    // The first case is the one that shows the popup. Each of the others changes a single value
    // from it, so a failure points at the condition that broke.
    const struct {
        const char* Name;
        bool Silent;
        int GamesLeft;
        const char* Status;
        bool Popup;
    } cases[] = {
        {"with points", false, 0, "done", true},
        {"silent", true, 0, "done", false},
        {"still calibrating", false, 2, "done", false},
        {"withdrawn", false, 0, "not.found", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto running = ServiceTournament("t-7");
        running.GamesLeft = c.GamesLeft;
        running.InfoOptionalField.at(0).IsSilent = c.Silent;
        // Gives the second row 500 points reached a minute ago, so that the first case has
        // something to show.
        running.Scores[1].Ts = 500;
        running.Scores[1].Tt = DeviceNow - 60;
        BeginWith(running);
        auto result = running;
        result.Status = c.Status;
        Service.SetResult(result);
        Service.SetTournament(std::nullopt);
        // Starting the case may already have cleared the bundles, so only clears after this point
        // count for the result.
        const int clearsBefore = Bundles.Clears;
        Ask(2);
        EXPECT_EQ(Ui.Finishes.size(), c.Popup ? 1u : 0u);
        // With a popup the tournament and its bundle are kept for showing it. Without one both are
        // dropped straight away.
        EXPECT_EQ(static_cast<bool>(Events->CurrentTournament()), c.Popup);
        EXPECT_EQ(Bundles.Clears > clearsBefore, !c.Popup);
        // An ended tournament's result is dropped from the saved answer.
        EXPECT_EQ(IsFinished(Controller->ManagerData().SingleResponse()), c.Popup);
    }
}

TEST_F(TournamentsEventControllerTest, TheFinishPopupClaimsMedalsOnceHoldsAnswersBackAndThenTheNextTournamentIsBuilt) {
    auto running = ServiceTournament("t-7");
    running.GamesLeft = 0;
    running.Scores[1].Ts = 500;
    BeginWith(running);
    EXPECT_EQ(Participants, std::vector<std::string>{"t-7"});
    auto result = running;
    result.Status = "done";
    // The third achievement has award id 0 and is expected to give neither a claim nor a reward,
    // hence two of each below.
    result.Achievements = {{"gold", 3001, "total_score", "gold", false, 1800000050},
                           {"silver", 3002, "max_score", "silver", false, 1800000050},
                           {"none", 0, "max_score", "copper", false, 1800000050}};
    Service.SetResult(result);
    Service.SetTournament(ServiceTournament("t-8"));
    Ask(2);
    ASSERT_EQ(Ui.Finishes, std::vector<bool>{false});
    const auto ended = Events->CurrentTournament();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->State, TournamentState::Finished);
    EXPECT_EQ(Finished, (std::vector<std::pair<std::string, int>>{{"t-7", 1}}));

    // The second call stands for the popup being shown again. The claims must stay at two, or the
    // player would be given the medals twice.
    Events->OnEventEndedPopUpShown();
    Events->OnEventEndedPopUpShown();
    ASSERT_EQ(Host->Claims.size(), 2u);
    EXPECT_EQ(Host->Claims[0].AwardId, 3001u);
    EXPECT_EQ(Host->Claims[1].AwardId, 3002u);
    ASSERT_EQ(Rewards.size(), 2u);
    EXPECT_EQ(Rewards[0].id, "gold");
    EXPECT_EQ(Rewards[0].state, TournamentsAwardEvent::State::Accepted);
    EXPECT_EQ(Rewards[0].EventType, TournamentsAwardEvent::EventKind::Tournaments);
    // Showing the popup is what takes the result out of the saved answer.
    EXPECT_FALSE(IsFinished(Controller->ManagerData().SingleResponse()));

    // Held back while the popup shows, even the next tournament.
    Service.SetResult(std::nullopt);
    Ask(3);
    // The new answer arrives, but the ended tournament is still the same object and no second
    // download has begun.
    EXPECT_EQ(Events->CurrentTournament(), ended);
    EXPECT_EQ(Bundles.DownloadRequests, 1);

    // Closing the popup lets the saved answer through: the download for "t-8" starts at once, with
    // no further request to the service.
    Events->OnFinishPopUpClosed(ended);
    EXPECT_FALSE(Events->CurrentTournament());
    EXPECT_EQ(Bundles.DownloadRequests, 2);  // the saved next tournament
    Bundles.FinishDownload();
    Bundles.FinishLoad();
    ASSERT_TRUE(Events->CurrentTournament());
    EXPECT_EQ(Events->CurrentTournament()->Id, "t-8");
}

TEST_F(TournamentsEventControllerTest, APendingTournamentNeedsItsBundleOnlyOnceItHasStarted) {
    Engine::FramePump pump;
    auto pending = ServiceTournament("t-7");
    pending.InfoOptionalField.at(0).StartTime = 1800000110;  // ten seconds after the service's now
    Service.SetResult(std::nullopt);
    Service.SetTournament(pending);
    Begin();
    ASSERT_TRUE(PumpUntilAnswered(1));
    Bundles.FinishDownload();
    const auto tournament = Events->CurrentTournament();
    ASSERT_TRUE(tournament);
    // Before the start the tournament exists and its bundle is downloaded, but the load is not
    // asked for yet.
    EXPECT_TRUE(Bundles.LoadedNames.empty());
    EXPECT_EQ(tournament->State, TournamentState::Pending);

    // The device clock is moved past the start in one go, yet nothing loads during 10.5 seconds of
    // frames. The load comes in the second after that, so the wait is measured in frame time and
    // not by the device clock alone.
    DeviceMs += 11000;
    pump.StepFor(10.5, 0.25);
    EXPECT_TRUE(Bundles.LoadedNames.empty());
    pump.StepFor(1, 0.25);
    EXPECT_EQ(Bundles.LoadedNames.size(), 1u);
    Clock.UpdateTimeStamp(1800000111);  // a server time while the load runs
    // By server time the tournament has started, but it stays pending until its bundle is in, so
    // it never becomes active without its resources.
    EXPECT_EQ(tournament->State, TournamentState::Pending);
    Bundles.FinishLoad();
    EXPECT_EQ(tournament->State, TournamentState::Active);
}

// The saved token belongs to "quid-old" while the player logged in is "desktop-quid". Begin alone
// must notice this: one change is told, the bundles are cleared once, and the new user's answer
// then starts a download of its own.
TEST_F(TournamentsEventControllerTest, AChangeOfUserDropsTheTournamentBundlesAndTellsTheRoot) {
    Begin([this] {
        auto token = UserTokenDataWrapper::Create(*Storage);
        token->Data().Value = "quid-old";
        ASSERT_TRUE(token->Write().IsSuccess);
    });
    EXPECT_EQ(UserChanges, 1);
    EXPECT_EQ(Bundles.Clears, 1);
    EXPECT_EQ(Events->CurrentUser(), "desktop-quid");
    ASSERT_TRUE(PumpUntilAnswered(1));  // the new user's session
    EXPECT_EQ(Bundles.DownloadRequests, 1);
}

}  // namespace
}  // namespace Quillfern::Tournaments
