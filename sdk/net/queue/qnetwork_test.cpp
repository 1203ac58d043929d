/*
 * Drives the whole queue through the real HTTP client against a local server, with fakes for the
 * app data, the config and the analytics. A test attaches an Outcome to a model, sends it, pumps
 * until the callbacks it waits for have come, then compares them with what the server recorded.
 * Two clocks are at work: delays and the queue's own timeout run on the frame time passed to Tick,
 * while the network runs in real time. Tests can therefore skip minutes of retry delay with one
 * large frame, or hold frame time still.
 */
#include "sdk/net/queue/qnetwork.h"

#include <strings.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "devserver/lib/dev_server.h"
#include "engine/net/network_reachability.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::Network {
namespace {

using ::Engine::NetworkReachability;
using ::Engine::Reachability;
using Harrowdeck::DevServer::Fault;
using namespace Testing;

// Records every callback of one request.
struct Outcome {
    // A final failure is recorded here as well as in failed, so a request that fails once for good
    // leaves one entry in both.
    std::vector<QNetworkRequestFailedResult> attempts;
    std::vector<QNetworkRequestFailedResult> failed;
    std::vector<QNetworkRequestSucceedResult> succeeded;

    // The callbacks capture this object's address. The Outcome must stay in place and outlive the
    // request, unless the request is aborted or its callbacks are cleared.
    void Attach(QNetworkRequestModel& model) {
        model.OnFailedAttempt = [this](const QNetworkRequestFailedResult& r) { attempts.push_back(r); };
        model.OnFailed = [this](const QNetworkRequestFailedResult& r) { failed.push_back(r); };
        model.OnSuccess = [this](const QNetworkRequestSucceedResult& r) { succeeded.push_back(r); };
    }
    // A failed attempt that will be retried doesn't count as done.
    [[nodiscard]] bool Done() const { return !failed.empty() || !succeeded.empty(); }
    [[nodiscard]] std::size_t Completions() const { return failed.size() + succeeded.size(); }
};

class QNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the reachability answer so that the tests don't depend on the network state of the
        // machine.
        NetworkReachability::SetOverride(Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(_server.Start());
        // The second argument is the number of requests that may run at once. Tests about waiting
        // replace this queue with one that has a single slot.
        _queue = std::make_unique<QNetwork>(_client, 7);
        _queue->Initialize(&_app, &_config, &_analytics);
    }
    // The override is static state and would otherwise carry over into the next test.
    void TearDown() override { NetworkReachability::SetOverride(std::nullopt); }

    QNetworkRequestModel Model(const std::string& path, Outcome& outcome) {
        QNetworkRequestModel model(_server.BaseUrl() + path);
        outcome.Attach(model);
        return model;
    }
    // The delta is the frame time per step. A large one gets through retry delays quickly, but it
    // also eats up a model's TimeOutSeconds.
    bool Pump(const Outcome& outcome, float delta = 0.016f) {
        return PumpUntil(
            _client, _queue->Helper(), [&] { return outcome.Done(); }, delta);
    }
    // Lets frame time pass without waiting for the network.
    void Advance(float seconds) { _queue->Helper().Tick(seconds); }

    Harrowdeck::DevServer::Server _server;
    ::Engine::HttpClient _client;
    FakeAppController _app;
    FakeConfig _config;
    RecordingAnalytics _analytics;
    // Declared last and so destroyed first, while the client and the fakes it was given still
    // exist.
    std::unique_ptr<QNetwork> _queue;
};

