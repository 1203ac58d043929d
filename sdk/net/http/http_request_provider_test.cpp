/*
 * Runs the HTTP request provider against a loopback dev server and checks what its callbacks
 * report for gzip, error statuses, header checks, timeouts, aborts, ids and a lost host. A request
 * started on the provider moves on as the test waits on the client and ticks the frame host, and
 * its callback appends to a shared response list. Loops over cases clear that list first, so that
 * index 0 belongs to the case at hand. The last two tests use no fixture and cover header
 * formatting and the gzip helper.
 */
#include "sdk/net/http/http_request_provider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "devserver/lib/dev_server.h"
#include "engine/net/testing/loopback_wait.h"
#include "sdk/net/http/gzip_helper.h"

namespace Quillfern::Backend {
namespace {

using Harrowdeck::DevServer::Fault;

Bytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string ToText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

class HttpRequestProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null provider.
        ASSERT_TRUE(_server.Start());
        _host = std::make_shared<::Engine::NetFrameHost>(_client);
        // The flag is the gzip default that the Post overload without a gzip argument falls back
        // on.
        _provider = std::make_unique<HttpRequestProvider>(_host, true);
        _provider->SetExceptionLog([this](const std::string& line) { _log.push_back(line); });
    }

    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }
    WebRequestCallback Capture() {
        // Each response is copied, so a test can inspect it after the callback has returned.
        return [this](const WebRequestResponse& r) { _responses.push_back(r); };
    }
    // Frames of `delta` seconds until a response came, within the loopback guard.
    bool Pump(float delta = 0.016f, std::size_t count = 1) {
        // The deadline runs on the real clock, while delta is the frame time handed to Tick. A
        // test can therefore speed up or freeze the provider's watchdogs without changing how long
        // it may really wait.
        const auto deadline = std::chrono::steady_clock::now() + ::Engine::Testing::LoopbackGuard;
        // The count is the total in the list, not the number of new arrivals: with an old response
        // still in it, Pump returns true at once.
        while (_responses.size() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            _client.Wait(5);
            _host->Tick(delta);
        }
        return true;
    }

    // Members are destroyed bottom up, so the fixture lets go of the provider and the host before
    // the client they work through, and of the client before the server.
    Harrowdeck::DevServer::Server _server;
    ::Engine::HttpClient _client;
    std::shared_ptr<::Engine::NetFrameHost> _host;
    std::unique_ptr<HttpRequestProvider> _provider;
    std::vector<WebRequestResponse> _responses;
    std::vector<std::string> _log;
};

