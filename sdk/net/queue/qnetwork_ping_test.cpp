/*
 * Tests the ping gate alone and in front of a real queue, with echoes and name lookups faked and
 * time moved by hand through the helper's Tick. FakeNetwork supplies the platform functions and
 * records what was started or resolved, so tests can check both the answers and the traffic behind
 * them. The last test also uses a local dev server to show that requests held by the gate do not
 * reach it.
 */
#include "sdk/net/queue/qnetwork_ping.h"

#include <gtest/gtest.h>

#include "devserver/lib/dev_server.h"
#include "engine/net/network_reachability.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::Network {
namespace {

using ::Engine::NetworkReachability;
using ::Engine::Reachability;
using namespace Testing;

// Echoes that answer after a set number of polls, or never.
struct FakeNetwork {
    std::map<std::string, int> pollsUntilReply;  // absent: never answers
    std::vector<std::string> started;
    std::vector<std::string> resolved;
    int resolveCalls = 0;

    // The functions capture this object, so it must outlive every ping service built from the
    // platform.
    QNetworkPingPlatform Platform() {
        QNetworkPingPlatform platform;
        platform.StartEcho = [this](const std::string& ip) -> std::unique_ptr<::Engine::PingEcho> {
            started.push_back(ip);
            auto it = pollsUntilReply.find(ip);
            // An address missing from the map gets -1, which makes its echo stay silent for good.
            return std::make_unique<Echo>(it != pollsUntilReply.end() ? it->second : -1);
        };
        platform.ResolveHost = [this](const std::string&) {
            ++resolveCalls;
            return resolved;
        };
        return platform;
    }

