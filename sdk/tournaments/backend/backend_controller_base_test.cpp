/*
 * Drives the sender over real HTTP on loopback against a development server that plays the
 * tournament service. The device clock stands still at a value that differs from the service's
 * time headers, so the number in an event shows where it came from. A test prepares the service,
 * calls Start to build the senders, posts or gets, and pumps frames until the expected number of
 * events has come. Table tests call Reset before each case, since the recorded results are shared
 * fixture state.
 */
#include "sdk/tournaments/backend/backend_controller_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "engine/net/http_client.h"
#include "engine/net/net_frame_host.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/backend/single_response_builder.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/backend/tournaments_server_link.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"

namespace Quillfern::Tournaments {
namespace {

using Harrowdeck::DevServer::Fault;
using Harrowdeck::DevServer::TournamentsServiceRow;
using Harrowdeck::DevServer::TournamentsServiceTournament;

// Unix time in seconds. The service's default time is 100 s later and its update time 7200 s
// later, so neither can be mistaken for the device clock.
constexpr std::int64_t DeviceNow = 1800000000;

// A tournament the service holds for the player: one rival and the player.
TournamentsServiceTournament ServiceTournament() {
    TournamentsServiceTournament t;
    t.Uuid = "t-7";
    t.GamesLeft = 2;
    t.TimeZone = 1;
    t.ScoreGroup = 2;
    Harrowdeck::DevServer::TournamentsServiceInfo info;
    info.Name = "Winter Cup";
    // The tournament is running at DeviceNow: it began an hour earlier and ends a day later.
    info.StartTime = DeviceNow - 3600;
    info.EndTime = DeviceNow + 86400;
    info.HasTotalScore = true;
    info.Trophies = {{3001, "total_score", "gold", 1}};
    t.InfoOptionalField = {info};
    // The player is row 1 and starts without points, so the totals that a test finds there come
    // from the games it posted.
    t.Scores = {TournamentsServiceRow{"Marten", false, 900, 10, 2400, 20, 3}, TournamentsServiceRow{"You", true}};
    return t;
}

// Holds the server, the client side and everything the answers leave behind. SetUp makes the
// service ready but builds no sender, which leaves a test room to change the link, the settings or
// the service before it calls Start.
class TournamentsBackendControllerTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        ASSERT_TRUE(Server.Start());
        // The clock is built from milliseconds, hence the factor 1000.
        Core::QTime::SetClock([] { return Engine::DateTime::FromUnixMilliseconds(DeviceNow * 1000).ToLocalTime(); });
        Service.SetServerTime("1800000100");
        Service.SetUpdateTime("1800007200");
        Service.SetTournament(ServiceTournament());
        UseLink(Service.Host());
    }
    void TearDown() override {
        // The server settings and the clock are static state that would otherwise carry over into
        // the next test.
        Backend::ServerSettings::Init(nullptr);
        Core::QTime::SetClock({});
        // The senders go before AppInfo because they keep a plain reference to it.
        Post.reset();
        Get.reset();
        AppInfo.reset();
        Requests.reset();
        FrameHost.reset();
        TournamentsHostFixture::TearDown();
    }
    static void UseLink(const std::string& base) {
        // A sender looks its link up in its constructor, so this has an effect only on senders
        // built afterwards. The 5 is the timeout.
        Backend::ServerSettings::Init(std::make_shared<Backend::ServerSettingsScrObj>(
            std::vector<std::shared_ptr<Backend::BaseServerLink>>{std::make_shared<TournamentsServerLink>(base, 5)}));
    }
    // The services, then the two senders on a provider with a frame host.
    void Start(const nlohmann::json& remoteConfig = nlohmann::json::object()) {
        // Comes first, since MakeData and the provider below build on the services; the ids are
        // read from them when AppInfo is constructed.
        StartServices(remoteConfig);
        FrameHost = std::make_shared<Engine::NetFrameHost>(Client);
        Requests = std::make_shared<Backend::HttpRequestProvider>(FrameHost);
        AppInfo = std::make_unique<AppInfoProvider>(std::make_shared<TournamentsSettings>(), MakeData(),
                                                    [] { return std::string("1.2.3"); });
        Post = std::make_unique<BackendControllerBase>(std::string(Constants::BackendEndpoint), *AppInfo, MakeData());
        Get = std::make_unique<BackendControllerBase>(std::string(Constants::EndPointTimeStamp), *AppInfo, MakeData());
        // Both senders write to the same lists. A time stamp counts towards Done but a next update
        // does not, so a complete POST answer adds 2 to Done and a GET answer adds 1.
        for (auto* sender : {Post.get(), Get.get()}) {
            Subscriptions.push_back(sender->OnTimeStampReceived.Subscribe([this](std::int64_t t) {
                TimeStamps.push_back(t);
                ++Done;
            }));
            Subscriptions.push_back(
                sender->OnNextUpdateTimeStampReceived.Subscribe([this](std::int64_t t) { NextUpdates.push_back(t); }));
        }
    }
    // Frames until `count` answers or time stamps came (the answer's way
    // over loopback only).
    bool PumpUntil(int count) {
        // Measured on the steady clock, because the QTime clock is frozen and would never reach a
        // deadline. After six seconds the result is false and the test's assertion fails instead
        // of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (Done < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Client.Wait(5);
            FrameHost->Tick(0.016f);
        }
        return true;
    }
    // The callback stores the latest answer only. Done grows together with the time stamps, while
    // Answers counts callbacks alone, so a test can tell one answer from two.
    BackendControllerBase::ResponseCallback Record() {
        return [this](bool success, const std::optional<BackendControllerBase::Body>& body,
                      const std::optional<HeadersMap>& headers) {
            Success = success;
            Body = body;
            Headers = headers;
            ++Done;
            ++Answers;
        };
    }
    void Reset() {
        // Success and the service's own setup are left as they were, so a table case must set the
        // service values it depends on. Clearing the requests makes the next one sent the first in
        // the list.
        Done = Answers = 0;
        TimeStamps.clear();
        NextUpdates.clear();
        Body.reset();
        Headers.reset();
        Server.ClearFaults();
        Server.ClearRequests();
    }
    static TournamentsRequestData OneGame(std::int32_t score) {
        TournamentsRequestData r;
        r.TimeZone = 1;
        // Stands for a score group that is not set; it goes over the wire as the number -100.
        r.ScoreGroup = Constants::DefaultIntValue;
        // Played a minute before DeviceNow, which lies inside the running tournament's time span.
        r.Games = {{DeviceNow - 60, score}};
        return r;
    }

    // Must be declared before the service, which is constructed from it.
    Harrowdeck::DevServer::Server Server;
    Harrowdeck::DevServer::TournamentsService Service{Server};
    // Declared after the server: its kept-alive connections close before
    // the server stops, which would otherwise wait for them.
    Engine::HttpClient Client;
    std::shared_ptr<Engine::NetFrameHost> FrameHost;
    std::unique_ptr<AppInfoProvider> AppInfo;
    std::unique_ptr<BackendControllerBase> Post;
    std::unique_ptr<BackendControllerBase> Get;
    std::vector<Core::Subscription> Subscriptions;
    int Done = 0;
    int Answers = 0;
    bool Success = false;
    std::optional<BackendControllerBase::Body> Body;
    std::optional<HeadersMap> Headers;
    std::vector<std::int64_t> TimeStamps;
    std::vector<std::int64_t> NextUpdates;
};

