/*
 * Runs the backend client against a local development server over loopback, through the real HTTP
 * provider and JSON provider. Each test prepares a route, fault or answer, makes a request and
 * pumps frames until a callback has stored its result in the fixture, then checks that result and
 * the headers the server saw. The callbacks share the counter _done, which ends the pumping and
 * shows how many of them ran. Loops over cases call Reset at the start of each turn, so one case
 * cannot pass on the results of another.
 */
#include "sdk/liveops/core/backend/live_ops_sub_controller_backend_api.h"

#include <gtest/gtest.h>

#include <chrono>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/liveops_service.h"
#include "engine/platform/screen.h"

namespace LiveOps {
namespace {

using Harrowdeck::DevServer::Fault;
using Quillfern::Core::ExceptionFallbackData;
using Quillfern::Core::IFallbackData;
using Quillfern::Core::ServerFallbackData;

// One complete event with a level pack, enough for the parser to accept it. The tests look for its
// level pack url to see that the nested record came through.
const nlohmann::json Event = nlohmann::json::parse(R"({"id":512,"updated_at":"2026-12-01T07:00:00Z",
    "analytics_id":"spring","local_prefix":"lo","duration":60,
    "level_pack":{"id":3,"updated_at":"2026-12-01T07:00:00Z","url":"levels/3.qfr","size":4}})");

// Owns both ends of the connection. Members are declared in order of dependence: the service needs
// the server, the host is built on the client, and _api comes after them so that it is destroyed,
// and aborts its requests, while they still exist.
class LiveOpsBackendApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_server.Start());
        _host = std::make_shared<::Engine::NetFrameHost>(_client);
        // The timeouts differ on purpose of the checks: 30 shows up in the keep-alive header of a
        // CDN request and 180 in that of a package file.
        _api.Initialize([] { return 100100; }, 30, 180,
                        std::make_shared<Quillfern::Backend::HttpRequestProvider>(_host),
                        std::make_shared<Quillfern::Json::StandardJsonProvider>());
        _liveops.SetEvents(nlohmann::json::array({Event}), "etag-7");
        Engine::Screen::SetSize(1920, 1080);
    }

    // Stores the record and counts the call. The error and success callbacks raise the same
    // counter, so a request that ran both would show as 2.
    LiveOpsRequestError OnError() {
        return [this](const std::shared_ptr<IFallbackData>& e) {
            _error = e;
            ++_done;
        };
    }
    LiveOpsConfigRequestResult OnConfig() {
        return [this](const LiveOpsConfig* config, const std::string& hash) {
            // The list is copied because the pointer is good only during the callback; no value
            // stands for a null pointer.
            _config = config ? std::optional<LiveOpsConfig>(*config) : std::nullopt;
            _hash = hash;
            ++_done;
        };
    }
    LiveOpsCdnRequestResult OnCdn() {
        return [this](const std::vector<std::string>* urls, const std::string& hash) {
            _urls = urls ? std::optional<std::vector<std::string>>(*urls) : std::nullopt;
            _hash = hash;
            ++_done;
        };
    }
    void Reset() {
        _done = 0;
        _error.reset();
        _config.reset();
        _urls.reset();
        // A hash of "" is a real result in some cases, so the start value has to be something no
        // answer delivers.
        _hash = "unset";
        _server.ClearFaults();
        _server.ClearRequests();
    }
    // Frames until a callback ran (the answer's way over loopback only).
    bool Pump() {
        // A wall-clock limit, so an answer that gets lost fails the test instead of hanging it.
        // The counter is tested first: a callback that ran inside the request call needs no frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (_done == 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            _client.Wait(5);
            _host->Tick(0.016f);
        }
        return true;
    }
    // Null both when there is no error and when the record is of another kind, so one assertion on
    // it checks presence and type.
    const ServerFallbackData* ServerError() const { return dynamic_cast<const ServerFallbackData*>(_error.get()); }

    Harrowdeck::DevServer::Server _server;
    Harrowdeck::DevServer::LiveOpsService _liveops{_server};
    ::Engine::HttpClient _client;
    std::shared_ptr<::Engine::NetFrameHost> _host;
    LiveOpsSubControllerBackendApi _api{[] { return true; }};
    int _done = 0;
    std::shared_ptr<IFallbackData> _error;
    std::optional<LiveOpsConfig> _config;
    std::optional<std::vector<std::string>> _urls;
    std::string _hash;
};