TEST_F(QNetworkTest, SuccessCarriesTheCommonHeadersAndTheBodyOverTheCallersOwnIds) {
    _server.SetFile("/a", "payload", {{"X-Reply", "1"}});
    Outcome outcome;
    auto model = Model("/a", outcome);
    model.DownloadHandlerProvider = QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    // Keeps the sink undisposed, so that the body can still be read after the callback has
    // returned.
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.Headers = {{"x-quill-qaid", "from-caller"}, {"User-Agent", "caller-agent"}, {"X-Quill-Quid", "token"}};
    const auto id = _queue->Get(model);
    EXPECT_EQ(id, 1u);
    ASSERT_TRUE(Pump(outcome));
    ASSERT_EQ(outcome.succeeded.size(), 1u);
    const auto& result = outcome.succeeded[0];
    EXPECT_EQ(result.ResponseCode, 200);
    EXPECT_EQ(result.RetriesDone, 0);
    EXPECT_EQ(result.ResponseHeaders.at("X-Reply"), "1");
    ASSERT_NE(result.DownloadHandler, nullptr);
    EXPECT_EQ(std::string(result.DownloadHandler->Data().begin(), result.DownloadHandler->Data().end()), "payload");
    // The queue's agent and id headers replace the caller's of the same name
    // in any case, and each goes on the wire once.
    const auto request = _server.Requests().at(0);
    EXPECT_EQ(request.Header("user-agent"), "qaid-1/1.2.3");
    EXPECT_EQ(request.Header("X-QUILL-QAID"), "qaid-1");
    EXPECT_EQ(request.Header("X-QUILL-QUID"), "quid-1");
    // Looking up a header by name wouldn't reveal a duplicate, so the recorded headers are
    // counted, ignoring case.
    for (const char* name : {"user-agent", "x-quill-qaid", "x-quill-quid"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::count_if(request.Headers.begin(), request.Headers.end(),
                                [&](const auto& h) { return strcasecmp(h.first.c_str(), name) == 0; }),
                  1);
    }
    EXPECT_EQ(request.Header("connection"), "keep-alive");
    EXPECT_EQ(request.Header("keep-alive"), "timeout=600, max=1000");
    EXPECT_FALSE(request.Header("Content-Type").has_value());
    // A success on the first try must not report a failed attempt.
    EXPECT_TRUE(outcome.attempts.empty());

    // A request without them gets the same.
    Outcome plain;
    _queue->Get(Model("/a", plain));
    ASSERT_TRUE(Pump(plain));
    const auto second = _server.Requests().at(1);
    EXPECT_EQ(second.Header("user-agent"), "qaid-1/1.2.3");
    EXPECT_EQ(second.Header("X-QUILL-QAID"), "qaid-1");
    EXPECT_EQ(second.Header("X-QUILL-QUID"), "quid-1");
}

TEST_F(QNetworkTest, NotModifiedAndRedirectsAreSuccesses) {
    _server.SetRoute("GET", "/etag", [](const Harrowdeck::DevServer::RecordedRequest&) {
        Harrowdeck::DevServer::Reply reply;
        reply.Status = 304;
        reply.Headers = {{"ETag", "\"v1\""}};
        return reply;
    });
    _server.SetRoute("GET", "/moved", [](const Harrowdeck::DevServer::RecordedRequest&) {
        Harrowdeck::DevServer::Reply reply;
        reply.Status = 302;
        reply.Headers = {{"Location", "/a"}};
        return reply;
    });
    _server.SetFile("/a", "target");
    // The 302 is followed to /a, so the caller sees that file's 200. The 304 has nothing to follow
    // and is reported as it is, as a success and not as a protocol error.
    const std::pair<const char*, long> cases[] = {{"/etag", 304}, {"/moved", 200}};
    for (const auto& [path, code] : cases) {
        SCOPED_TRACE(path);
        Outcome outcome;
        _queue->Get(Model(path, outcome));
        ASSERT_TRUE(Pump(outcome));
        ASSERT_EQ(outcome.succeeded.size(), 1u);
        EXPECT_EQ(outcome.succeeded[0].ResponseCode, code);
        EXPECT_TRUE(outcome.attempts.empty());
    }
}

TEST_F(QNetworkTest, SinkIsReleasedBeforeSuccessUnlessAskedToKeepIt) {
    _server.SetFile("/a", "payload");
    Outcome outcome;
    auto model = Model("/a", outcome);
    model.DownloadHandlerProvider = QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    bool disposedInCallback = false;
    // Replaces the callback set by Attach, so it must add to succeeded itself or Done would never
    // become true. The disposed state is read inside the callback because the order of release and
    // callback is what is tested.
    model.OnSuccess = [&](const QNetworkRequestSucceedResult& r) {
        disposedInCallback = r.DownloadHandler->IsDisposed();
        outcome.succeeded.push_back(r);
    };
    _queue->Get(model);
    ASSERT_TRUE(Pump(outcome));
    EXPECT_TRUE(disposedInCallback);
}