// Follows one score of 250 all the way: encoded and posted, counted by the service, and decoded
// again from the answer. The prizes and the finished tournament are there to show that the
// optional parts of an answer survive the trip too.
TEST_F(TournamentsBackendControllerTest, AGamePostedIsCountedByTheServiceAndItsAnswerIsAccepted) {
    auto withPrizes = ServiceTournament();
    withPrizes.InfoOptionalField.at(0).Avatars = {{71, "total_score", 1, 50, 3}};
    withPrizes.Achievements = {{"gold", 3001, "total_score", "gold", true, 1800000050}};
    withPrizes.AchievedAvatars = {{71, "max_score", 1800000060, 2}};
    Service.SetTournament(withPrizes);
    // A second tournament, already done, travels in the same answer as the result and must stay
    // apart from the running one.
    auto ended = ServiceTournament();
    ended.Uuid = "t-6";
    ended.Status = "done";
    Service.SetResult(ended);
    Service.SetState("s-2");
    Start();
    HeadersInfo info;
    info.authToken = AppInfo->Quid();
    info.reason = RequestReason::game;
    EXPECT_GT(Post->Request(info, OneGame(250), Record()), 0);
    ASSERT_TRUE(PumpUntil(2));  // the time stamp and the answer

    // Read on the service's side, so this checks what was really encoded and not what the test
    // passed in.
    ASSERT_EQ(Service.ReceivedRequests().size(), 1u);
    const auto sent = Service.ReceivedRequests()[0];
    EXPECT_EQ(sent.TimeZone, 1);
    EXPECT_EQ(sent.ScoreGroup, -100);
    ASSERT_EQ(sent.Games.size(), 1u);
    EXPECT_EQ(sent.Games[0].Score, 250);

    EXPECT_TRUE(Success);
    // Comparing the whole list also proves that the event was raised exactly once.
    EXPECT_EQ(TimeStamps, std::vector<std::int64_t>{1800000100});
    EXPECT_EQ(NextUpdates, std::vector<std::int64_t>{1800007200});
    ASSERT_TRUE(Headers);
    EXPECT_EQ(Headers->at("X-Quill-State"), "s-2");
    // The sender hands over the body bytes unchanged, and the builder is what decodes them.
    const auto answer = SingleResponseBuilder([] { return nullptr; }).BuildResponseData(Body);
    ASSERT_TRUE(answer);
    const auto* tournament = TournamentsResponse::Tournament(*answer);
    ASSERT_TRUE(tournament);
    EXPECT_EQ(tournament->Uuid, "t-7");
    // The service held 2 games left and has used one for the posted game.
    EXPECT_EQ(tournament->GamesLeft, 1);
    // With a single game the total and the maximum are the same 250.
    EXPECT_EQ(tournament->Scores.at(1).Ts, 250);
    EXPECT_EQ(tournament->Scores.at(1).Ms, 250);
    EXPECT_EQ(TournamentsResponse::Info(*tournament)->Trophies.at(0).AwardResourceId, 3001u);
    const auto* prizes = TournamentsResponse::Info(*tournament);
    ASSERT_EQ(prizes->Avatars.size(), 1u);
    EXPECT_EQ(prizes->Avatars[0], (TournamentsResponseAvatarData{71, "total_score", 1, 50, 3}));
    EXPECT_EQ(tournament->Achievements.at(0),
              (TournamentsResponseTournamentAchievementData{"gold", 3001, "total_score", "gold", true, 1800000050}));
    EXPECT_EQ(tournament->AchievedAvatars.at(0),
              (TournamentsResponseAchievementAvatarData{71, "max_score", 1800000060, 2}));
    const auto* result = TournamentsResponse::TournamentResult(*answer);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Uuid, "t-6");
    EXPECT_EQ(result->Status, "done");
    EXPECT_EQ(result->Scores.at(1).Ts, 0);  // games go onto the running tournament only
}