// Runs the same request without and with a stored hash. Both turns must deliver the list and its
// new tag; only the etag request header differs: "new" for the empty hash, absent for "etag-6".
TEST_F(LiveOpsBackendApiTest, EventListHeadersSendEtagNewOnlyWithoutAStoredHash) {
    for (const std::string stored : {"", "etag-6"}) {
        SCOPED_TRACE(stored);
        Reset();
        _api.RequestConfig(_liveops.ConfigUrl() + "?ab=b", stored, "1.4.2", OnError(), OnConfig());
        ASSERT_TRUE(Pump());
        ASSERT_FALSE(_error);
        ASSERT_TRUE(_config && _config->content);
        EXPECT_EQ(_config->content->at(0).level_pack->url, "levels/3.qfr");
        EXPECT_EQ(_hash, "etag-7");
        const auto requests = _server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        // The query string in the url must arrive as it was passed in.
        EXPECT_EQ(r.Target, _liveops.ConfigPath() + "?ab=b");
        EXPECT_EQ(r.Header("x-quill-qaid"), "100100");
        EXPECT_EQ(r.Header("x-quill-version"), "1.4.2");
        EXPECT_EQ(r.Header("x-quill-module-version"), "3.0.9");
        EXPECT_EQ(r.Header("x-quill-screen-resolution"), "1920x1080");
        EXPECT_EQ(r.Header("etag"), stored.empty() ? std::optional<std::string>("new") : std::nullopt);
        // Zero here shows that the handler took the finished request off the list.
        EXPECT_EQ(_api.RequestsInFlight(), 0u);
    }
}

// Each row goes in with the hash "kept" and names the callback that must run and, for an error,
// which kind of record it gets.
TEST_F(LiveOpsBackendApiTest, EventListAnswersAndFailures) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        std::optional<std::string> body;
        bool config;     // a list came
        bool completed;  // onComplete ran (else onError)
        int serverCode;  // for a ServerFallbackData; 0: an exception record
    };
    // None of the rows yields a list, so config is false throughout. The first two rows both
    // complete with a null pointer and differ in the hash they deliver.
    const Case cases[] = {
        {"not modified", Fault::WithStatus(304), std::nullopt, false, true, 0},
        {"JSON null body", std::nullopt, "null", false, true, 0},
        {"server error", Fault::WithStatus(503), std::nullopt, false, false, 503},
        {"damaged body", Fault::Damage(), std::nullopt, false, false, 0},
        {"wrong record", std::nullopt, R"({"content":[{"id":"x"}]})", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.fault) _server.SetFault(_liveops.ConfigPath(), *c.fault);
        if (c.body)
            _server.SetRoute("GET", "/raw", [body = *c.body](const auto&) {
                Harrowdeck::DevServer::Reply reply;
                reply.Body = body;
                return reply;
            });
        _api.RequestConfig(c.body ? _server.BaseUrl() + "/raw" : _liveops.ConfigUrl(), "kept", "1", OnError(),
                           OnConfig());
        ASSERT_TRUE(Pump());
        // Pump stops at one or more; this checks that it was exactly one.
        EXPECT_EQ(_done, 1);
        EXPECT_EQ(_config.has_value(), c.config);
        if (c.completed) {
            EXPECT_FALSE(_error) << _error->ToString();
            // A 304 hands back the hash passed in. The null body is a normal answer, so its own
            // tag counts, and this route sends none.
            EXPECT_EQ(_hash, c.fault ? "kept" : "");
        } else if (c.serverCode != 0) {
            ASSERT_TRUE(ServerError());
            EXPECT_EQ(ServerError()->ServerCode, c.serverCode);
            EXPECT_EQ(ServerError()->Url, _liveops.ConfigUrl());
            EXPECT_FALSE(ServerError()->Message.empty());
        } else {
            // A body that cannot be parsed, or parses to the wrong types, has no server code to
            // show; the library's exception is carried instead.
            ASSERT_TRUE(dynamic_cast<const ExceptionFallbackData*>(_error.get()));
            EXPECT_FALSE(static_cast<const ExceptionFallbackData&>(*_error).ExceptionMessage().empty());
        }
    }
}

// The list's tag is kept however the server (or a proxy) spells the header's name, so the next
// request can be answered "not modified" instead of downloading the whole list again.
TEST_F(LiveOpsBackendApiTest, TheListsTagIsReadInAnyLetterCase) {
    for (const std::string name : {"ETag", "etag", "ETAG"}) {
        SCOPED_TRACE(name);
        Reset();
        _server.SetRoute("GET", "/tagged", [name](const auto&) {
            Harrowdeck::DevServer::Reply reply;
            reply.Body = nlohmann::json{{"content", nlohmann::json::array({Event})}}.dump();
            reply.ContentType = "application/json";
            // The value contains the spelling, for example "tag-of-ETAG", so each turn expects a
            // different hash.
            reply.Headers.emplace_back(name, "tag-of-" + name);
            return reply;
        });
        _api.RequestConfig(_server.BaseUrl() + "/tagged", "", "1", OnError(), OnConfig());
        ASSERT_TRUE(Pump());
        ASSERT_FALSE(_error) << _error->ToString();
        ASSERT_TRUE(_config && _config->content);
        EXPECT_EQ(_hash, "tag-of-" + name);
    }
}