TEST_F(QNetworkTest, KeepAliveHeadersFollowTheCallersConnectionHeader) {
    struct Case {
        std::optional<std::string> connection;
        std::optional<std::string> wireConnection;
        std::optional<std::string> wireKeepAlive;
    };
    // A nullopt in the first column means the caller sets no connection header; in the last it
    // means that no keep-alive header may reach the server. The caller's "close" goes out
    // unchanged and suppresses keep-alive.
    const Case cases[] = {
        {std::nullopt, "keep-alive", "timeout=600, max=1000"},
        {"keep-alive", "keep-alive", "timeout=600, max=1000"},
        {"close", "close", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection.value_or("<none>"));
        // Every case uses the same path, so without this Requests().at(0) would still be the first
        // case's request.
        _server.ClearRequests();
        Outcome outcome;
        auto model = Model("/echo", outcome);
        if (c.connection) {
            model.Headers = {{"connection", *c.connection}};
        }
        _queue->Post(model);
        ASSERT_TRUE(Pump(outcome));
        const auto request = _server.Requests().at(0);
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Header("connection"), c.wireConnection);
        EXPECT_EQ(request.Header("keep-alive"), c.wireKeepAlive);
    }
}

// Lets a request go on after a refused header, in contrast to the strategy used when the model
// names none.
class LetItGo final : public IQNetworkHeaderStrategy {
public:
    bool IsNeedAbortRequest(const std::string&) const override { return false; }
};