// Checks the headers as the server received them, one request for each case. An absent value must
// leave its header out entirely, which is why the expectations are optionals and not empty
// strings.
TEST_F(TournamentsBackendControllerTest, RequestHeadersCarryTheIdsTheReasonAndTheLastError) {
    // Only the second part of each pair is sent, joined by a comma in this order.
    Settings.AbGroups = {{"ab_a", "a_on"}, {"ab_b", "b_off"}};
    Start();
    // An empty reason sends no action. An error text counts only with a real code: code 0 with
    // "ignored" and code -1 with "Bad" both send no error header, 500 with a text gives "500,Bad
    // Gateway", and 404 without one gives "404" with no comma.
    const struct {
        const char* Name;
        HeadersInfo Info;
        std::optional<std::string> Action;
        std::optional<std::string> LastError;
    } cases[] = {
        {"empty reason", {"quid-9", "", RequestReason::empty, "", 0, ""}, std::nullopt, std::nullopt},
        {"click", {"quid-9", "st", RequestReason::click, "t-7", 0, "ignored"}, "click", std::nullopt},
        {"error -1", {"quid-9", "", RequestReason::session, "", -1, "Bad"}, "session", std::nullopt},
        {"error with text",
         {"quid-9", "", RequestReason::upgrade, "", 500, "Bad Gateway"},
         "upgrade",
         "500,Bad Gateway"},
        {"error without text", {"quid-9", "", RequestReason::game, "", 404, ""}, "game", "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        ASSERT_GT(Post->Request(c.Info, OneGame(1), Record()), 0);
        // Each answer brings a time stamp and a callback, hence 2.
        ASSERT_TRUE(PumpUntil(2));
        const auto requests = Server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.Method, "POST");
        EXPECT_EQ(r.Path, Service.PostPath());
        EXPECT_EQ(r.Header("X-Quill-Quid"), "quid-9");
        EXPECT_EQ(r.Header("X-Quill-Qaid"), "desktop-qaid");
        EXPECT_EQ(r.Header("X-Quill-Version"), "1.2.3");
        EXPECT_EQ(r.Header("user-agent"), "desktop-qaid/1.2.3");
        EXPECT_EQ(r.Header("connection"), "keep-alive");
        EXPECT_EQ(r.Header("keep-alive"), "timeout=600, max=1000");
        EXPECT_EQ(r.Header("X-Quill-Ab"), "a_on,b_off");
        EXPECT_EQ(r.Header("X-Quill-Action"), c.Action);
        EXPECT_EQ(r.Header("X-Quill-Last-Error"), c.LastError);
        // An empty state is compared with a missing header, so a header sent with an empty value
        // would fail here.
        EXPECT_EQ(r.Header("X-Quill-State"), c.Info.lastState.empty() ? std::nullopt : std::optional(c.Info.lastState));
        EXPECT_EQ(r.Header("X-Quill-Tournament"),
                  c.Info.tournamentId.empty() ? std::nullopt : std::optional(c.Info.tournamentId));
        // The body must go out without a declared compression.
        EXPECT_FALSE(r.Header("Content-Encoding"));
    }
}