// Checks the good answer with its headers first, then bodies that parse but may hold no bases, and
// last a 304 with a stored hash.
TEST_F(LiveOpsBackendApiTest, CdnBasesAndTheirFailures) {
    _liveops.SetCdns({"https://a/", "https://b/"}, "cdn-2");
    _api.RequestCdn(_liveops.CdnUrl(), "", OnError(), OnCdn());
    ASSERT_TRUE(Pump());
    EXPECT_EQ(_urls, (std::vector<std::string>{"https://a/", "https://b/"}));
    EXPECT_EQ(_hash, "cdn-2");
    const auto sent = _server.Requests().at(0);
    EXPECT_EQ(sent.Header("keep-alive"), "timeout=30, max=1000");
    EXPECT_EQ(sent.Header("etag"), "new");
    // The app id header belongs to the event list request and must not be sent here.
    EXPECT_FALSE(sent.Header("x-quill-qaid"));

    struct Case {
        const char* name;
        std::string body;
        std::optional<std::vector<std::string>> urls;
        const char* message;
    };
    // A null message marks a row that must succeed. An empty "api" list is a valid result, while a
    // missing "api" is an error; with no "errors" to join, the text is "result is null".
    const Case cases[] = {
        {"empty list passes", R"({"success":true,"content":{"api":[]}})", std::vector<std::string>{}, nullptr},
        {"errors joined", R"({"success":false,"errors":["down","later"]})", std::nullopt, "down\nlater"},
        {"empty object", "{}", std::nullopt, "result is null"},
        {"content without api", R"({"content":{}})", std::nullopt, "result is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        _server.SetRoute("GET", "/cdnraw", [body = c.body](const auto&) {
            Harrowdeck::DevServer::Reply reply;
            reply.Body = body;
            return reply;
        });
        _api.RequestCdn(_server.BaseUrl() + "/cdnraw", "old", OnError(), OnCdn());
        ASSERT_TRUE(Pump());
        // For failing rows both sides are empty, which shows that onComplete did not run with a
        // list.
        EXPECT_EQ(_urls, c.urls);
        if (c.message) {
            ASSERT_TRUE(ServerError());
            EXPECT_EQ(ServerError()->ServerCode, 1001);
            EXPECT_EQ(ServerError()->Message, c.message);
            // The client leaves the url out of this kind of record, unlike the record for a failed
            // status.
            EXPECT_EQ(ServerError()->Url, "");
        }
    }
    Reset();
    _server.SetFault(_liveops.CdnPath(), Fault::WithStatus(304));
    _api.RequestCdn(_liveops.CdnUrl(), "old", OnError(), OnCdn());
    ASSERT_TRUE(Pump());
    EXPECT_FALSE(_urls);
    EXPECT_EQ(_hash, "old");
    // With the stored hash "old" the client leaves the etag header out, and the same hash comes
    // back through onComplete.
    EXPECT_FALSE(_server.Requests().at(0).Header("etag"));
}

TEST_F(LiveOpsBackendApiTest, PackageFileComesUnchanged) {
    _liveops.SetPackageFile("levels/3.qfr", "QFR!");
    std::optional<Quillfern::Backend::WebRequestResponse> got;
    _api.RequestResource(_liveops.CdnBases()[1] + "/levels/3.qfr", [&](const auto& r) {
        // The answer is copied, since the reference is used after the callback has returned.
        got = r;
        ++_done;
    });
    ASSERT_TRUE(Pump());
    ASSERT_TRUE(got && got->Success);
    EXPECT_EQ(std::string(got->Bytes->begin(), got->Bytes->end()), "QFR!");
    EXPECT_EQ(_server.Requests().at(0).Header("keep-alive"), "timeout=180, max=1000");
}

// Covers the two ways a request can end without a normal answer: refused inside the call, and
// aborted while pending.
TEST_F(LiveOpsBackendApiTest, DisposeAbortsListedRequestsAndRefusedOnesAreNeverListed) {
    // An app version the header check refuses fails inside the call.
    _api.RequestConfig(_liveops.ConfigUrl(), "", "1.0\tbeta", OnError(), OnConfig());
    // Checked without Pump: the error arrived before RequestConfig returned, the order in which
    // Send must not list the request.
    EXPECT_EQ(_done, 1);
    ASSERT_TRUE(ServerError());
    EXPECT_EQ(ServerError()->ServerCode, -1);
    EXPECT_EQ(ServerError()->Message, "Incorrect Headers");
    EXPECT_EQ(_api.RequestsInFlight(), 0u);

    Reset();
    // The delay keeps the event list answer back. The CDN request is not delayed, but no frame
    // runs before Dispose, so both are still listed.
    _server.SetFault(_liveops.ConfigPath(), Fault::Delay(3000));
    _api.RequestConfig(_liveops.ConfigUrl(), "", "1", OnError(), OnConfig());
    _api.RequestCdn(_liveops.CdnUrl(), "", OnError(), OnCdn());
    EXPECT_EQ(_api.RequestsInFlight(), 2u);
    _api.Dispose();
    EXPECT_EQ(_api.RequestsInFlight(), 0u);
    // A second call finds an empty list and must change nothing.
    _api.Dispose();
    // Gives the answers a chance to come through after the abort, above all the undelayed CDN one;
    // _done must still be 0 afterwards.
    for (int i = 0; i < 20; ++i) {
        _client.Wait(5);
        _host->Tick(0.016f);
    }
    EXPECT_EQ(_done, 0);
}

}  // namespace
}  // namespace LiveOps