TEST_F(QNetworkTest, RefusedCallerHeadersAreReportedAndJudgedByTheStrategy) {
    struct Case {
        const char* name;
        QNetworkHeadersMap headers;
        bool lenient;
        bool sent;
        std::string object;
    };
    // An empty key lets the request go out even under the strict default. For a missing value the
    // strategy decides: the same header stops the request in one case and not in the next. In the
    // reported object a missing value reads as an empty one.
    const Case cases[] = {
        {"empty key is skipped", {{"", "v"}}, false, true, "'':'v'"},
        {"missing value aborts", {{"X-A", std::nullopt}}, false, false, "'X-A':''"},
        {"missing value, lenient", {{"X-A", std::nullopt}}, true, true, "'X-A':''"},
        {"injection aborts", {{"X-A", "a\r\nb"}}, false, false, "'X-A':'a\r\nb'"},
        {"bad name, lenient", {{"X A", "v"}}, true, true, "'X A':'v'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearRequests();
        _analytics.events.clear();
        Outcome outcome;
        auto model = Model("/echo", outcome);
        model.Headers = c.headers;
        if (c.lenient) {
            model.HeaderStrategy = std::make_shared<LetItGo>();
        }
        const auto id = _queue->Get(model);
        // The id is valid even when the request has already failed inside Get.
        EXPECT_NE(id, 0u);
        // Checked before any pumping, because headers are assigned and reported while Get is still
        // running.
        ASSERT_EQ(_analytics.events.size(), 1u);
        const auto& event = _analytics.events[0];
        EXPECT_EQ(event.name, "game_handled_exception");
        EXPECT_EQ(event.Get("module"), "qnetwork");
        EXPECT_EQ(event.Get("version"), "2.1.1");
        EXPECT_EQ(event.Get("reason"), "invalid_value");
        EXPECT_EQ(event.Get("object"), c.object);
        EXPECT_EQ(event.Get("message"), "invalid header (client)");
        EXPECT_EQ(event.caller, "InvalidHeader");
        if (!c.sent) {
            // Failed before Get returned, without retry.
            ASSERT_EQ(outcome.failed.size(), 1u);
            EXPECT_EQ(outcome.attempts.size(), 1u);
            EXPECT_EQ(outcome.failed[0].Reason, QNetworkRequestFailedReason::InvalidHeaders);
            EXPECT_EQ(outcome.failed[0].Message, "Invalid headers");
            EXPECT_EQ(outcome.failed[0].ResponseCode, -1);
            // The early failure must also give its slot back, though the request never reached the
            // server.
            EXPECT_EQ(_queue->RequestsInProcessNow(), 0);
        } else {
            ASSERT_TRUE(Pump(outcome));
            EXPECT_EQ(outcome.succeeded.size(), 1u);
            EXPECT_EQ(_server.CountRequests("/echo"), 1);
        }
    }
}

TEST_F(QNetworkTest, RetryableFailuresWaitTheirDelaysThenSucceed) {
    _server.SetFile("/flaky", "ok");
    // The first two requests get a 503 and the third is served the file, so success needs both
    // retry delays.
    _server.SetFault("/flaky", Fault::WithStatus(503, 2));
    Outcome outcome;
    auto model = Model("/flaky", outcome);
    model.RetryDelays = std::vector<int>{10, 20};
    _queue->Get(model);
    ASSERT_TRUE(PumpUntil(_client, _queue->Helper(), [&] { return outcome.attempts.size() == 1; }));
    EXPECT_EQ(outcome.attempts[0].Reason, QNetworkRequestFailedReason::ResponseCode);
    EXPECT_EQ(outcome.attempts[0].ResponseCode, 503);
    EXPECT_EQ(outcome.attempts[0].Attempt, 1);
    EXPECT_EQ(_queue->RequestsDelayedNow(), 1);
    // After 9.9 of the 10 seconds nothing may have been sent; the next 0.2 brings the total to
    // 10.1 and starts attempt 2. The second failure then waits 20 seconds, and the third attempt
    // succeeds with two retries done.
    Advance(9.9f);
    EXPECT_EQ(_server.CountRequests("/flaky"), 1) << "started before its 10 s delay ran out";
    Advance(0.2f);
    ASSERT_TRUE(PumpUntil(_client, _queue->Helper(), [&] { return outcome.attempts.size() == 2; }));
    Advance(20.1f);
    ASSERT_TRUE(Pump(outcome));
    ASSERT_EQ(outcome.succeeded.size(), 1u);
    EXPECT_EQ(outcome.succeeded[0].RetriesDone, 2);
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_EQ(_server.CountRequests("/flaky"), 3);
}

TEST_F(QNetworkTest, StatusCodesDecideWhetherToRetry) {
    struct Case {
        int status;
        bool internetCheck;
        std::size_t attempts;
    };
    // Five attempts are the first try plus one for each of the four default delays. The last case
    // shows that a request without the internet check isn't retried, even for a 500 that would
    // otherwise be.
    const Case cases[] = {
        {404, true, 1}, {400, true, 1}, {408, true, 5}, {500, true, 5}, {599, true, 5}, {500, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.internetCheck ? " checked" : " unchecked"));
        // Each case has a path of its own, so that CountRequests doesn't add up requests from
        // different cases.
        const std::string path = "/s" + std::to_string(c.status) + (c.internetCheck ? "c" : "u");
        _server.SetFault(path, Fault::WithStatus(c.status));
        Outcome outcome;
        auto model = Model(path, outcome);
        model.InternetCheck = c.internetCheck;
        _queue->Get(model);
        // The default delays (60, 120, 240, 300 s) pass in 301-second frames.
        ASSERT_TRUE(PumpUntil(
            _client, _queue->Helper(), [&] { return outcome.Done(); }, 301.0f));
        EXPECT_EQ(outcome.attempts.size(), c.attempts);
        ASSERT_EQ(outcome.failed.size(), 1u);
        EXPECT_EQ(outcome.failed[0].ResponseCode, c.status);
        EXPECT_EQ(outcome.failed[0].Attempt, static_cast<int>(c.attempts));
        // The model's default disposes the sink after a protocol failure, so no handler is passed
        // on, not even with the last one.
        EXPECT_EQ(outcome.failed[0].DownloadHandler, nullptr);
        EXPECT_EQ(_server.CountRequests(path), static_cast<int>(c.attempts));
    }
}

