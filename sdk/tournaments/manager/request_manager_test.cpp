/*
 * Drives the request manager end to end against a dev server and checks what was sent, what was
 * announced and what ended up on disk. Files of an earlier run must exist before the back end
 * starts, so tests write them in the callback given to Start or Restart; Controller->Initialize
 * then logs the user in, and PumpUntilAnswered runs until the given total of answers is in.
 * Posts() shows the HTTP posts with their headers, while Service.ReceivedRequests() holds only the
 * requests that got as far as the service. Updates, Failures and Log collect what the back end
 * reported to the host side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/manager/testing/backend_service_fixture.h"
#include "sdk/tournaments/manager/tournaments_manager_data.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

namespace Quillfern::Tournaments {
namespace {

using Harrowdeck::DevServer::Fault;
using Harrowdeck::DevServer::RecordedRequest;
using namespace TournamentsResponse;

class TournamentsRequestManagerTest : public Testing::BackendServiceFixture {
protected:
    // Files written before the back end starts, as a previous run left them.
    void StoreUser(const std::string& token) {
        // Goes through the same wrapper type that other checks here look for on disk, so the test
        // needs no knowledge of the file's format.
        auto wrapper = UserTokenDataWrapper::Create(*Storage);
        wrapper->Data().Value = token;
        // A failing ASSERT only leaves this helper, not the test that called it, so the test runs
        // on and may report further failures.
        ASSERT_TRUE(wrapper->Write().IsSuccess);
    }
    // Saves an answer with one running tournament and no result.
    void StoreAnswer(const std::string& uuid) {
        TournamentsResponseTournamentData t;
        t.Uuid = uuid;
        t.GamesLeft = 1;
        auto info = EmptyInfo();
        // The name tells the source apart: a tournament from this file is "Saved t-7", while the
        // service calls the same one "Cup t-7".
        info.Name = "Saved " + uuid;
        // The tournament started an hour ago and ends in a day (86400 seconds), so it is running
        // at the device's current time.
        info.StartTime = DeviceNow - 3600;
        info.EndTime = DeviceNow + 86400;
        info.Trophies.push_back({3001, "total_score", "gold", 1});
        SetInfo(t, info);
        auto wrapper = TournamentsResponseDataWrapper::Create(*Storage);
        SetTournament(wrapper->Data(), t);
        ASSERT_TRUE(wrapper->Write().IsSuccess);
    }
    // Gives nullopt when the header is absent, so a comparison with a word also fails for a
    // request that carries no action.
    static std::optional<std::string> Action(const RecordedRequest& r) { return r.Header("X-Quill-Action"); }
    template <typename W>
    bool Exists() const {
        // Uses a new wrapper for each call, so the answer does not depend on data held by a
        // wrapper of the back end.
        return W::Create(*Storage)->IsExistsOnDisk();
    }
};

TEST_F(TournamentsRequestManagerTest, AFirstLogInSendsASessionAndAcceptedAnswersAreSavedWithTheirState) {
    Start();
    Controller->Initialize();
    // No user was stored, so there is a log-in without a log-out before it.
    EXPECT_EQ(Log, std::vector<std::string>{"login desktop-quid"});
    ASSERT_TRUE(PumpUntilAnswered(1));
    // A copy of the posts so far; it has to be fetched again to see later ones.
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Action(posts[0]), "session");
    EXPECT_EQ(posts[0].Header("X-Quill-Quid"), "desktop-quid");
    // No answer has come yet, so there is no state to echo.
    EXPECT_FALSE(posts[0].Header("X-Quill-State"));
    ASSERT_EQ(Updates.size(), 1u);
    EXPECT_TRUE(Updates[0].IsUpdatedFromServer);
    ASSERT_TRUE(Tournament(Updates[0]));
    EXPECT_EQ(Tournament(Updates[0])->Uuid, "t-7");
    EXPECT_EQ(Clock.ServerTimeStamp(), 1800000100);
    EXPECT_EQ(Clock.GetNextRequestDelay(), 7100);

    // A click carries the saved tournament and the echoed state; an answer
    // without a state clears it for the next request.
    Service.SetState("");
    // This click still carries "s-1" from the first answer. Its own answer brings no state, so the
    // request after it is the first to go without one. Each answer is awaited before the next
    // send, because a send during a running request is dropped.
    Controller->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(PumpUntilAnswered(2));
    Controller->TrySendRequestToServer(RequestReason::game);
    ASSERT_TRUE(PumpUntilAnswered(3));
    posts = Posts();
    EXPECT_EQ(Action(posts[1]), "click");
    EXPECT_EQ(posts[1].Header("X-Quill-Tournament"), "t-7");
    EXPECT_EQ(posts[1].Header("X-Quill-State"), "s-1");
    EXPECT_FALSE(posts[2].Header("X-Quill-Tournament"));  // only a click names it
    EXPECT_FALSE(posts[2].Header("X-Quill-State"));

    // What a restart finds: the token, the merged answer, the request state.
    TournamentsManagerData reread(*Storage);
    // The new object has only the storage to read from, so these checks fail if a change was made
    // in memory but never written.
    EXPECT_EQ(reread.UserTokenData().Value, "desktop-quid");
    ASSERT_TRUE(Tournament(reread.SingleResponse()));
    EXPECT_EQ(Tournament(reread.SingleResponse())->Uuid, "t-7");
    EXPECT_EQ(reread.LastRequestData().ServerState, "");
}

// Covers the three fates of a request: dropped while another runs, failed, and accepted, together
// with what each does to the waiting callback and to the saved games.
TEST_F(TournamentsRequestManagerTest, OneRequestAtATimeAndTheInfoCallbackTakesTheNextNotice) {
    Start();
    Controller->Initialize();
    std::vector<bool> answers;
    // In flight: both are dropped, and the callback is answered by the
    // session's announcement.
    Controller->RequestTournamentInfo(RequestReason::click, [&](bool ok) { answers.push_back(ok); });
    // The send this event asks for is dropped, but the game itself is saved. The session's
    // accepted answer must not clear it, since the game was not part of that request.
    Host->LevelCompleted.Raise(120);
    ASSERT_TRUE(PumpUntilAnswered(1));
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The game saved meanwhile goes with the next request.
    Server.SetFault(Service.PostPath(), Fault::WithStatus(503, 1));
    Controller->RequestTournamentInfo(RequestReason::click, [&](bool ok) { answers.push_back(ok); });
    // A failed request counts as an answer too, so the total goes to 2 although the service saw
    // only one request.
    ASSERT_TRUE(PumpUntilAnswered(2));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_EQ(Service.ReceivedRequests().size(), 1u);  // the 503 never reached the service
    // A failure keeps the saved games; they are removed once a request that carried them has been
    // accepted, as the end of this test shows.
    EXPECT_TRUE(Controller->GamesProvider()->HasSavedGameResults());
    Controller->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(PumpUntilAnswered(3));
    const auto received = Service.ReceivedRequests();
    ASSERT_EQ(received.size(), 2u);
    ASSERT_EQ(received[1].Games.size(), 1u);
    EXPECT_EQ(received[1].Games[0].Score, 120);
    EXPECT_FALSE(Controller->GamesProvider()->HasSavedGameResults());
    EXPECT_EQ(answers.size(), 2u);  // each callback is answered once
}

// The zone goes out in whole hours and, like the score group, only when it differs from the stored
// value; -100 is what the request holds when a value is not sent.
TEST_F(TournamentsRequestManagerTest, TimeZoneAndScoreGroupAreSentWhenTheyChange) {
    Start();
    Controller->Initialize();
    ASSERT_TRUE(PumpUntilAnswered(1));
    // The rows build on each other, because each accepted answer stores what was sent. Group 2 is
    // sent in the second row and left out of the fourth, where only the zone changed. POSIX zone
    // strings count west as positive, so "-5:30" is 5.5 hours ahead of UTC and is sent as 5,
    // "9:30" becomes -9, and 14 hours ahead is cut to 12. Reordering the rows changes the expected
    // numbers.
    const struct {
        const char* Zone;
        int Group;
        int TimeZone;
        int ScoreGroup;
    } cases[] = {
        {"UTC0", 0, -100, -100},          // the stored zone starts at 0; group 0 is never sent
        {"<+0530>-5:30", 2, 5, 2},        // minutes dropped
        {"<+0530>-5:30", 2, -100, -100},  // stored now
        {"<-0930>9:30", 2, -9, -100},     // towards zero
        {"<+14>-14", 3, 12, 3},           // clamped
        {"<+14>-14", 3, -100, -100},
    };
    // The session at log-in was the first answer, so the first row waits for the second.
    std::size_t sent = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        SetZone(c.Zone);
        Host->Group = c.Group;
        Controller->TrySendRequestToServer(RequestReason::empty);
        ASSERT_TRUE(PumpUntilAnswered(++sent));
        const auto received = Service.ReceivedRequests();
        EXPECT_EQ(received.back().TimeZone, c.TimeZone);
        EXPECT_EQ(received.back().ScoreGroup, c.ScoreGroup);
    }
    EXPECT_EQ(Service.ReceivedRequests().front().TimeZone, -100);
}

TEST_F(TournamentsRequestManagerTest, AChangeOfUserSendsTheOldGamesUnderTheOldTokenAndLogsOutFirst) {
    // The old user leaves a token, an answer and event progress, so the test can see that none of
    // it reaches the new user.
    Start([this] {
        StoreUser("quid-old");
        StoreAnswer("t-7");
        auto progress = TournamentsEventProgressDataWrapper::Create(*Storage);
        progress->Data().TournamentId = "t-7";
        ASSERT_TRUE(progress->Write().IsSuccess);
    });
    Clock.UpdateTimeStamp(DeviceNow);
    Controller->GamesProvider()->SavePassedLevel(77, "quid-old");
    // Moves the device clock on by a second so that the two games are not saved at the same
    // moment.
    DeviceMs += 1000;
    Controller->GamesProvider()->SavePassedLevel(0, "");  // before any token: the new user's
    Controller->Initialize();
    // The log-out has to come before the log-in; otherwise it would hit the new user.
    EXPECT_EQ(Log, (std::vector<std::string>{"logout", "login desktop-quid"}));
    EXPECT_FALSE(Exists<TournamentsEventProgressDataWrapper>());
    ASSERT_TRUE(PumpUntilAnswered(2));
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    // Two requests go out, one for each user, and their order of arrival is not fixed, so they are
    // told apart by the player id in the header.
    const auto old = posts[0].Header("X-Quill-Quid") == "quid-old" ? posts[0] : posts[1];
    const auto now = posts[0].Header("X-Quill-Quid") == "quid-old" ? posts[1] : posts[0];
    EXPECT_EQ(Action(old), "game");
    EXPECT_FALSE(old.Header("X-Quill-State"));
    EXPECT_EQ(Action(now), "session");
    EXPECT_EQ(now.Header("X-Quill-Quid"), "desktop-quid");
    // The old game went under its token, the new user's with the session.
    std::vector<int> scores;
    for (const auto& r : Service.ReceivedRequests()) {
        for (const auto& g : r.Games) scores.push_back(g.Score);
        // The request for the old user carries just its game: neither time zone nor score group
        // goes along.
        if (r.Games.size() == 1 && r.Games[0].Score == 77) {
            EXPECT_EQ(r.TimeZone, -100);
            EXPECT_EQ(r.ScoreGroup, -100);
        }
    }
    // Sorted because the order depends on which request arrived first. The score of 0 must be
    // there too: a level passed with no points is still a game to send.
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<int>{0, 77}));
    EXPECT_FALSE(Controller->GamesProvider()->HasSavedGameResults());
    // The old user's saved answer is gone; the new one holds the service's.
    ASSERT_EQ(Updates.size(), 1u);
    EXPECT_EQ(Tournament(Updates[0])->Uuid, "t-7");
    // Both the old file and the service have a tournament "t-7", so the uuid proves nothing; the
    // name does. Had the old answer survived, this would be "Saved t-7".
    EXPECT_EQ(Info(*Tournament(Updates[0]))->Name, "Cup t-7");
}

TEST_F(TournamentsRequestManagerTest, AnEmptyPlayerIdLogsTheStoredUserOutAndSendsNothing) {
    // Must be set before Start, so that the back end comes up with no player id while the storage
    // still names an old user.
    Settings.Quid = "";
    Start([this] {
        StoreUser("quid-old");
        StoreAnswer("t-7");
    });
    Controller->Initialize();
    EXPECT_EQ(Log, std::vector<std::string>{"logout"});
    EXPECT_FALSE(Exists<UserTokenDataWrapper>());
    EXPECT_FALSE(Exists<TournamentsResponseDataWrapper>());
    Controller->TrySendRequestToServer(RequestReason::click);
    Host->LevelCompleted.Raise(5);
    // Runs one frame so that a request started by the click or the level would show up as an
    // active transfer.
    FrameHost->Tick(0.016f);
    EXPECT_EQ(Client.ActiveTransfers(), 0);
    EXPECT_TRUE(Controller->GamesProvider()->HasSavedGameResults());  // kept for a later user
}

TEST_F(TournamentsRequestManagerTest, TheStoredUserReplaysTheSavedAnswerOrAsksForTheUpgradeFirst) {
    Start([this] {
        StoreUser("desktop-quid");
        StoreAnswer("t-7");
    });
    Controller->Initialize();
    // The update is already logged when Initialize returns: the saved answer is announced from the
    // file, without a request or a frame.
    EXPECT_EQ(Log, (std::vector<std::string>{"login desktop-quid", "updated"}));
    ASSERT_EQ(Updates.size(), 1u);
    EXPECT_FALSE(Updates[0].IsUpdatedFromServer);
    EXPECT_EQ(Info(*Tournament(Updates[0]))->Name, "Saved t-7");
    FrameHost->Tick(0.016f);
    EXPECT_EQ(Client.ActiveTransfers(), 0);
}

TEST_F(TournamentsRequestManagerTest, WithNoSavedAnswerTheOlderSavesTournamentIsAskedForAndThenForgotten) {
    // With no saved answer there is nothing to replay, so a request goes out either way: "upgrade"
    // naming the older tournament if there is one, otherwise a plain "session".
    const struct {
        const char* Name;
        std::optional<std::string> IdToMigrate;
        std::optional<std::string> Action;
    } cases[] = {
        {"an older save's tournament", "t-3", "upgrade"},
        {"none", std::nullopt, "session"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row expects one post and one update again, so it needs a restarted back end with
        // fresh counts and not only new files.
        Restart(
            [&] {
                StoreUser("desktop-quid");
                if (c.IdToMigrate) {
                    auto info = TournamentInfoDataWrapper::Create(*Storage);
                    info->Data().Id = *c.IdToMigrate;
                    ASSERT_TRUE(info->Write().IsSuccess);
                }
            },
            true);
        EXPECT_EQ(Controller->TournamentIdToMigrate(), c.IdToMigrate);
        Controller->Initialize();
        ASSERT_TRUE(PumpUntilAnswered(1));
        const auto posts = Posts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(Action(posts[0]), c.Action);
        // In the second row both sides are nullopt, which checks that the header is absent and not
        // merely empty.
        EXPECT_EQ(posts[0].Header("X-Quill-Tournament"), c.IdToMigrate);
        ASSERT_EQ(Updates.size(), 1u);  // accepted: the older save is done with
        EXPECT_FALSE(Controller->TournamentIdToMigrate());
        EXPECT_FALSE(Exists<TournamentInfoDataWrapper>());
    }
}

TEST_F(TournamentsRequestManagerTest, TheUpgradeFlagStaysUntilAnAnswerToTheUpgradeIsAccepted) {
    Start([this] {
        StoreUser("desktop-quid");
        StoreAnswer("t-7");
        auto persistent = CommonPersistentDataWrapper::Create(*Storage);
        // Without this flag the saved answer would be replayed and nothing sent; with it an
        // upgrade request goes out although an answer is stored.
        persistent->Data().ShouldUpgradeEvent = true;
        ASSERT_TRUE(persistent->Write().IsSuccess);
    });
    // The fault applies to a single post, so the second upgrade gets through.
    Server.SetFault(Service.PostPath(), Fault::WithStatus(500, 1));
    Controller->Initialize();
    ASSERT_TRUE(PumpUntilAnswered(1));
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Action(posts[0]), "upgrade");
    EXPECT_EQ(posts[0].Header("X-Quill-Tournament"), "t-7");
    EXPECT_EQ(Failures, 1);
    // A failed upgrade must leave the flag set, or the upgrade would never be asked for again.
    EXPECT_TRUE(Persistent->Data().ShouldUpgradeEvent);

    // The next session start asks again; its accepted answer clears the flag
    // on disk.
    App->SessionStateChanged().Raise(Native::QuillSessionState::started);
    ASSERT_TRUE(PumpUntilAnswered(2));
    posts = Posts();
    EXPECT_EQ(Action(posts[1]), "upgrade");
    // The request after a failure reports it in a header that begins with the HTTP status; the
    // test compares only those three characters and leaves the rest of the text open.
    const auto lastError = posts[1].Header("X-Quill-Last-Error");
    ASSERT_TRUE(lastError);
    EXPECT_EQ(lastError->substr(0, 3), "500");
    EXPECT_FALSE(Persistent->Data().ShouldUpgradeEvent);
    ASSERT_EQ(Updates.size(), 1u);
    EXPECT_TRUE(Updates[0].IsUpdatedFromServer);
}

TEST_F(TournamentsRequestManagerTest, AResultForTheSavedTournamentKeepsItsInfoAndTheNextOneIsTakenUp) {
    Start([this] {
        StoreUser("desktop-quid");
        StoreAnswer("t-7");
    });
    // Differs from the saved "t-7" in status, games left and name, so each field of the merged
    // result shows which side it came from.
    auto ended = ServiceTournament("t-7");
    ended.Status = "done";
    ended.GamesLeft = 0;
    ended.InfoOptionalField.at(0).Name = "Result's own";
    Service.SetResult(ended);
    Service.SetTournament(ServiceTournament("t-8"));
    Controller->Initialize();
    // Initialize has just replayed the saved answer; clearing the list leaves only the
    // announcement of the click's answer to be counted.
    Updates.clear();
    Controller->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(PumpUntilAnswered(1));
    ASSERT_EQ(Updates.size(), 1u);
    // A reference into the live data, so it follows later changes. The checks after the result is
    // dropped use a reread from storage instead.
    const auto& saved = Controller->ManagerData().SingleResponse();
    ASSERT_TRUE(TournamentResult(saved));
    // The merge takes the status "done" from the service but keeps the saved side's name and games
    // left: "Saved t-7" instead of "Result's own", and 1 instead of 0.
    EXPECT_EQ(TournamentResult(saved)->Uuid, "t-7");
    EXPECT_EQ(TournamentResult(saved)->Status, "done");
    EXPECT_EQ(Info(*TournamentResult(saved))->Name, "Saved t-7");
    EXPECT_EQ(TournamentResult(saved)->GamesLeft, 1);
    ASSERT_TRUE(Tournament(saved));
    EXPECT_EQ(Tournament(saved)->Uuid, "t-8");

    // Dropping the result keeps the running tournament.
    Controller->ClearTournamentFinishData();
    TournamentsManagerData reread(*Storage);
    EXPECT_FALSE(TournamentResult(reread.SingleResponse()));
    EXPECT_EQ(Tournament(reread.SingleResponse())->Uuid, "t-8");
}

TEST_F(TournamentsRequestManagerTest, AnswersTheMergeRefusesOrTheCheckRejectsChangeNothingSaved) {
    // The first row is accepted: a "not.found" result for "t-1" replaces the saved "t-7" and
    // leaves no running tournament. In the second, "t-9" arrives without a result for "t-7" and is
    // refused; in the test above "t-8" was taken up because the result for "t-7" came with it. The
    // third names the right tournament, but its damaged body fails the check. Both refusals count
    // as one failure and leave "t-7" on disk.
    const struct {
        const char* Name;
        std::optional<std::string> ResultUuid;
        std::optional<std::string> ResultStatus;
        std::optional<std::string> TournamentUuid;
        bool Damaged;
        int Updates;
        int Failures;
        std::optional<std::string> SavedTournament;
        std::optional<std::string> SavedResult;
    } cases[] = {
        {"withdrawn", "t-1", "not.found", std::nullopt, false, 1, 0, std::nullopt, "t-1"},
        {"another tournament", std::nullopt, std::nullopt, "t-9", false, 0, 1, "t-7", std::nullopt},
        {"damaged body", std::nullopt, std::nullopt, "t-7", true, 0, 1, "t-7", std::nullopt},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart(
            [this] {
                StoreUser("desktop-quid");
                StoreAnswer("t-7");
            },
            true);
        // Reset first, so that the result set up for one row does not carry over into the next.
        Service.SetResult(std::nullopt);
        if (c.ResultUuid) {
            auto result = ServiceTournament(*c.ResultUuid);
            result.Status = *c.ResultStatus;
            Service.SetResult(result);
        }
        Service.SetTournament(c.TournamentUuid ? std::optional(ServiceTournament(*c.TournamentUuid)) : std::nullopt);
        if (c.Damaged) {
            Fault damaged;
            damaged.DamageBody = true;
            Server.SetFault(Service.PostPath(), damaged);
        }
        Controller->Initialize();
        // Drops the replay of the saved answer that Initialize announced, so the expected count
        // covers the request alone.
        Updates.clear();
        Controller->TrySendRequestToServer(RequestReason::empty);
        ASSERT_TRUE(PumpUntilAnswered(1));
        EXPECT_EQ(static_cast<int>(Updates.size()), c.Updates);
        EXPECT_EQ(Failures, c.Failures);
        TournamentsManagerData reread(*Storage);
        const auto uuid = GetLastTournamentUuid(reread.SingleResponse());
        EXPECT_EQ(uuid, c.SavedTournament);
        const auto* result = TournamentResult(reread.SingleResponse());
        // The pointer is null when no result is saved; it becomes an empty optional, so that both
        // cases fit one comparison.
        EXPECT_EQ(result ? std::optional(result->Uuid) : std::nullopt, c.SavedResult);
    }
}

TEST_F(TournamentsRequestManagerTest, BackInTheForegroundTheServerTimeIsAskedOnce) {
    Start();
    Controller->Initialize();
    ASSERT_TRUE(PumpUntilAnswered(1));
    // Back in the foreground: the clock is reset and "/timestamp" is asked.
    App->AppStateChanged().Raise(Native::QuillAppState::foreground);
    EXPECT_FALSE(Clock.HasServerTimeStamp());
    // The session was the first answer and the time request is the second.
    ASSERT_TRUE(PumpUntilAnswered(2));
    // Looks at the server's full request list, which includes the time request along with the
    // session's post.
    EXPECT_EQ(Server.Requests().back().Path, Service.TimestampPath());
    EXPECT_EQ(Server.Requests().back().Header("X-Quill-Quid"), "desktop-quid");
    EXPECT_TRUE(Clock.HasServerTimeStamp());
    // With a server time already, nothing more is asked.
    App->AppStateChanged().Raise(Native::QuillAppState::background);
    EXPECT_EQ(Server.Requests().size(), 2u);
}

TEST_F(TournamentsRequestManagerTest, ARequestTheProviderRefusesFailsAtOnceAndLeavesNothingInFlight) {
    // The player id travels in a header, and a header value can't contain a line break, so the
    // request can't be built.
    Settings.Quid = "bad\nid";
    Start();
    Controller->Initialize();
    // The failure is reported before Initialize returns, with no frame run in between.
    EXPECT_EQ(Failures, 1);
    EXPECT_FALSE(Controller->ManagerData().HasSavedBackendSingleResponse());
    Controller->TrySendRequestToServer(RequestReason::click);
    // The second failure proves that the first one freed the slot for a running request. If it
    // were still taken, this click would be dropped silently and the count would stay at 1.
    EXPECT_EQ(Failures, 2);
    EXPECT_TRUE(Server.Requests().empty());
}

}  // namespace
}  // namespace Quillfern::Tournaments