    struct Echo final : ::Engine::PingEcho {
        explicit Echo(int polls) : left(polls) {}
        // Counts down one per poll. With 3, the poll inside Ping and the next two return false,
        // and the one after that, on the third tick, returns true. A negative count is never done.
        bool IsDone() override { return left >= 0 && left-- == 0; }
        // The reply time becomes available only once the countdown has passed zero, in line with
        // IsDone.
        int TimeMs() const override { return left < 0 ? 7 : -1; }
        int left;
    };
};

QNetworkPingSettings Settings(std::vector<std::string> ips) {
    QNetworkPingSettings settings;
    settings.Ips = std::move(ips);
    // A limit of 1000 ms and a poll every 0.1 s fit ticks of 0.1 s: each tick polls once and about
    // ten ticks reach the limit.
    settings.ResponseWaitLimit = 1000;
    settings.ResponseCheckRate = 0.1f;
    return settings;
}

TEST(QNetworkPingSettingsTest, ValidityAndLogLine) {
    struct Case {
        const char* name;
        QNetworkPingSettings settings;
        bool valid;
    };
    // Starts every case from valid settings and applies one change, so a failure points at that
    // change. The padded " ::1 " checks that spaces are trimmed before parsing.
    auto with = [](auto change) {
        QNetworkPingSettings s = Settings({"127.0.0.1", " ::1 "});
        change(s);
        return s;
    };
    const Case cases[] = {
        {"defaults", QNetworkPingSettings::GetDefaultSettings(), true},
        {"trimmed addresses", with([](auto&) {}), true},
        {"bad address", with([](auto& s) { s.Ips->push_back("300.1.1.1"); }), false},
        {"host only", with([](auto& s) {
             // Without a list, the host alone is enough. The next case empties the list and sets
             // no host, so nothing is left to ping.
             s.Ips.reset();
             s.HostOrUrl = "https://localhost/x";
         }),
         true},
        {"nothing to ping", with([](auto& s) { s.Ips = std::vector<std::string>{}; }), false},
        {"wait limit 1", with([](auto& s) { s.ResponseWaitLimit = 1; }), false},
        {"check rate 0", with([](auto& s) { s.ResponseCheckRate = 0; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.settings.IsValid(), c.valid);
    }
    QNetworkPingSettings log = Settings({"1.1.1.1", "8.8.8.8"});
    // Puts back the struct's default values, which Settings() had replaced with shorter test
    // values.
    log.ResponseWaitLimit = 5000;
    log.ResponseCheckRate = 0.01f;
    EXPECT_EQ(log.GetLogString(),
              "Ips:1.1.1.1,8.8.8.8;HostOrUrl:;MaxConnectionAttempts:-1;ConnectionAttemptsInterval:5;"
              "ResponseWaitLimit:5000;ResponseCheckRate:0.01;");
    log.Ips.reset();
    // "Ips:null;" has 9 characters and "HostOrUrl:;" has 11, so the first 20 cover exactly these
    // two fields.
    EXPECT_EQ(log.GetLogString().substr(0, 20), "Ips:null;HostOrUrl:;");
}

class QNetworkPingTest : public ::testing::Test {
protected:
    ::Engine::HttpClient _client;
    // Built from _client, which is declared first and so is destroyed after the helper.
    QNetworkRequestHelper _helper{_client};
    FakeNetwork _net;
};

TEST_F(QNetworkPingTest, RoundAnswersAtTheFirstReplyAndSharesIt) {
    // The first address never answers, so the round can end as online only through the second one.
    _net.pollsUntilReply = {{"10.0.0.2", 3}};
    QNetworkPing ping(_helper, _net.Platform());
    ping.Initialize(Settings({"10.0.0.1", "10.0.0.2"}));
    std::vector<bool> answers;
    ping.Ping([&](bool online) { answers.push_back(online); });
    ping.Ping([&](bool online) { answers.push_back(online); });
    EXPECT_EQ(_net.started.size(), 2u) << "one echo per address for the shared round";
    // The reply is due on the third tick; the limit of 5 only keeps a failing test from looping
    // forever.
    for (int i = 0; i < 5 && answers.empty(); ++i) {
        _helper.Tick(0.1f);
    }
    // Two entries show that both callers got the one result, each exactly once.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ping.IsPingSent());
}

TEST_F(QNetworkPingTest, RoundAnswersOfflineWhenEveryAddressTimesOut) {
    QNetworkPing ping(_helper, _net.Platform());
    ping.Initialize(Settings({"10.0.0.1", "10.0.0.2"}));
    std::optional<bool> answer;
    ping.Ping([&](bool online) { answer = online; });
    // Nine ticks make 900 ms, still inside the wait limit.
    for (int i = 0; i < 9; ++i) {
        _helper.Tick(0.1f);
    }
    EXPECT_FALSE(answer.has_value()) << "answered before the 1000 ms wait limit";
    // Three more ticks bring the total to 1200 ms, past the limit for both addresses.
    for (int i = 0; i < 3; ++i) {
        _helper.Tick(0.1f);
    }
    EXPECT_EQ(answer, false);
}

TEST_F(QNetworkPingTest, InactiveServiceAnswersOnlineAtOnce) {
    struct Case {
        const char* name;
        std::optional<QNetworkPingSettings> settings;
    };
    QNetworkPingSettings badWait = Settings({"10.0.0.1"});
    // One below the lowest accepted limit of 2, while the address itself is fine.
    badWait.ResponseWaitLimit = 1;
    const Case cases[] = {
        {"no settings", std::nullopt}, {"wait limit 1", badWait}, {"unparsable address", Settings({"not-an-ip"})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QNetworkPing ping(_helper, _net.Platform());
        ping.Initialize(c.settings);
        EXPECT_TRUE(ping.IsPingLogicSkipped());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(ping.LastError().rfind("PingSettings is not valid, setting: '", 0), 0u);
        std::optional<bool> answer;
        ping.Ping([&](bool online) { answer = online; });
        // No tick has run, so the answer must have come from inside Ping.
        EXPECT_EQ(answer, true);
    }
    // Checked after all cases: an inactive service must not send a single echo.
    EXPECT_TRUE(_net.started.empty());
}

TEST_F(QNetworkPingTest, HostIsResolvedWithRetriesUntilTheAttemptLimit) {
    QNetworkPingSettings settings = Settings({});
    // Ips must be unset or empty, or the host name would not be used at all.
    settings.Ips.reset();
    settings.HostOrUrl = "https://status.example/ping";
    settings.MaxConnectionAttempts = 2;
    settings.ConnectionAttemptsInterval = 5;
    QNetworkPing ping(_helper, _net.Platform());
    ping.Initialize(settings);
    // The first lookup happens inside Initialize and fails because _net.resolved is still empty.
    EXPECT_EQ(_net.resolveCalls, 1);
    EXPECT_EQ(ping.LastError(), "no ips fo host: status.example");
    // 4 s is short of the 5 s interval, so there is no second lookup yet; the next tick makes it
    // 5.5 s and triggers it.
    _helper.Tick(4.0f);
    EXPECT_EQ(_net.resolveCalls, 1);
    _helper.Tick(1.5f);
    EXPECT_EQ(_net.resolveCalls, 2);
    _helper.Tick(10.0f);
    EXPECT_EQ(_net.resolveCalls, 2) << "gave up after two attempts";
    std::optional<bool> answer;
    // After giving up, the gate must let callers through as online instead of blocking them.
    ping.Ping([&](bool online) { answer = online; });
    EXPECT_EQ(answer, true);

    _net.resolved = {"10.0.0.9"};
    // A new service is needed because the first has used up its attempts and has no retry waiting.
    QNetworkPing resolving(_helper, _net.Platform());
    resolving.Initialize(settings);
    EXPECT_FALSE(resolving.IsPingLogicSkipped());
    EXPECT_EQ(*resolving.Settings().Ips, std::vector<std::string>{"10.0.0.9"});
}

TEST_F(QNetworkPingTest, GatedQueueHoldsRequestsUntilTheRoundAnswers) {
    // The override applies beyond this test's objects, so it is removed again at the end.
    NetworkReachability::SetOverride(Reachability::ReachableViaLocalAreaNetwork);
    Harrowdeck::DevServer::Server server;
    ASSERT_TRUE(server.Start());
    server.SetFile("/a", "a");
    FakeAppController app;
    RecordingAnalytics analytics;
    QNetwork queue(_client, 7, Settings({"10.0.0.1"}), true, _net.Platform());
    queue.Initialize(&app, nullptr, &analytics);
    int succeeded = 0;
    std::vector<QNetworkRequestFailedReason> attempts;
    for (int i = 0; i < 2; ++i) {
        QNetworkRequestModel model(server.BaseUrl() + "/a");
        model.RetryDelays = std::vector<int>{1};
        model.OnSuccess = [&](const auto&) { ++succeeded; };
        model.OnFailedAttempt = [&](const auto& r) { attempts.push_back(r.Reason); };
        queue.Get(model);
    }
    // Both requests wait for the gate, yet only one echo was started, since the second joined the
    // first one's round.
    EXPECT_EQ(queue.RequestsInPendingNow(), 2);
    EXPECT_EQ(_net.started.size(), 1u);
    for (int i = 0; i < 12; ++i) {
        queue.Helper().Tick(0.1f);  // the echo never answers: offline after 1000 ms
    }
    // One failed attempt per request, both from the single offline round.
    EXPECT_EQ(attempts, (std::vector<QNetworkRequestFailedReason>(2, QNetworkRequestFailedReason::NoInternet)));
    EXPECT_EQ(queue.RequestsInPendingNow(), 0);
    // A count of 0 makes the echo done at its first poll, which happens inside Ping.
    _net.pollsUntilReply = {{"10.0.0.1", 0}};
    queue.Helper().Tick(0.1f);  // the delay runs out; the new round answers at once
    ASSERT_TRUE(PumpUntil(_client, queue.Helper(), [&] { return succeeded == 2; }));
    // Exactly one hit per request shows that the attempts refused by the gate were never sent.
    EXPECT_EQ(server.CountRequests("/a"), 2);
    NetworkReachability::SetOverride(std::nullopt);
}

}  // namespace
}  // namespace Quillfern::Network