TEST_F(QNetworkTest, ErrorBodyIsHandedOverOnlyWhenAskedAndFinal) {
    _server.SetFault("/e404", Fault::WithStatus(404));
    Outcome outcome;
    auto model = Model("/e404", outcome);
    model.DownloadHandlerProvider = QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    // With this off, a final failure hands over its sink undisposed. A 404 isn't retried, so the
    // first attempt is already final.
    model.DisposeDownloadHandlerAfterFailByProtocol = false;
    _queue->Get(model);
    ASSERT_TRUE(Pump(outcome));
    ASSERT_EQ(outcome.failed.size(), 1u);
    ASSERT_NE(outcome.failed[0].DownloadHandler, nullptr);
    const auto& body = outcome.failed[0].DownloadHandler->Data();
    EXPECT_EQ(std::string(body.begin(), body.end()), "fault 404");
}

TEST_F(QNetworkTest, OwnTimerEndsAnAttemptAndRetriesIt) {
    _server.SetFile("/slow", "late");
    // Only the first request is held back, for 3000 ms, so the retry gets its answer quickly.
    _server.SetFault("/slow", Fault::Delay(3000, 1));
    Outcome outcome;
    auto model = Model("/slow", outcome);
    model.TimeOutSeconds = 0.5f;
    model.RetryDelays = std::vector<int>{1};
    _queue->Get(model);
    // Two frames of 0.3 take the 0.5 second timer to 0.2 and then below zero. No real waiting is
    // involved, so the client's own limit of 1 second can't be what ends the attempt.
    Advance(0.3f);
    EXPECT_TRUE(outcome.attempts.empty());
    Advance(0.3f);
    ASSERT_EQ(outcome.attempts.size(), 1u);
    EXPECT_EQ(outcome.attempts[0].Reason, QNetworkRequestFailedReason::TimeOut);
    EXPECT_EQ(outcome.attempts[0].Message, "timeout");
    EXPECT_EQ(outcome.attempts[0].ResponseCode, -1);
    // Small frames: an attempt started by the delay stage already counts the
    // delta of the frame that started it.
    ASSERT_TRUE(Pump(outcome, 0.01f));
    ASSERT_EQ(outcome.succeeded.size(), 1u);
    EXPECT_EQ(outcome.succeeded[0].RetriesDone, 1);
}

TEST_F(QNetworkTest, ClientTimeoutIsAConnectionError) {
    _server.SetFault("/slow", Fault::Delay(3000));
    Outcome outcome;
    auto model = Model("/slow", outcome);
    model.TimeOutSeconds = 0.4f;  // the client's own limit is ceil(0.4) = 1 s
    // Without the check there is no retry. A retry would wait for a delay that can't run out here,
    // since frame time doesn't move.
    model.InternetCheck = false;
    _queue->Get(model);
    // Frame time stands still, so only the client's real-time limit can fire.
    ASSERT_TRUE(PumpUntil(
        _client, _queue->Helper(), [&] { return outcome.Done(); }, 0.0f));
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(outcome.failed[0].Reason, QNetworkRequestFailedReason::ConnectionError);
    EXPECT_EQ(outcome.failed[0].Message, "Request timeout");
}