TEST_F(HttpRequestProviderTest, BodiesOfPostAndPutAreGzippedWhenAsked) {
    struct Case {
        const char* name;
        // A callable rather than a finished request, so that each request starts inside the loop,
        // after the records of the previous case are cleared.
        std::function<WebRequestPtr()> start;
        std::string method;
        bool gzip;
    };
    const WebHeaders headers{{"X-Token", "t"}};
    const Case cases[] = {
        {"post, provider default on",
         [&] { return _provider->Post(Url("/echo"), 5, headers, ToBytes("hello body"), Capture()); }, "POST", true},
        {"post, off",
         [&] { return _provider->Post(Url("/echo"), 5, headers, ToBytes("hello body"), false, Capture()); }, "POST",
         false},
        {"put, on", [&] { return _provider->Put(Url("/echo"), 5, headers, ToBytes("hello body"), true, Capture()); },
         "PUT", true},
        {"get never", [&] { return _provider->Get(Url("/echo"), 5, headers, Capture()); }, "GET", false},
        {"delete never", [&] { return _provider->Delete(Url("/echo"), 5, headers, Capture()); }, "DELETE", false},
        {"post without body", [&] { return _provider->Post(Url("/echo"), 5, headers, std::nullopt, Capture()); },
         "POST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearRequests();
        _responses.clear();
        ASSERT_NE(c.start(), nullptr);
        ASSERT_TRUE(Pump());
        const auto& response = _responses.at(0);
        EXPECT_TRUE(response.Success);
        EXPECT_EQ(response.Code, 200);
        // The server's own record shows what was really sent, which the response alone could not
        // prove.
        const auto request = _server.Requests().at(0);
        EXPECT_EQ(request.Method, c.method);
        EXPECT_EQ(request.Header("X-Token"), "t");
        EXPECT_EQ(request.Header("Content-Encoding").has_value(), c.gzip);
        // Accept-Encoding goes with the gzipped body: a Post with gzip off, or one without a body,
        // sends neither header.
        EXPECT_EQ(request.Header("Accept-Encoding"),
                  c.gzip ? std::optional<std::string>("gzip, deflate") : std::nullopt);
        if (c.method == "POST" || c.method == "PUT") {
            // The stand-in server undoes the Content-Encoding it is sent.
            EXPECT_EQ(request.Body, c.name == std::string("post without body") ? "" : "hello body");
        }
    }
}

TEST_F(HttpRequestProviderTest, GzipResponsesAreInflatedWhateverTheHeaderCase) {
    const auto packed = GZipHelper::Compress(ToBytes("inflated text"));
    ASSERT_TRUE(packed);
    _server.SetFile("/gz", ToText(*packed), {{"Content-Encoding", "gzip"}});
    _server.SetFile("/gz-lower", ToText(*packed), {{"content-encoding", "gzip"}});
    // A wrong gzip label must not lose the body: bytes that do not inflate are handed over as they
    // came.
    _server.SetFile("/not-gz", "plain bytes", {{"Content-Encoding", "gzip"}});
    // Without the header the packed bytes stay packed, so the header decides about inflating, not
    // the look of the content.
    _server.SetFile("/raw", ToText(*packed));
    // A gzip stream of nothing is an empty body, not the stream's own bytes.
    _server.SetFile("/gz-empty", ToText(*GZipHelper::Compress(Bytes{})), {{"Content-Encoding", "gzip"}});
    const std::pair<const char*, std::string> cases[] = {
        {"/gz-empty", ""},          {"/gz", "inflated text"},  {"/gz-lower", "inflated text"},
        {"/not-gz", "plain bytes"}, {"/raw", ToText(*packed)},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path);
        _responses.clear();
        _provider->Get(Url(path), 5, Capture());
        ASSERT_TRUE(Pump());
        EXPECT_TRUE(_responses[0].Success);
        EXPECT_EQ(_responses[0].GetText(), body);
    }
}

TEST_F(HttpRequestProviderTest, ErrorStatusKeepsTheBodyAndAddsTheCodeHeader) {
    _provider->Get(Url("/missing"), 5, Capture());
    ASSERT_TRUE(Pump());
    // This reference points into the list and is dead once the list is cleared for the HEAD
    // request below.
    const auto& response = _responses[0];
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Code, 404);
    EXPECT_EQ(response.GetHeader("responseCode"), "404");
    EXPECT_EQ(response.GetText(), "not found: /missing");
    // A 404 is still an answer, so Error holds the status line and no timeout flag is set.
    EXPECT_EQ(response.Error, "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(response.ClientTimedOut);
    ASSERT_NE(response.Request, nullptr);

    _responses.clear();
    _provider->Head(Url("/missing"), 5, Capture());
    ASSERT_TRUE(Pump());
    EXPECT_EQ(_responses[0].Code, 404);
    // The optional itself must be empty; GetText could not tell this from a body of zero bytes.
    EXPECT_FALSE(_responses[0].Bytes.has_value()) << "HEAD has no response sink";
}