TEST_F(TournamentsBackendControllerTest, WithoutQaidOrGroupsTheUserAgentIsTheVersionAlone) {
    // Changed before Start, because AppInfoProvider copies the id in its constructor.
    Settings.Qaid = "";
    Settings.AbGroups = {};
    Start();
    ASSERT_GT(Post->Request(HeadersInfo{}, OneGame(1), Record()), 0);
    ASSERT_TRUE(PumpUntil(2));
    const auto r = Server.Requests().at(0);
    // The slash stays although nothing stands before it; the id is simply an empty string there.
    EXPECT_EQ(r.Header("user-agent"), "/1.2.3");
    EXPECT_FALSE(r.Header("X-Quill-Qaid"));
    EXPECT_FALSE(r.Header("X-Quill-Ab"));
    // A default HeadersInfo has no token, so this header is left out like the other two.
    EXPECT_FALSE(r.Header("X-Quill-Quid"));
}

// Covers the choice between the two time headers, unusable values and lower-case names, along with
// the fallback for the update time.
TEST_F(TournamentsBackendControllerTest, TimeHeadersAreReadInTheirOrderAndTheUpdateTimeFallsBackToHoursFromNow) {
    // Negative hours count as 0, so the fallback equals DeviceNow exactly and is easy to tell from
    // a header's value.
    Start({{"tournaments_next_update_h", -3}});
    // In the second case "12ab" is refused as a whole, not read as 12, so the time comes from the
    // other header; the "x" in the update header likewise leads to the fallback.
    const struct {
        const char* Name;
        std::optional<std::string> Time;
        std::vector<std::pair<std::string, std::string>> Extra;
        std::optional<std::string> Update;
        std::vector<std::int64_t> TimeStamps;
        std::int64_t NextUpdate;
    } cases[] = {
        {"time", "1800000100", {}, "1800000500", {1800000100}, 1800000500},
        {"letters, then the timestamp", "12ab", {{"X-Quill-Timestamp", "1800000200"}}, "x", {1800000200}, DeviceNow},
        {"neither", std::nullopt, {}, std::nullopt, {}, DeviceNow},
        {"names in lower case, as some proxies send them",
         std::nullopt,
         {{"x-quill-time", "1800000300"}, {"x-quill-update-time", "1800000600"}},
         std::nullopt,
         {1800000300},
         1800000600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // All three are set in each case, even to nothing, because Reset leaves the previous
        // case's headers in the service.
        Service.SetServerTime(c.Time);
        Service.SetExtraHeaders(c.Extra);
        Service.SetUpdateTime(c.Update);
        ASSERT_GT(Post->Request(HeadersInfo{}, OneGame(1), Record()), 0);
        // The extra one is the callback. The case without a usable time brings only that, and
        // waiting for 2 would run into the deadline.
        ASSERT_TRUE(PumpUntil(c.TimeStamps.size() + 1));
        EXPECT_EQ(TimeStamps, c.TimeStamps);
        EXPECT_EQ(NextUpdates, std::vector<std::int64_t>{c.NextUpdate});
    }
}

// Start gets no remote config here, so the built-in 6 hours apply to a POST answer that lacks the
// update header.
TEST_F(TournamentsBackendControllerTest, TheDefaultNextUpdateIsSixHoursAndTheTimestampGetRaisesOnlyTheTime) {
    Service.SetUpdateTime(std::nullopt);
    Start();
    ASSERT_GT(Post->Request(HeadersInfo{}, OneGame(1), Record()), 0);
    ASSERT_TRUE(PumpUntil(2));
    // 1800000000 + 21600 = 1800021600.
    EXPECT_EQ(NextUpdates, std::vector<std::int64_t>{DeviceNow + 6 * 3600});

    Reset();
    // The service now offers an update time, so the empty list below shows that a GET ignores it
    // and not that it was absent.
    Service.SetUpdateTime("1800009999");
    EXPECT_GT(Get->RequestGet(HeadersInfo{"quid-1", "", RequestReason::empty, "", 0, ""}), 0);
    // A GET has no callback, so the time stamp is the only thing to wait for.
    ASSERT_TRUE(PumpUntil(1));
    EXPECT_EQ(TimeStamps, std::vector<std::int64_t>{1800000100});
    EXPECT_TRUE(NextUpdates.empty());
    const auto r = Server.Requests().at(0);
    EXPECT_EQ(r.Method, "GET");
    EXPECT_EQ(r.Path, Service.TimestampPath());
    EXPECT_EQ(r.Header("X-Quill-Quid"), "quid-1");
}

// Separates three things that can fail on their own: the transport's success flag, the status code
// and the decoding of the body. In each case the caller gets exactly one callback.
TEST_F(TournamentsBackendControllerTest, FailuresReachTheCallerWithTheStatusAndTheServiceTimeStillSetsTheClock) {
    Start();
    // The service's own failures still carry its time header, while the injected 503 does not. A
    // damaged body arrives as a success without a code, because only decoding can notice the
    // damage. A cut body fails in spite of status 200, and its headers, already received, still
    // set the time.
    const struct {
        const char* Name;
        int ServiceStatus;              // the service's own failure
        std::optional<Fault> Injected;  // the server's fault
        bool Success;
        std::optional<std::string> Code;
        bool TimeStamp;
    } cases[] = {
        {"service 500", 500, std::nullopt, false, "500", true},
        {"service 502", 502, std::nullopt, false, "502", true},
        {"server 503", 0, Fault::WithStatus(503), false, "503", false},
        {"damaged body", 0, Fault::Damage(), true, std::nullopt, true},
        {"cut body", 0, Fault::Truncate(60), false, "200", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // Set in each case, with 0 for those where the server's fault does the work, so that no
        // failure is left over from the case before.
        Service.SetFailure(c.ServiceStatus, 1);
        if (c.Injected) Server.SetFault(Service.PostPath(), *c.Injected);
        ASSERT_GT(Post->Request(HeadersInfo{}, OneGame(1), Record()), 0);
        ASSERT_TRUE(PumpUntil(c.TimeStamp ? 2 : 1));
        EXPECT_EQ(Answers, 1);
        EXPECT_EQ(Success, c.Success);
        ASSERT_TRUE(Headers);
        // The status reaches the caller inside the header map under this key; in the damaged case,
        // which counts as a success, the key is missing.
        const auto code = Headers->find("responseCode");
        EXPECT_EQ(code == Headers->end() ? std::nullopt : std::optional(code->second), c.Code);
        EXPECT_EQ(TimeStamps, c.TimeStamp ? std::vector<std::int64_t>{1800000100} : std::vector<std::int64_t>{});
        // One even for the 503, since an answer without the update header raises the fallback
        // time.
        EXPECT_EQ(NextUpdates.size(), 1u);
        // Holds for the damaged body as well: a true success flag does not promise a readable
        // answer.
        EXPECT_FALSE(SingleResponseBuilder([] { return nullptr; }).BuildResponseData(Body));
    }
}

TEST_F(TournamentsBackendControllerTest, WithoutALinkNothingIsSentAndAnEmptyEndpointIsAnError) {
    // Takes back the link that SetUp installed. It has to come before Start, as the senders keep
    // the link they find when they are built.
    Backend::ServerSettings::Init(nullptr);
    Start();
    EXPECT_EQ(Post->Request(HeadersInfo{}, OneGame(1), Record()), 0);
    EXPECT_EQ(Get->RequestGet(HeadersInfo{}), 0);
    // A request that returns 0 never calls back, so a caller must not wait for an answer to it.
    EXPECT_EQ(Answers, 0);
    // There is still no link at this point, which shows that the endpoint is checked on its own.
    EXPECT_THROW(BackendControllerBase("", *AppInfo, MakeData()), Core::ArgumentException);
    EXPECT_EQ(Server.Requests().size(), 0u);
}

// Needs no server: it sets the link's fields directly and asks for the address.
TEST(TournamentsServerLinkTest, TheReleaseLinkIsUsedWhateverTheTarget) {
    TournamentsServerLink link("https://release.example", 5);
    for (auto target : {TournamentsServerTarget::Develop, TournamentsServerTarget::Test}) {
        // The develop address is filled in too, so the release link is not returned merely for
        // lack of another.
        link._target = target;
        link._developUrl = "https://develop.example";
        EXPECT_EQ(link.GetLink(), "https://release.example");
    }
    // The name under which a sender looks up its link in the server settings.
    EXPECT_EQ(link.ModuleName(), "Tournaments");
    EXPECT_EQ(link.GetTimeout(), 5);
    EXPECT_TRUE(link.GetRequestDelays().empty());
}

}  // namespace
}  // namespace Quillfern::Tournaments