TEST_F(QNetworkTest, NoNetworkCountsAsAttemptsUntilTheLast) {
    NetworkReachability::SetOverride(Reachability::NotReachable);
    _server.SetFile("/a", "ok");
    Outcome outcome;
    auto model = Model("/a", outcome);
    _queue->Get(model);
    ASSERT_EQ(outcome.attempts.size(), 1u) << "the first check runs before Get returns";
    EXPECT_EQ(outcome.attempts[0].Reason, QNetworkRequestFailedReason::NoInternet);
    EXPECT_EQ(outcome.attempts[0].Message, "no internet");
    // Each step is just over the next default delay, so each one makes a further attempt that
    // fails offline: one during Get and three here make four. The network then returns before the
    // fifth and last attempt, which succeeds with four retries done.
    for (const float delay : {60.1f, 120.1f, 240.1f}) {
        Advance(delay);
    }
    EXPECT_EQ(outcome.attempts.size(), 4u);
    NetworkReachability::SetOverride(Reachability::ReachableViaLocalAreaNetwork);
    Advance(300.1f);
    ASSERT_TRUE(Pump(outcome));
    ASSERT_EQ(outcome.succeeded.size(), 1u);
    EXPECT_EQ(outcome.succeeded[0].RetriesDone, 4);

    NetworkReachability::SetOverride(Reachability::NotReachable);
    Outcome offline;
    auto last = Model("/a", offline);
    // An empty list allows no retry, so the first failed check is also the final failure and both
    // callbacks have run when Get returns.
    last.RetryDelays = std::vector<int>{};
    _queue->Get(last);
    EXPECT_EQ(offline.attempts.size(), 1u);
    EXPECT_EQ(offline.failed.size(), 1u);

    // An attempt count past 8 bits is held at 255 tries, not wrapped to 1.
    Outcome many;
    auto longList = Model("/a", many);
    // 300 delays would allow 301 attempts, which is over the limit.
    longList.RetryDelays = std::vector<int>(300, 0);
    _queue->Get(longList);
    // The delays are zero, so retries need only frames to pass. The bound of 1000 frames ends the
    // loop even if the failure never comes.
    for (int frame = 0; frame < 1000 && many.failed.empty(); ++frame) {
        Advance(0.01f);
    }
    EXPECT_EQ(many.attempts.size(), 255u);
    ASSERT_EQ(many.failed.size(), 1u);
    EXPECT_EQ(many.failed[0].Attempt, 255);

    Outcome unchecked;
    auto free = Model("/a", unchecked);
    // Without the check the request is sent although the override still says there is no network.
    free.InternetCheck = false;
    _queue->Get(free);
    ASSERT_TRUE(Pump(unchecked));
    EXPECT_EQ(unchecked.succeeded.size(), 1u);
}