TEST_F(HttpRequestProviderTest, NotModifiedIsASuccessWithoutBody) {
    _server.SetRoute("GET", "/etag", [](const Harrowdeck::DevServer::RecordedRequest& r) {
        Harrowdeck::DevServer::Reply reply;
        // Without exactly this request header the route answers 200 with "fresh", so a dropped or
        // altered ETag shows up in the checks below.
        reply.Status = r.Header("If-None-Match") == "\"v1\"" ? 304 : 200;
        reply.Body = reply.Status == 200 ? "fresh" : "";
        reply.Headers = {{"ETag", "\"v1\""}};
        return reply;
    });
    // ETags are quoted strings: the quotes must pass the header check.
    _provider->Get(Url("/etag"), 5, WebHeaders{{"If-None-Match", "\"v1\""}}, Capture());
    ASSERT_TRUE(Pump());
    // 304 lies outside the 2xx range and yet has to count as a success.
    EXPECT_TRUE(_responses[0].Success);
    EXPECT_EQ(_responses[0].Code, 304);
    EXPECT_EQ(_responses[0].GetHeader("ETag"), "\"v1\"");
    EXPECT_EQ(_responses[0].GetText(), "");
}

TEST_F(HttpRequestProviderTest, InvalidHeadersFailBeforeStartingOrAreDropped) {
    struct Case {
        const char* name;
        WebHeaders headers;
        // Searched for as a part of the log line. The first case spells out the line's format up
        // to the url, the others just the error name.
        std::string logged;
    };
    const Case cases[] = {
        {"tab in value",
         {{"X-A", "a\tb"}},
         "Invalid header. key: 'X-A', value: 'a\tb', error: IncorrectSymbolsValue, url: '"},
        {"non-ASCII value", {{"X-A", "caf\xC3\xA9"}}, "error: IncorrectSymbolsValue"},
        {"delete in value", {{"X-A", "a\x7F"}}, "error: IncorrectSymbolsValue"},
        {"space in key", {{"X A", "v"}}, "error: IncorrectSymbolsKey"},
        {"blank key", {{"  ", "v"}}, "error: EmptyKey"},
        {"missing value", {{"X-A", std::nullopt}}, "error: NullValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _responses.clear();
        _log.clear();
        _server.ClearRequests();
        WebHeaders headers = c.headers;
        // An empty value is allowed, unlike a missing one: the single log line expected below
        // belongs to the bad header alone.
        headers.emplace_back("X-Good", "");
        EXPECT_EQ(_provider->Get(Url("/echo"), 5, headers, Capture()), nullptr);
        // No Pump comes before this check, so the callback must have run inside Get.
        ASSERT_EQ(_responses.size(), 1u) << "called back before returning";
        EXPECT_EQ(_responses[0].Error, "Incorrect Headers");
        EXPECT_EQ(_responses[0].Code, -1);
        ASSERT_EQ(_log.size(), 1u);
        EXPECT_NE(_log[0].find(c.logged), std::string::npos) << _log[0];

        _responses.clear();
        // The final false switches from refusing the request to dropping the bad header and
        // sending the rest; the two {} leave the watchdog arguments empty.
        ASSERT_NE(_provider->Get(Url("/echo"), 5, headers, Capture(), {}, {}, false), nullptr);
        ASSERT_TRUE(Pump());
        EXPECT_TRUE(_responses[0].Success);
        const auto request = _server.Requests().at(0);
        EXPECT_FALSE(request.Header("X-A").has_value());
    }
}

TEST_F(HttpRequestProviderTest, FirstByteWatchdogEndsASilentRequestOnce) {
    _server.SetFault("/silent", Fault::Delay(500));
    _provider->Get(Url("/silent"), 0, Capture(), 3.0f);
    // Three ticks of 1 s add up to 3 s and must not fire yet; the fourth brings the sum to 4 s and
    // must. There is no Wait in between, so the server's delay plays no part.
    for (int i = 0; i < 3; ++i) {
        _host->Tick(1.0f);
    }
    EXPECT_TRUE(_responses.empty()) << "fired before 3 s of frame time";
    _host->Tick(1.0f);
    ASSERT_EQ(_responses.size(), 1u);
    EXPECT_TRUE(_responses[0].ServerTimedOut);
    EXPECT_FALSE(_responses[0].ClientTimedOut);
    EXPECT_EQ(_responses[0].Code, -1);
    EXPECT_EQ(_responses[0].Error, "Server connection timeout");
    EXPECT_FALSE(_responses[0].Headers.has_value());
    EXPECT_EQ(_provider->ActiveRequests(), 0u);
    // Sixteen waits of 50 can add up to 800 against the server's delay of 500. An answer to the
    // ended request must not produce a second callback.
    for (int i = 0; i < 16; ++i) {  // long enough for the server's late answer
        _client.Wait(50);
        _host->Tick(0.05f);
    }
    EXPECT_EQ(_responses.size(), 1u);
}

TEST_F(HttpRequestProviderTest, StallWatchdogTakesOverOnceBytesFlow) {
    _server.SetFile("/stall", std::string(100, 's'));
    _server.SetFault("/stall", Fault::Stall(10, 3000));
    // The first limit, 3 s, covers the wait for the first byte; the second, 2 s, covers silence
    // after bytes have come.
    const auto request = _provider->Get(Url("/stall"), 0, Capture(), 3.0f, 2.0f);
    ASSERT_NE(request, nullptr);
    // Frame time must not run ahead of the first bytes on a loaded machine:
    // hold it until they have arrived, then let the watchdogs count.
    const auto deadline = std::chrono::steady_clock::now() + ::Engine::Testing::LoopbackGuard;
    while (request->DownloadProgress() <= 0.0f && std::chrono::steady_clock::now() < deadline) {
        _client.Wait(5);
        _host->Tick(0.0f);
    }
    ASSERT_GT(request->DownloadProgress(), 0.0f) << "the first bytes never came";
    // In steps of 0.25 s the 2 s stall limit takes about 8 ticks and the 3 s first-byte limit
    // about 12. The flags below tell which of the two fired.
    ASSERT_TRUE(Pump(0.25f));
    EXPECT_TRUE(_responses[0].ClientTimedOut);
    EXPECT_FALSE(_responses[0].ServerTimedOut);
    EXPECT_EQ(_responses[0].Error, "Client connection timeout");
    EXPECT_EQ(_responses[0].Code, -1);
}

TEST_F(HttpRequestProviderTest, ClientTimeoutIsMarkedAsSuch) {
    _server.SetFault("/slow", Fault::Delay(3000));
    _provider->Get(Url("/slow"), 1, Capture());
    // Frame time stands still here, so the one-second request timeout has to run on real time.
    ASSERT_TRUE(Pump(0.0f));
    EXPECT_FALSE(_responses[0].Success);
    // The stall watchdog sets the same flag, so only the Error text tells the two apart.
    EXPECT_TRUE(_responses[0].ClientTimedOut);
    EXPECT_EQ(_responses[0].Error, "Request timeout");
}

TEST_F(HttpRequestProviderTest, AbortedRequestsNeverCallBack) {
    _server.SetFault("/slow", Fault::Delay(300));
    const auto first = _provider->Get(Url("/slow"), 0, Capture());
    // This request has a 0.5 s first-byte watchdog, which AbortAll must silence along with the
    // answer.
    _provider->Get(Url("/slow"), 0, Capture(), 0.5f);
    _provider->Get(Url("/slow"), 0, Capture());
    ASSERT_NE(first, nullptr);
    _provider->Abort(first->Id());
    EXPECT_EQ(_provider->ActiveRequests(), 2u);
    _provider->AbortAll();
    EXPECT_EQ(_provider->ActiveRequests(), 0u);
    // Thirty ticks of 0.1 s make 3 s of frame time, well past the 0.5 s watchdog, and thirty waits
    // of 20 can reach 600 against the delay of 300. Either a live watchdog or a late answer would
    // show up in the list.
    for (int i = 0; i < 30; ++i) {
        _client.Wait(20);
        _host->Tick(0.1f);
    }
    EXPECT_TRUE(_responses.empty());
}

TEST_F(HttpRequestProviderTest, IdsStayUniqueWithinOneClockTick) {
    _server.SetFile("/a", "a");
    std::set<std::int64_t> ids;
    for (int i = 0; i < 50; ++i) {
        const auto handle = _provider->Get(Url("/a"), 5, Capture());
        ASSERT_NE(handle, nullptr);
        ids.insert(handle->Id());
    }
    EXPECT_EQ(ids.size(), 50u);
    // The set is ordered, so its first element is the smallest id and this one check covers all
    // 50.
    EXPECT_GT(*ids.begin(), 621355968000000000LL) << "ticks since year 1";
    // Nothing has been pumped yet, so a response here could only come from a request refused
    // inside Get.
    EXPECT_TRUE(_responses.empty()) << "none failed with a clash of ids";
    _provider->AbortAll();
}

TEST_F(HttpRequestProviderTest, MissingHostFailsEveryNewRequest) {
    _host->Destroy();
    EXPECT_EQ(_provider->Get(Url("/a"), 5, Capture()), nullptr);
    ASSERT_EQ(_responses.size(), 1u);
    EXPECT_EQ(_responses[0].Error, HttpRequestProvider::MissingHostError);
    // First the host object still existed but was destroyed; now the fixture's pointer is gone
    // too. The list is not cleared in between, hence the total of 2 below.
    _host.reset();
    EXPECT_EQ(_provider->Post(Url("/a"), 5, std::nullopt, ToBytes("x"), Capture()), nullptr);
    EXPECT_EQ(_responses.size(), 2u);
}

TEST(HttpRequestProviderFormatTest, HeadersToStringGivesOneLinePerPair) {
    EXPECT_EQ(HttpRequestProvider::HeadersToString(std::nullopt), "null");
    EXPECT_EQ(HttpRequestProvider::HeadersToString(WebHeaders{}), "");
    // A missing value prints like an empty one, and each line ends in a space before the line
    // break.
    EXPECT_EQ(HttpRequestProvider::HeadersToString(WebHeaders{{"user-agent", "q/1"}, {"x-empty", std::nullopt}}),
              "|user-agent : q/1| \n|x-empty : | \n");
}

TEST(GZipHelperTest, RoundTripsAndRejectsBrokenStreams) {
    const Bytes text = ToBytes(std::string(5000, 'a') + "tail");
    const auto packed = GZipHelper::Compress(text);
    ASSERT_TRUE(packed);
    EXPECT_EQ(GZipHelper::Decompress(packed), text);
    EXPECT_FALSE(GZipHelper::Compress(std::nullopt));
    // An empty body packs into a valid stream and comes back as an empty value, while zero bytes
    // of input, tested below, are no stream at all.
    EXPECT_EQ(GZipHelper::Decompress(GZipHelper::Compress(Bytes{})), Bytes{});
    Bytes cut(packed->begin(), packed->begin() + static_cast<long>(packed->size() / 2));
    Bytes damaged = *packed;
    // A gzip stream ends in 8 bytes, the CRC-32 and then the length, so size - 6 is the third CRC
    // byte. The packed data stays intact and only the checksum can give the damage away; XOR with
    // 0xFF is sure to change the byte.
    damaged[damaged.size() - 6] ^= 0xFF;  // the stored CRC-32
    const std::pair<const char*, std::optional<Bytes>> broken[] = {
        {"missing", std::nullopt},      {"empty", Bytes{}}, {"truncated", cut}, {"damaged crc", damaged},
        {"not gzip", ToBytes("plain")},
    };
    for (const auto& [name, input] : broken) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(GZipHelper::Decompress(input));
    }
    // The text is 5004 bytes long, far over the bound of 100, although the stream itself is
    // intact.
    EXPECT_FALSE(GZipHelper::Decompress(packed, 100)) << "inflates beyond the bound";
}

}  // namespace
}  // namespace Quillfern::Backend
