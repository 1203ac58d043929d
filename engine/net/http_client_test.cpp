/*
 * Runs the HTTP client end to end against a local dev server that the fixture starts for each of
 * its tests, and checks the memory sink's shared byte budget without a server. A typical test sets
 * up files, faults or routes on the server, creates a request, attaches a sink and drives the
 * client from the test thread until the request is done. It then compares what the request
 * reports, what the sink kept and what the server recorded. The tests that write files work in a
 * temp directory named after the server's port and remove it at the end.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "devserver/lib/dev_server.h"
#include "engine/core/thread_pool.h"

namespace Engine {
namespace {

using Harrowdeck::DevServer::Fault;

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(_server.Start()); }

    // The path is appended as it stands, so callers pass it with its leading slash.
    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }

    // Drives the client until the request is done, at most a few seconds.
    void Run(HttpRequest& request) {
        request.Send();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // IsDone is asked first, so a request that settles inside Send needs no Wait at all.
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            _client.Wait(20);
        }
        // A fatal assertion leaves only this helper; after a timeout the calling test still goes
        // on to its own checks.
        ASSERT_TRUE(request.IsDone());
    }

    Harrowdeck::DevServer::Server _server;
    // Declared after the server, so it is destroyed first and the server is still there while the
    // client shuts down.
    HttpClient _client;
};

// The echo route returns the body it got, so each case is checked twice: in the server's record
// and in the sink. The three headers that must be absent are ones HTTP stacks commonly add by
// themselves.
TEST_F(HttpClientTest, EachMethodSendsItsBodyAndNoImplicitHeaders) {
    struct Case {
        HttpMethod method;
        std::string body;
    };
    // Post and Delete appear with and without a body, since an empty upload must neither fail nor
    // change the method.
    const Case cases[] = {
        {HttpMethod::Get, ""},       {HttpMethod::Post, "post-body"}, {HttpMethod::Post, ""},
        {HttpMethod::Put, "put"},    {HttpMethod::Delete, ""},        {HttpMethod::Head, ""},
        {HttpMethod::Delete, "del"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(HttpMethodName(c.method)) + " '" + c.body + "'");
        // Without this the record would still hold the earlier cases, and the size check of one
        // would fail from the second case on.
        _server.ClearRequests();
        auto request = _client.Create(c.method, Url("/echo"));
        request->SetUploadData({c.body.begin(), c.body.end()});
        auto sink = std::make_shared<DownloadHandlerBuffer>();
        request->SetDownloadHandler(sink);
        Run(*request);
        EXPECT_EQ(request->Result(), HttpResult::Success);
        EXPECT_EQ(request->ResponseCode(), 200);
        const auto recorded = _server.Requests();
        // Fatal because the lines below index the first record.
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].Method, HttpMethodName(c.method));
        EXPECT_EQ(recorded[0].Body, c.body);
        EXPECT_FALSE(recorded[0].Header("Content-Type").has_value());
        EXPECT_FALSE(recorded[0].Header("Expect").has_value());
        EXPECT_FALSE(recorded[0].Header("Accept-Encoding").has_value());
        // An answer to HEAD carries no body, so there is no echo to compare.
        if (c.method != HttpMethod::Head) {
            EXPECT_EQ(sink->Text(), c.body);
        }
    }
}

// One request object takes first the refused headers and then the accepted ones, so a refusal must
// leave it usable. The server's record then shows what was really sent.
TEST_F(HttpClientTest, HeadersAreCheckedAndSetCaseInsensitively) {
    auto request = _client.Create(HttpMethod::Get, Url("/echo"));
    // The first four pairs have a bad name, the last three a bad value. The NUL case passes its
    // length of 3, because a string built from the plain literal would end at the NUL and hold
    // just "a", a valid value.
    const std::pair<std::string, std::string> refused[] = {
        {"", "x"},
        {"bad name", "x"},
        {"bad:name", "x"},
        {"na\xC3\xA9me", "x"},
        {"X-Ok", "a\r\nX-Injected: 1"},
        {"X-Ok", "a\nb"},
        {"X-Ok", std::string("a\0b", 3)},
    };
    for (const auto& [name, value] : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(request->SetRequestHeader(name, value));
    }
    // Both spellings name one header, so the second call replaces the value and the server must
    // see a single entry holding "second".
    EXPECT_TRUE(request->SetRequestHeader("x-quill-qaid", "first"));
    EXPECT_TRUE(request->SetRequestHeader("X-QUILL-QAID", "second"));
    EXPECT_TRUE(request->SetRequestHeader("X-Empty", ""));
    EXPECT_TRUE(request->SetRequestHeader("Content-Type", "application/octet-stream"));
    EXPECT_TRUE(request->SetRequestHeader("connection", "keep-alive"));
    EXPECT_TRUE(request->SetRequestHeader("keep-alive", "timeout=600, max=1000"));
    EXPECT_TRUE(request->SetRequestHeader("user-agent", "qaid/1.0"));
    // Set in lower case and read back with a capital, so the lookup has to ignore case.
    EXPECT_EQ(request->GetRequestHeader("Connection"), "keep-alive");
    Run(*request);
    const auto recorded = _server.Requests();
    ASSERT_EQ(recorded.size(), 1u);
    int qaidCount = 0;
    // Walks the whole list instead of looking the name up, since a lookup that returns one value
    // could hide a duplicate.
    for (const auto& [key, value] : recorded[0].Headers) {
        if (EqualsIgnoreCase(key, "x-quill-qaid")) {
            ++qaidCount;
            EXPECT_EQ(value, "second");
        }
    }
    EXPECT_EQ(qaidCount, 1);
    // The stand-in server drops empty header values when parsing, so only the
    // client's own record is checked for the empty one.
    EXPECT_EQ(request->GetRequestHeader("x-empty"), "");
    EXPECT_EQ(recorded[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(recorded[0].Header("User-Agent"), "qaid/1.0");
    EXPECT_FALSE(recorded[0].Header("X-Injected").has_value());
    // Run has already sent the request, and from then on its headers can no longer be changed.
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "after send"));
}

// The reply is labelled gzip, yet the sink must receive the very bytes the server holds: the
// client passes encoded bodies on without decoding them.
TEST_F(HttpClientTest, ResponseHeadersKeepTheirCaseAndBodiesStayEncoded) {
    const std::string gzipMagic = "\x1f\x8b\x08\x00";
    _server.SetFile("/z", gzipMagic, {{"Content-Encoding", "gzip"}, {"X-Mixed-Case", "v"}});
    auto request = _client.Create(HttpMethod::Get, Url("/z"));
    auto sink = std::make_shared<DownloadHandlerBuffer>();
    request->SetDownloadHandler(sink);
    Run(*request);
    ASSERT_EQ(request->Result(), HttpResult::Success);
    EXPECT_EQ(sink->Text(), gzipMagic);
    const auto& headers = request->ResponseHeaders();
    EXPECT_EQ(headers.count("Content-Encoding"), 1u);
    EXPECT_EQ(headers.count("X-Mixed-Case"), 1u);
    // Asked for in lower case although the server sent it capitalised.
    EXPECT_EQ(request->GetResponseHeader("content-encoding"), "gzip");
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(request->DownloadedBytes(), gzipMagic.size());
}

// A status such as 404 or 503 is a protocol error, a body the sink refuses is a data processing
// error, and a broken or impossible transfer is a connection error; success is the fourth outcome.
// The response code is kept apart from the result, so a transfer that fails after its status line
// still reports 200.
TEST_F(HttpClientTest, FailuresMapOntoTheFourOutcomes) {
    _server.SetFile("/big", std::string(2048, 'x'));
    _server.SetFile("/cut", std::string(1000, 'y'));
    _server.SetFault("/cut", Fault::Truncate(100));
    _server.SetFile("/drop", "body");
    _server.SetFault("/drop", Fault::Drop());
    _server.SetFault("/gone", Fault::WithStatus(503));
    struct Case {
        std::string url;
        std::size_t sinkLimit;
        HttpResult result;
        long code;
    };
    // "/big" has 2048 bytes for a sink of 1024, so the sink ends it. "/cut" has 1000 bytes for a
    // sink of 4096, so there only the broken connection can be the cause. The last three never get
    // an HTTP answer and report code 0; the file and ftp ones must fail because of their scheme.
    const Case cases[] = {
        {Url("/missing"), 1024, HttpResult::ProtocolError, 404},
        {Url("/gone"), 1024, HttpResult::ProtocolError, 503},
        {Url("/big"), 1024, HttpResult::DataProcessingError, 200},
        {Url("/cut"), 4096, HttpResult::ConnectionError, 200},
        {Url("/drop"), 4096, HttpResult::ConnectionError, 200},
        {"http://127.0.0.1:1/closed", 1024, HttpResult::ConnectionError, 0},
        {"file:///etc/hostname", 1024, HttpResult::ConnectionError, 0},
        {"ftp://127.0.0.1/x", 1024, HttpResult::ConnectionError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = _client.Create(HttpMethod::Get, c.url);
        request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>(c.sinkLimit));
        Run(*request);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_FALSE(request->Error().empty());
    }
    // An HTTP error still delivers its body: the error text is the status line, while the sink
    // holds the page the server sent.
    auto notFound = _client.Create(HttpMethod::Get, Url("/missing"));
    auto sink = std::make_shared<DownloadHandlerBuffer>();
    notFound->SetDownloadHandler(sink);
    Run(*notFound);
    EXPECT_EQ(notFound->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(sink->Text(), "not found: /missing");
}

// A redirect is followed only on the host the request went to: a POST stays a POST with its body
// and headers (the device ids among them) there, and a redirect to any other host ends the request
// before anything is sent to it.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheSameHost) {
    // Reaches the same server under a different host name, so a redirect followed by mistake would
    // appear in this server's own record.
    const std::string otherHost = "http://localhost:" + std::to_string(_server.Port());
    const struct Route {
        const char* path;
        int status;
        std::string location;
    } routes[] = {
        {"/moved-here", 302, "/echo"},
        {"/moved-permanently-here", 301, Url("/echo")},
        {"/see-other-here", 303, "/echo"},
        {"/moved-away", 302, otherHost + "/echo"},
        {"/moved-away-temporarily", 307, otherHost + "/echo"},
    };
    for (const auto& route : routes) {
        for (const char* method : {"GET", "POST"}) {
            // The route is captured by value because the server is a fixture member and outlives
            // this array; a reference would dangle once the test body returns.
            _server.SetRoute(method, route.path, [route](const Harrowdeck::DevServer::RecordedRequest&) {
                Harrowdeck::DevServer::Reply reply;
                reply.Status = route.status;
                reply.Headers = {{"Location", route.location}};
                return reply;
            });
        }
    }
    struct Case {
        const char* path;
        HttpMethod method;
        bool followed;
        const char* methodThere;  // the method the target receives
    };
    // After 301 and 302 a POST is repeated as a POST, where many clients switch to GET; 303 asks
    // for a GET, so there the method changes.
    const Case cases[] = {
        {"/moved-here", HttpMethod::Post, true, "POST"},
        {"/moved-permanently-here", HttpMethod::Post, true, "POST"},
        {"/see-other-here", HttpMethod::Post, true, "GET"},
        {"/moved-here", HttpMethod::Get, true, "GET"},
        {"/moved-away", HttpMethod::Get, false, ""},
        {"/moved-away", HttpMethod::Post, false, ""},
        {"/moved-away-temporarily", HttpMethod::Post, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(HttpMethodName(c.method)) + " " + c.path);
        _server.ClearRequests();
        auto request = _client.Create(c.method, Url(c.path));
        ASSERT_TRUE(request->SetRequestHeader("x-quill-qaid", "device-1"));
        if (c.method == HttpMethod::Post) request->SetUploadData({'b', 'o', 'd', 'y'});
        auto sink = std::make_shared<DownloadHandlerBuffer>();
        request->SetDownloadHandler(sink);
        Run(*request);
        const auto recorded = _server.Requests();
        // The one record is the original request. A second would mean that the headers, and for a
        // POST the body, had gone to the other host.
        if (!c.followed) {
            EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
            EXPECT_EQ(request->Error(), "Redirect refused: to another host");
            ASSERT_EQ(recorded.size(), 1u) << "nothing reached the other host";
            EXPECT_EQ(recorded[0].Path, c.path);
            EXPECT_EQ(sink->Text(), "");
            continue;
        }
        EXPECT_EQ(request->Result(), HttpResult::Success) << request->Error();
        // The first record is the route that redirected, the second the target it led to.
        ASSERT_EQ(recorded.size(), 2u);
        EXPECT_EQ(recorded[1].Path, "/echo");
        EXPECT_EQ(recorded[1].Method, c.methodThere);
        EXPECT_EQ(recorded[1].Header("x-quill-qaid"), "device-1");
        // After a 303 the target gets a GET, so no echoed body is expected there.
        if (std::string(c.methodThere) == "POST") EXPECT_EQ(sink->Text(), "body");
    }
}

// The one second timeout lies well within the five seconds Run allows, so the request must end by
// its own limit. No status has arrived by then, which leaves the code at 0.
TEST_F(HttpClientTest, OwnTimeoutEndsTheRequestWithItsText) {
    _server.SetFault("/slow", Fault::Delay(3000));
    auto request = _client.Create(HttpMethod::Get, Url("/slow"));
    request->SetTimeoutSeconds(1);
    Run(*request);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), HttpRequest::TimeoutError);
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(HttpClientTest, FileSinkWritesTheBodyAndAbortRemovesIt) {
    // Two servers running at once on a machine cannot share a port, so parallel test processes get
    // separate directories.
    const auto dir = std::filesystem::temp_directory_path() / ("hd_http_" + std::to_string(_server.Port()));
    _server.SetFile("/f", "file body");
    auto request = _client.Create(HttpMethod::Get, Url("/f"));
    // The directory is not created beforehand, so the sink has to create it.
    auto file = std::make_shared<DownloadHandlerFile>((dir / "a.bin").string());
    request->SetDownloadHandler(file);
    Run(*request);
    ASSERT_EQ(request->Result(), HttpResult::Success);
    std::ifstream in(dir / "a.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "file body");

    _server.SetFile("/slowfile", std::string(100, 'z'));
    _server.SetFault("/slowfile", Fault::Stall(10, 3000));
    auto aborted = _client.Create(HttpMethod::Get, Url("/slowfile"));
    auto partial = std::make_shared<DownloadHandlerFile>((dir / "b.bin").string());
    partial->SetRemoveFileOnAbort(true);
    aborted->SetDownloadHandler(partial);
    // Sent directly, because Run would wait for an end that this test wants to cut short.
    aborted->Send();
    // Goes on until the first bytes have arrived, so that the abort meets a download already in
    // progress; the 50 rounds keep a broken transfer from looping forever.
    for (int i = 0; i < 50 && partial->ReceivedBytes() == 0 && !aborted->IsDone(); ++i) {
        _client.Wait(10);
    }
    // Abort settles the request at once: the checks below run without another Wait and also expect
    // the client to have let go of the transfer.
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_FALSE(std::filesystem::exists(dir / "b.bin"));
    EXPECT_EQ(_client.ActiveTransfers(), 0);
    std::filesystem::remove_all(dir);
}

// A body declared larger than its sink is refused at its declared length, before a byte of it
// is kept; one within the limit arrives whole.
TEST_F(HttpClientTest, ABodyDeclaredTooLargeIsRefusedBeforeItArrives) {
    _server.SetFile("/big", std::string(1 << 20, 'b'));
    struct Case {
        const char* name;
        std::size_t max;
        HttpResult result;
        const char* error;
    };
    // 64 << 10 is the 65536 named in the error text. The second limit equals the body's 1048576
    // bytes exactly, so the bound is inclusive.
    const Case cases[] = {
        {"too large", 64 << 10, HttpResult::DataProcessingError, "response body larger than 65536 bytes"},
        {"fits", 1 << 20, HttpResult::Success, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = _client.Create(HttpMethod::Get, Url("/big"));
        auto sink = std::make_shared<DownloadHandlerBuffer>(c.max);
        request->SetDownloadHandler(sink);
        Run(*request);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(sink->Error(), c.error);
        // Zero received bytes tell a refusal at the declared length from one made after 65536
        // bytes had been taken.
        EXPECT_EQ(sink->ReceivedBytes(), c.result == HttpResult::Success ? 1u << 20 : 0u);
    }
}

// The buffers of the process hold at most the shared limit together: a chunk that would pass it
// is refused, and what a buffer held is given back when it is disposed or destroyed.
TEST(DownloadHandlerBufferTest, AllBuffersTogetherStayWithinTheSharedLimit) {
    const std::size_t before = DownloadHandlerBuffer::SharedLimit();
    // Set relative to what is in use now, so there is room for exactly 100 more bytes whatever
    // other buffers hold.
    DownloadHandlerBuffer::SetSharedLimit(DownloadHandlerBuffer::SharedBytes() + 100);
    const std::vector<std::uint8_t> chunk(60, 1);
    {
        DownloadHandlerBuffer first;
        DownloadHandlerBuffer second;
        ASSERT_TRUE(first.ReceiveData(chunk.data(), 60));
        // 60 + 60 would make 120 of the 100 bytes, so the chunk is refused whole and must not
        // count against the limit.
        EXPECT_FALSE(second.ReceiveData(chunk.data(), 60));
        EXPECT_EQ(second.Error(), "response bodies held in memory would pass " +
                                      std::to_string(DownloadHandlerBuffer::SharedLimit()) + " bytes together");
        // 60 + 40 reaches 100 exactly, which is allowed, and the earlier refusal does not close
        // the buffer to a smaller chunk.
        EXPECT_TRUE(second.ReceiveData(chunk.data(), 40));
        // Gives back 60 bytes and leaves 40 in use, so the next chunk of 60 fits again.
        first.Dispose();
        EXPECT_TRUE(second.ReceiveData(chunk.data(), 60));
        EXPECT_EQ(second.Data().size(), 100u);
    }
    // Both buffers are destroyed by now, so the count must be back at its starting value, 100
    // below the limit.
    EXPECT_EQ(DownloadHandlerBuffer::SharedBytes() + 100, DownloadHandlerBuffer::SharedLimit());
    // The limit belongs to the whole process, so later tests would otherwise run with this small
    // one.
    DownloadHandlerBuffer::SetSharedLimit(before);
}

// A file download is staged: a failed one keeps what the file held.
TEST_F(HttpClientTest, AFailedFileDownloadKeepsTheFileItWouldReplace) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd_http_keep_" + std::to_string(_server.Port()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so "old" is on disk before the
    // download starts.
    std::ofstream(dir / "c.bin", std::ios::binary) << "old";
    _server.SetFile("/cut", std::string(100000, 'n'));
    _server.SetFault("/cut", Fault::Truncate(50000));
    auto request = _client.Create(HttpMethod::Get, Url("/cut"));
    request->SetDownloadHandler(std::make_shared<DownloadHandlerFile>((dir / "c.bin").string()));
    Run(*request);
    EXPECT_NE(request->Result(), HttpResult::Success);
    std::ifstream in(dir / "c.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    // The staged copy sits beside the target with ".part" added, and a failure must clear it away
    // too.
    EXPECT_FALSE(std::filesystem::exists(dir / "c.bin.part"));
    std::filesystem::remove_all(dir);
}

// The body's bytes reach the disk on the pool, not on the thread that takes them: while the
// pool is busy the chunks wait, and the request settles once they and the rename are done.
TEST_F(HttpClientTest, AFileSinkWritesOffTheCallersThread) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd_http_pool_" + std::to_string(_server.Port()));
    // A single worker, so one blocked task holds up everything queued behind it. The pool is
    // declared before the sink that uses it and is therefore destroyed after it.
    ThreadPool pool(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool release = false;
    pool.Enqueue([&] {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wakeups and a release that comes before the worker starts
        // to wait.
        changed.wait(lock, [&] { return release; });
    });
    _server.SetFile("/pooled", std::string(300000, 'p'));
    auto request = _client.Create(HttpMethod::Get, Url("/pooled"));
    auto file = std::make_shared<DownloadHandlerFile>((dir / "p.bin").string(), 1 << 20, pool);
    request->SetDownloadHandler(file);
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (file->ReceivedBytes() < 300000u && std::chrono::steady_clock::now() < deadline) _client.Wait(20);
    // A few more rounds give the client the chance to settle the request too early, which the next
    // checks would catch.
    for (int i = 0; i < 5; ++i) _client.Wait(5);
    ASSERT_EQ(file->ReceivedBytes(), 300000u);
    EXPECT_FALSE(request->IsDone()) << "done before its file";
    EXPECT_FALSE(std::filesystem::exists(dir / "p.bin.part")) << "nothing written on this thread";
    {
        // The flag is changed under the mutex the worker checks it with, so the wakeup cannot be
        // missed.
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    // The request is already under way, so the Send inside Run is a second call on it; what
    // matters here is waiting for the end.
    Run(*request);
    ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
    EXPECT_EQ(std::filesystem::file_size(dir / "p.bin"), 300000u);
    EXPECT_FALSE(std::filesystem::exists(dir / "p.bin.part"));
    std::filesystem::remove_all(dir);
}

// Links planted at the staged name or at the file's own name are never written through: the
// file they name keeps its bytes, and the download ends as a file of its own.
TEST_F(HttpClientTest, AFileSinkNeverWritesThroughAPlantedLink) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd_http_link_" + std::to_string(_server.Port()));
    _server.SetFile("/linked", "downloaded");
    const auto outside = dir / "outside.txt";
    const struct {
        const char* name;
        const char* linkAt;  // below dir
        bool dangling;
    } cases[] = {
        {"link at the staged name", "f.bin.part", false},
        {"dangling link at the staged name", "f.bin.part", true},
        {"link at the file's name", "f.bin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory, or the file left by the previous one would
        // stand where the next link goes.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(outside) << "outside";
        // Writing through the dangling link would create nowhere.txt, which is why its absence is
        // checked below.
        std::filesystem::create_symlink(c.dangling ? dir / "nowhere.txt" : outside, dir / c.linkAt);
        auto request = _client.Create(HttpMethod::Get, Url("/linked"));
        request->SetDownloadHandler(std::make_shared<DownloadHandlerFile>((dir / "f.bin").string(), 1 << 10));
        Run(*request);
        ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
        std::ifstream kept(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "outside");
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.txt"));
        // symlink_status does not follow links, so a regular file here means the link itself was
        // replaced.
        EXPECT_EQ(std::filesystem::symlink_status(dir / "f.bin").type(), std::filesystem::file_type::regular);
        std::ifstream in(dir / "f.bin");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "downloaded");
        // exists on the plain path would follow a link and report a dangling one as missing; going
        // through symlink_status finds a leftover link as well.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "f.bin.part")));
    }
    std::filesystem::remove_all(dir);
}

// A body that never ends, declared or not, is stopped once it passes the sink's bound, and
// leaves no file.
TEST_F(HttpClientTest, AnEndlessBodyIsStoppedAtTheFileSinksBound) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd_http_endless_" + std::to_string(_server.Port()));
    _server.SetFile("/endless", "0123456789");
    _server.SetFault("/endless", Fault::EndlessBody());
    auto request = _client.Create(HttpMethod::Get, Url("/endless"));
    auto file = std::make_shared<DownloadHandlerFile>((dir / "e.bin").string(), 200000);
    request->SetDownloadHandler(file);
    Run(*request);
    EXPECT_EQ(request->Result(), HttpResult::DataProcessingError);
    EXPECT_EQ(request->Error(), "response body larger than 200000 bytes");
    // Only an upper bound is checked, as the exact count depends on how the body is split into
    // chunks.
    EXPECT_LE(file->ReceivedBytes(), 200000u);
    EXPECT_FALSE(std::filesystem::exists(dir / "e.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir / "e.bin.part"));
    std::filesystem::remove_all(dir);
}

// The test holds its own reference to the sink, so it can look at it after the request is
// disposed. A released sink reports itself disposed and has lost its text; a kept one still holds
// "abc".
TEST_F(HttpClientTest, DisposeReleasesTheSinkUnlessToldToKeepIt) {
    _server.SetFile("/d", "abc");
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        auto request = _client.Create(HttpMethod::Get, Url("/d"));
        auto sink = std::make_shared<DownloadHandlerBuffer>();
        request->SetDownloadHandler(sink);
        request->SetDisposeDownloadHandlerOnDispose(!keep);
        Run(*request);
        request->Dispose();
        EXPECT_EQ(sink->IsDisposed(), !keep);
        EXPECT_EQ(sink->Text(), keep ? "abc" : "");
    }
}

}  // namespace
}  // namespace Engine