TEST_F(QNetworkTest, WaitingListRunsHigherPriorityFirstAndLaterAmongEquals) {
    // With a single slot the requests reach the server one after another, so its record shows the
    // order in which the queue picked them.
    _queue = std::make_unique<QNetwork>(_client, 1);
    _queue->Initialize(&_app, &_config, &_analytics);
    // Keeps the slot taken for 200 ms, long enough for the other three to line up behind it.
    _server.SetFault("/block", Fault::Delay(200));
    for (const char* p : {"/A", "/B", "/C"}) {
        _server.SetFile(p, p);
    }
    Outcome block, a, b, c;
    _queue->Get(Model("/block", block));
    auto ma = Model("/A", a);
    auto mb = Model("/B", b);
    auto mc = Model("/C", c);
    mc.Priority = 5;
    _queue->Get(ma);
    _queue->Get(mb);
    _queue->Get(mc);
    EXPECT_EQ(_queue->RequestsWaitingNow(), 3);
    EXPECT_FALSE(_queue->IsCanAddNewRequest());
    // Waits for /A because it is expected to run last: /C goes first for its priority of 5, then
    // /B before /A as the later of two equals.
    ASSERT_TRUE(PumpUntil(_client, _queue->Helper(), [&] { return a.Done(); }));
    std::vector<std::string> order;
    for (const auto& r : _server.Requests()) {
        order.push_back(r.Path);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/block", "/C", "/B", "/A"}));
}

TEST_F(QNetworkTest, AbortFreesTheSlotAndSilencesTheRequest) {
    _queue = std::make_unique<QNetwork>(_client, 1);
    _queue->Initialize(&_app, &_config, &_analytics);
    _server.SetFault("/slow", Fault::Delay(2000));
    _server.SetFile("/next", "n");
    Outcome slow, next, delayed;
    const auto slowId = _queue->Get(Model("/slow", slow));
    _queue->Get(Model("/next", next));
    EXPECT_EQ(_queue->RequestsWaitingNow(), 1);
    // Aborts a request in the execution stage. The abort further down hits one in its retry delay.
    _queue->Abort(slowId);
    EXPECT_EQ(_queue->RequestsWaitingNow(), 0) << "the head of the list starts in the same call";
    EXPECT_EQ(_queue->RequestsInProcessNow(), 1);
    ASSERT_TRUE(Pump(next));

    _server.SetFault("/down", Fault::WithStatus(500));
    const auto delayedId = _queue->Get(Model("/down", delayed));
    ASSERT_TRUE(PumpUntil(_client, _queue->Helper(), [&] { return delayed.attempts.size() == 1; }));
    _queue->Abort(delayedId);
    // Far more than the 60 seconds of the first delay, so a request still in the delay stage would
    // have made a second attempt by now.
    Advance(1000);
    EXPECT_TRUE(slow.attempts.empty());
    EXPECT_EQ(slow.Completions(), 0u);
    EXPECT_EQ(delayed.attempts.size(), 1u);
    EXPECT_EQ(delayed.Completions(), 0u);
    _queue->Abort(999);  // unknown ids are ignored
}

TEST_F(QNetworkTest, DelaysRunningOutInOneFrameRetryInTheirOrderAndAnAbortFromACallbackHolds) {
    // Offline, three requests wait out their first delay; they all run out in the same frame. The
    // first one's retry aborts the second from its callback; the third still retries, after it.
    NetworkReachability::SetOverride(Reachability::NotReachable);
    _server.SetFile("/a", "ok");
    Outcome first, second, third;
    std::vector<int> order;
    std::uint64_t secondId = 0;
    auto model = [&](Outcome& outcome, int n, int delay) {
        auto m = Model("/a", outcome);
        // The second delay gives the first and third requests somewhere to wait after their retry,
        // which the last check counts.
        m.RetryDelays = std::vector<int>{delay, 100};
        m.OnFailedAttempt = [&outcome, &order, &secondId, this, n](const QNetworkRequestFailedResult& r) {
            outcome.attempts.push_back(r);
            // The first failure comes while Get is still running, before the order matters and
            // before secondId is set.
            if (r.Attempt < 2) return;
            order.push_back(n);
            if (n == 1) _queue->Abort(secondId);
        };
        return m;
    };
    _queue->Get(model(first, 1, 5));
    secondId = _queue->Get(model(second, 2, 5));
    // The third has the shorter delay but must still retry after the first: requests that run out
    // in one frame go by their place in the list, not by the time left.
    _queue->Get(model(third, 3, 4));
    EXPECT_EQ(_queue->RequestsDelayedNow(), 3);
    Advance(3.0f);
    EXPECT_TRUE(order.empty()) << "a delay counts down with the frames";
    // Brings the total to 5.1 seconds, past the delays of 5, 5 and 4 at once.
    Advance(2.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(second.attempts.size(), 1u);
    EXPECT_EQ(second.Completions(), 0u);
    EXPECT_EQ(_queue->RequestsDelayedNow(), 2) << "the first and the third wait out their next delay";
}

TEST_F(QNetworkTest, ForcedLastAttemptRunsAtOnceAndEndsOnItsFailure) {
    _server.SetFault("/down", Fault::WithStatus(500));
    Outcome outcome;
    const auto id = _queue->Get(Model("/down", outcome));
    ASSERT_TRUE(PumpUntil(_client, _queue->Helper(), [&] { return outcome.attempts.size() == 1; }));
    // The request would otherwise wait 60 seconds and have four more attempts. Forcing it skips
    // the wait and makes attempt 2 the last, though it fails with a retryable 500.
    _queue->ForceRunLastAttempt(id);
    EXPECT_EQ(_queue->RequestsInProcessNow(), 1) << "left the delay in the same call";
    ASSERT_TRUE(Pump(outcome));
    EXPECT_EQ(outcome.attempts.size(), 2u);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(outcome.failed[0].Attempt, 2);
}

TEST_F(QNetworkTest, IdsAreUniqueAndZeroBeforeInitialize) {
    QNetwork fresh(_client);
    Outcome outcome;
    // Before Initialize a request is turned down with id 0 and none of its final callbacks run.
    EXPECT_EQ(fresh.Get(Model("/a", outcome)), 0u);
    EXPECT_EQ(outcome.Completions(), 0u);
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 20; ++i) {
        Outcome o;
        auto model = Model("/missing", o);
        // The Outcome dies at the end of this loop pass while the request may still be running, so
        // the callbacks that point to it are removed.
        model.OnFailed = nullptr;
        model.OnFailedAttempt = nullptr;
        model.OnSuccess = nullptr;
        ids.push_back(_queue->Get(model));
    }
    // Twenty requests exceed the seven slots, so this also covers ids given to requests that are
    // still waiting. Counting starts at 1.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], i + 1);
    }
}

TEST_F(QNetworkTest, SinkFailuresAreDataProcessingErrorsRetriedByTheSettingsFlag) {
    _server.SetFile("/big", std::string(4096, 'x'));
    struct Case {
        std::uint32_t settings;
        std::size_t attempts;
        std::size_t events;
    };
    // Flag 1 allows the retry and flag 2 sends the event. With 3 both attempts fail and each sends
    // an event; with 2 there is one of each; with 1 there are two attempts and no event; with 0
    // one attempt and no event.
    const Case cases[] = {{3, 2, 2}, {2, 1, 1}, {1, 2, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        _config.values[QNetwork::SettingsKey] = c.settings;
        // The running queue has to pick up the new value from this signal, as it isn't initialized
        // again between cases.
        _config.ConfigUpdated.Raise();
        EXPECT_EQ(_queue->Settings(), c.settings);
        _analytics.events.clear();
        Outcome outcome;
        auto model = Model("/big", outcome);
        // The 4096-byte body can't fit into a 100-byte buffer, so the failure comes from the sink
        // although the server answers normally.
        model.DownloadHandlerProvider = [] { return std::make_shared<::Engine::DownloadHandlerBuffer>(100); };
        model.RetryDelays = std::vector<int>{1};
        _queue->Get(model);
        // One frame of 1.5 seconds is longer than the 1 second retry delay.
        ASSERT_TRUE(Pump(outcome, 1.5f));
        EXPECT_EQ(outcome.attempts.size(), c.attempts);
        ASSERT_EQ(outcome.failed.size(), 1u);
        EXPECT_EQ(outcome.failed[0].Reason, QNetworkRequestFailedReason::DataProcessingError);
        ASSERT_EQ(_analytics.events.size(), c.events);
        if (c.events > 0) {
            const auto& event = _analytics.events[0];
            EXPECT_EQ(event.name, "qnetwork_request_error");
            EXPECT_EQ(event.Get("result"), "DataProcessingError");
            EXPECT_EQ(event.Get("object"), "DownloadHandlerBuffer");
            EXPECT_EQ(event.Get("reason"), "response body larger than 100 bytes");
            EXPECT_EQ(event.Get("module_ver"), "2.1.1");
        }
    }
}

TEST_F(QNetworkTest, ReleasedSinkEndsTheAttemptWithoutRetry) {
    _server.SetFault("/slow", Fault::Delay(100));
    Outcome outcome;
    auto model = Model("/slow", outcome);
    std::shared_ptr<::Engine::DownloadHandler> sink;
    // Keeps a second pointer to the sink made for the attempt, so that the test can dispose it
    // from outside.
    model.DownloadHandlerProvider = [&sink] {
        sink = std::make_shared<::Engine::DownloadHandlerBuffer>();
        return sink;
    };
    _queue->Get(model);
    // Get has already started the attempt, so sink is set by now. The 100 ms fault leaves time to
    // dispose it before the answer arrives.
    sink->Dispose();
    ASSERT_TRUE(Pump(outcome));
    ASSERT_EQ(outcome.failed.size(), 1u);
    // The default delays would allow five attempts, but a disposed sink ends the request on the
    // first.
    EXPECT_EQ(outcome.attempts.size(), 1u);
    EXPECT_EQ(outcome.failed[0].Reason, QNetworkRequestFailedReason::DownloadHandlerDisposed);
    EXPECT_EQ(outcome.failed[0].Message, "download handler was disposed");
}

}  // namespace
}  // namespace Quillfern::Network
