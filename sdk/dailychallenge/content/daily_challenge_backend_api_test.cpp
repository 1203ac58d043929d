/*
 * Runs DailyChallengeBackendApi over HTTP against a development server that the fixture starts,
 * and checks what the server received, what the callbacks got and which events were recorded. A
 * network request makes progress while Pump ticks the queue frame by frame, until a callback has
 * filled the test's local result. The answer is chosen beforehand through the service's content,
 * tag and time and through faults set on the server. The fixture shares its settings object with
 * the api, so a test can change it between two requests. The last test carries a downloaded pack
 * on through the cache to a day's record.
 */
#include "sdk/dailychallenge/content/daily_challenge_backend_api.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/lib/dailychallenge_service.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "hd_source_dir.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/packs/testing/daily_deal_record.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;
using Harrowdeck::DevServer::DailyChallengeServiceContent;
using Harrowdeck::DevServer::Fault;

// The first day of the month as unsigned seconds. The same value serves as an end of the request
// window and as the key of ContentDictionary, so a test can look up a month with the key it asked
// for.
uint32_t Key(int year, int month) {
    return DateTimeExtensions::ToUnixTimestamp(DateTime(year, month, 1));
}

// How one content request ended.
struct Outcome {
    // A count and not a flag, so that a completion reported twice within the pumped frames shows
    // as 2 and fails the tests that expect 1.
    int completions = 0;
    std::optional<DailyChallengeBackendResponseModel> response;
    uint32_t serverTime = 0;
    std::string hash;
    std::shared_ptr<Core::IFallbackData> error;
    std::vector<std::shared_ptr<Core::IFallbackData>> attemptErrors;
    // Attempt errors do not count as an end, because the queue may still retry after them. A final
    // error has to be a non-null record, or the wait in Request goes on.
    [[nodiscard]] bool Ended() const { return completions > 0 || error != nullptr; }
};

class DailyChallengeBackendApiTest : public Testing::DailyChallengeFolderTest {
protected:
    // The order matters: the controllers exist before the api takes their raw pointers, and the
    // server runs before the service's host goes into the settings. If the server fails to start,
    // the fatal assertion skips the test body, but TearDown still runs, which is fine with an _api
    // that is still null.
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Native::WrapperContext::Reset();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        _app = Native::QuillAppController::Create();
        _app->Initialize();
        _ab = Native::QuillAbController::Create();
        _ab->Initialize();
        Sdk->WaitIdle();
        ASSERT_TRUE(_server.Start());
        // The queue gets its own fake app controller, apart from the _app that the api reads, so
        // the identity in the queue's headers and in the module's headers comes from two sources.
        _queue.Initialize(&_queueApp, &_config, nullptr);
        // Comes back as the "x-quill-qaid" header, while the user agent is built from the app
        // controller's Qaid().
        _settings->_appIdAndroid = 4711;
        _settings->_requestTimeoutContent = 30;
        _settings->_apiReleaseUrl = _service.Host();
        _api = std::make_unique<DailyChallengeBackendApi>(_settings, _app.get(), _ab.get(), _queue);
        _service.SetContent(Content());
        // Discards the events recorded during the set-up, so that the counts in the tests start
        // from zero.
        Take();
    }
    // The api goes first because it holds raw pointers to both controllers. The reachability
    // override is global state and is lifted here, so it does not reach into other tests.
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        _api.reset();
        _ab.reset();
        _app.reset();
        Native::WrapperContext::Reset();
        DailyChallengeFolderTest::TearDown();
    }

    // Months and packs are joined by the file number: March 2024 names 41, whose pack has the
    // address "packs/41" and the bytes "march"; April names 42 with "april". Tests that need a
    // broken answer change a copy of this.
    static DailyChallengeServiceContent Content() {
        DailyChallengeServiceContent content;
        content.Months = {{Key(2024, 3), 41, 9, 100}, {Key(2024, 4), 42, 10, 100}};
        content.Packs = {{41, "packs/41", "march", std::nullopt, 100}, {42, "packs/42", "april", std::nullopt, 100}};
        content.IsRepeatable = true;
        return content;
    }

    // Sends one request and pumps until it has ended; the default window covers the two months of
    // Content(). The api is called before the first frame is pumped, so the callbacks may write to
    // the local by reference.
    Outcome Request(const std::string& hash = "", uint32_t from = Key(2024, 3), uint32_t to = Key(2024, 4),
                    float delta = 0.02F) {
        Outcome out;
        _api->RequestContent(
            _settings->Url(), hash, "2.5.0", from, to, [&out](const auto& error) { out.error = error; },
            [&out](const auto& error) { out.attemptErrors.push_back(error); },
            [&out](auto response, uint32_t serverTime, const std::string& h) {
                ++out.completions;
                out.response = std::move(response);
                out.serverTime = serverTime;
                out.hash = h;
            });
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. After
        // a wait without result the caller gets an outcome with no completion and no error.
        EXPECT_TRUE(Pump([&out] { return out.Ended(); }, delta));
        return out;
    }
    // Before a frame is ticked, the transfers the server is not holding back are waited for, so
    // the result depends little on the speed of the connection. The delta is the time in seconds
    // that the queue is told has passed, not time spent waiting; large values skip over delays.
    bool Pump(const std::function<bool()>& done, float delta = 0.02F) {
        return Network::Testing::PumpFramesUntil(
            [&] {
                Network::Testing::WaitForUnheldTransfers(_client, [this] { return _server.HeldRequests(); });
                _queue.Helper().Tick(delta);
            },
            done);
    }
    // The "dc_download_catalog_finish" lines since the last call.
    std::vector<std::string> CatalogEvents() {
        std::vector<std::string> out;
        // Take hands over the whole record, so events with other names are dropped here as well.
        // Read those before calling this.
        for (const auto& [event, json] : Take()) {
            if (event == "dc_download_catalog_finish") out.push_back(json);
        }
        return out;
    }

    // Members are built in this order and destroyed in reverse: the service needs the server, and
    // the queue needs the client, so each pair has to stay in this order.
    Harrowdeck::DevServer::Server _server;
    Harrowdeck::DevServer::DailyChallengeService _service{_server};
    Network::Testing::FakeAppController _queueApp;
    Network::Testing::FakeConfig _config;
    ::Engine::HttpClient _client;
    Network::QNetwork _queue{_client, 7};
    std::shared_ptr<Native::QuillAppController> _app;
    std::shared_ptr<Native::QuillAbController> _ab;
    std::shared_ptr<DailyChallengeSettings> _settings = std::make_shared<DailyChallengeSettings>();
    std::unique_ptr<DailyChallengeBackendApi> _api;
};

TEST_F(DailyChallengeBackendApiTest, TheContentRequestCarriesTheWindowDeviceAndIdentity) {
    struct Case {
        const char* name;
        std::string base;
        std::string hash;
        uint32_t from, to;
        std::string fromHeader, toHeader;
    };
    // The second case crosses a year end, and its base already ends in "/": the path must still
    // come out with a single slash. Month numbers in the headers have no leading zero, so January
    // 2024 is "1_2024".
    const Case cases[] = {
        {"no stored tag", _service.Host(), "", Key(2024, 3), Key(2024, 5), "3_2024", "5_2024"},
        {"stored tag, base ending in /", _service.Host() + "/", "tag-1", Key(2023, 12), Key(2024, 1), "12_2023",
         "1_2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.ClearRequests();
        // Request reads Url() from these settings when it is called, so the new base applies
        // without building another api.
        _settings->_apiReleaseUrl = c.base;
        Request(c.hash, c.from, c.to);
        const auto requests = _server.Requests();
        ASSERT_EQ(requests.size(), 1U);
        const auto& r = requests[0];
        EXPECT_EQ(r.Method, "GET");
        EXPECT_EQ(r.Path, "/dc/api/v1/dc-content");
        EXPECT_EQ(r.Header("x-quill-from"), c.fromHeader);
        EXPECT_EQ(r.Header("x-quill-to"), c.toHeader);
        EXPECT_EQ(r.Header("x-quill-status"), "published");
        EXPECT_EQ(r.Header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(r.Header("x-quill-platform"), "android");
        // The amount depends on the machine, so it is just checked to be positive. A missing
        // header becomes "0" and fails the check, where an empty string would make stol throw.
        EXPECT_GT(std::stol(r.Header("x-quill-ram").value_or("0")), 0);
        EXPECT_EQ(r.Header("x-quill-app-version"), "2.5.0");
        EXPECT_EQ(r.Header("x-quill-module-version"), "3.2.2");
        EXPECT_EQ(r.Header("x-quill-screen-resolution"),
                  std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height()));
        // Without a stored tag the header must be absent, not empty; comparing with nullopt tells
        // the two apart.
        EXPECT_EQ(r.Header("If-None-Match"), c.hash.empty() ? std::nullopt : std::optional(c.hash));
        EXPECT_EQ(r.Header("x-quill-ab"), "ab_newloop_on");
    }
}

// The queue sets its own user agent, id and keep-alive headers over the
// module's (its rule for every request), so the module's map is read here.
TEST_F(DailyChallengeBackendApiTest, TheModulesHeaderMapNamesItsAppAndUser) {
    // Returns the first entry with exactly this key. Nullopt means that there is no entry, which
    // differs from an entry with an empty value.
    auto value = [](const Network::QNetworkHeadersMap& headers, const std::string& key) -> std::optional<std::string> {
        for (const auto& [k, v] : headers) {
            if (k == key) return v;
        }
        return std::nullopt;
    };
    const auto content = _api->GetContentHeaders("2.5.0", "", Key(2024, 3), Key(2024, 4));
    EXPECT_EQ(value(content, "x-quill-qaid"), "4711");
    EXPECT_EQ(value(content, "x-quill-quid"), _app->Quid());
    EXPECT_EQ(value(content, "user-agent"), _app->Qaid() + "/2.5.0");
    EXPECT_EQ(content.back().first, "user-agent");
    EXPECT_EQ(value(content, "If-None-Match"), std::nullopt);

    const auto pack = _api->GetResourceHeaders("2.5.0");
    EXPECT_EQ(value(pack, "keep-alive"), "timeout=30, max=1000");
    EXPECT_EQ(value(pack, "user-agent"), _app->Qaid() + "/2.5.0");

    // Without the controllers the identity headers are left out, not sent empty.
    const DailyChallengeBackendApi bare(_settings, nullptr, nullptr, _queue);
    const auto headers = bare.GetContentHeaders("2.5.0", "t", Key(2024, 3), Key(2024, 4));
    EXPECT_EQ(value(headers, "user-agent"), std::nullopt);
    EXPECT_EQ(value(headers, "x-quill-ab"), std::nullopt);
    // Unlike the user agent and "x-quill-ab", this entry stays in the map without an app
    // controller, with an empty value.
    EXPECT_EQ(value(headers, "x-quill-quid"), "");
    EXPECT_EQ(value(headers, "If-None-Match"), "t");
}

TEST_F(DailyChallengeBackendApiTest, AnAnswerIsParsedPreparedAndTagged) {
    struct Case {
        const char* name;
        std::optional<std::string> timeHeader;
        uint32_t expectedTime;
        std::string etag;
    };
    // The time must be a number as a whole: "12ab" gives 0, not 12. A missing or unreadable time
    // does not fail the request; the content is still delivered.
    const Case cases[] = {
        {"time and tag", "1710496200", 1710496200U, "etag-7"},
        {"no time, no tag", std::nullopt, 0, ""},
        {"time not a number", "12ab", 0, "etag-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _service.SetServerTime(c.timeHeader);
        _service.SetEtag(c.etag);
        const auto out = Request();
        ASSERT_EQ(out.completions, 1);
        EXPECT_EQ(out.error, nullptr);
        ASSERT_TRUE(out.response);
        EXPECT_EQ(out.serverTime, c.expectedTime);
        EXPECT_EQ(out.hash, c.etag);
        EXPECT_TRUE(out.response->IsRepeatable);
        ASSERT_EQ(out.response->Content.size(), 2U);
        EXPECT_EQ(out.response->ContentDictionary.at(Key(2024, 4)).FileId, 42U);
        EXPECT_EQ(out.response->FilesDictionary.at(41).Url, "packs/41");
        EXPECT_EQ(out.response->Cdn, _service.CdnBases());
        const auto events = CatalogEvents();
        ASSERT_EQ(events.size(), 1U);
        // The event writes the month year first and with two digits, "2024_03", while the request
        // header for the same month is "3_2024".
        EXPECT_NE(events[0].find("\"from\":\"2024_03\""), std::string::npos) << events[0];
        EXPECT_NE(events[0].find("\"success\":1"), std::string::npos) << events[0];
    }
}

// The request carries the tag the service already has. The completion then comes with no response,
// but the tag and the server's time are still passed on, and the download still counts as one
// event.
TEST_F(DailyChallengeBackendApiTest, AnUnchangedTagCompletesWithoutAResponse) {
    _service.SetEtag("etag-7");
    _service.SetServerTime("1710496200");
    const auto out = Request("etag-7");
    ASSERT_EQ(out.completions, 1);
    EXPECT_FALSE(out.response);
    EXPECT_EQ(out.hash, "etag-7");
    EXPECT_EQ(out.serverTime, 1710496200U);
    EXPECT_EQ(CatalogEvents().size(), 1U);
}

TEST_F(DailyChallengeBackendApiTest, ABodyThatCannotBeUsedEndsWithAnExceptionRecord) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"damaged body", [this] { _server.SetFault(_service.ContentPath(), Fault::Damage(1)); }},
        {"empty CDN list",
         [this] {
             auto content = Content();
             content.Cdns = std::vector<std::string>{};
             _service.SetContent(content);
         }},
        {"every month without a pack",
         [this] {
             auto content = Content();
             // File number 0 marks a month without a pack. With no usable month left, the whole
             // answer is refused rather than delivered empty.
             for (auto& m : content.Months) m.FileId = 0;
             _service.SetContent(content);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const auto out = Request();
        EXPECT_EQ(out.completions, 0);
        ASSERT_NE(out.error, nullptr);
        EXPECT_EQ(out.error->Code(), 10003);
        const auto* record = dynamic_cast<const Core::ExceptionFallbackData*>(out.error.get());
        ASSERT_NE(record, nullptr);
        // The record is of the exception kind but holds no exception, so code that reads it must
        // check before using the field.
        EXPECT_FALSE(record->Exception);
        // The success event comes first: the body is looked at after it.
        const auto events = CatalogEvents();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_NE(events[0].find("\"success\":1"), std::string::npos) << events[0];
        _service.SetContent(Content());
    }
}

TEST_F(DailyChallengeBackendApiTest, ProtocolFailuresEndWithAServerRecord) {
    // A 404 is not retried: one final failure with the code and the seconds
    // since the start. The queue reports every attempt, the last one too, so
    // the attempt callback and its event come once before the final failure.
    _server.SetFault(_service.ContentPath(), Fault::WithStatus(404));
    Outcome out;
    _api->RequestContent(
        _settings->Url(), "", "2.5.0", Key(2024, 3), Key(2024, 4), [&out](const auto& e) { out.error = e; },
        [&out](const auto& e) { out.attemptErrors.push_back(e); },
        [&out](auto, uint32_t, const std::string&) { ++out.completions; });
    // The clock moves after the request was sent and before its answer is handled, which is why
    // the Request helper is not used here. The 7.6 seconds are reported as 7: cut off, not
    // rounded.
    Now = Now.AddSeconds(7.6);
    ASSERT_TRUE(Pump([&out] { return out.Ended(); }));
    EXPECT_EQ(out.attemptErrors.size(), 1U);
    ASSERT_NE(out.error, nullptr);
    const auto* record = dynamic_cast<const Core::ServerFallbackData*>(out.error.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Url, _service.Host() + "/api/v1/dc-content");
    EXPECT_EQ(record->Message, "ResponseCode");
    EXPECT_EQ(record->ServerCode, 404);
    EXPECT_EQ(record->Time1s, 7);
    auto events = CatalogEvents();
    ASSERT_EQ(events.size(), 2U);
    for (const auto& e : events) {
        EXPECT_NE(e.find("\"success\":0"), std::string::npos) << e;
        EXPECT_NE(e.find("\"error\":\"ResponseCode\""), std::string::npos) << e;
    }

    // A 503 once is retried after the queue's delay: an attempt error, then the answer.
    _server.ClearFaults();
    // The 1 limits the fault to one request, so the retry reaches the normal answer.
    _server.SetFault(_service.ContentPath(), Fault::WithStatus(503, 1));
    _settings->_requestTimeoutContent = 120;  // frames of 61 s pass the retry delay, not the time-out
    // One frame of 61 s is longer than the 30 s time-out from SetUp, hence the 120 set above.
    const auto retried = Request("", Key(2024, 3), Key(2024, 4), 61.0F);
    ASSERT_EQ(retried.attemptErrors.size(), 1U);
    const auto* attempt = dynamic_cast<const Core::ServerFallbackData*>(retried.attemptErrors[0].get());
    ASSERT_NE(attempt, nullptr);
    EXPECT_EQ(attempt->ServerCode, 503);
    EXPECT_EQ(retried.completions, 1);
    EXPECT_TRUE(retried.response);
    events = CatalogEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_NE(events[0].find("\"success\":0"), std::string::npos) << events[0];
    EXPECT_NE(events[1].find("\"success\":1"), std::string::npos) << events[1];
}

TEST_F(DailyChallengeBackendApiTest, PacksAndPackagedFilesArePassedOnUnchanged) {
    std::optional<Network::QNetworkRequestSucceedResult> got;
    std::optional<Network::QNetworkRequestFailedResult> failed;
    auto onSuccess = [&got](const Network::QNetworkRequestSucceedResult& r) { got = r; };
    auto onFailed = [&failed](const Network::QNetworkRequestFailedResult& r) { failed = r; };

    _api->RequestResource(_service.CdnBases()[1] + "/packs/42", "2.5.0", onSuccess, onFailed);
    ASSERT_TRUE(Pump([&] { return got || failed; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(std::string(got->DownloadHandler->Data().begin(), got->DownloadHandler->Data().end()), "april");

    // Pump stops as soon as either result is set, so the old one must be cleared or the next wait
    // would end at once.
    got.reset();
    _api->RequestResource(_service.CdnBases()[0] + "/packs/missing", "2.5.0", onSuccess, onFailed);
    ASSERT_TRUE(Pump([&] { return got || failed; }));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->ResponseCode, 404);

    fs::create_directories(Folder / "app" / "Quillfern");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the request reads them. Paths given to RequestLocalResource are relative to the "app"
    // folder.
    std::ofstream(Folder / "app" / "Quillfern" / "content.bin") << "packaged";
    failed.reset();
    _api->RequestLocalResource("Quillfern/content.bin", onSuccess, onFailed);
    // Checked without pumping: a packaged file is read and its callback run before
    // RequestLocalResource returns. A file that was found reports 200, like a download.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ResponseCode, 200);
    EXPECT_EQ(std::string(got->DownloadHandler->Data().begin(), got->DownloadHandler->Data().end()), "packaged");
    _api->RequestLocalResource("Quillfern/none.bin", onSuccess, onFailed);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->Message.value_or("").find("none.bin"), std::string::npos);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

// The service's fixtures end to end: the list of the months asked for, a
// pack from a CDN, the pack checked into the cache and a day's deal record
// read from it.
TEST_F(DailyChallengeBackendApiTest, TheFixtureMonthsDownloadAndReadBack) {
    std::string error;
    ASSERT_EQ(_service.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/dailychallenge", error), 12)
        << error;
    // Every month of the window has its month's pack and its own cup, whatever the year.
    const auto window = Request("", Key(2026, 11), Key(2027, 1));
    ASSERT_TRUE(window.response);
    ASSERT_EQ(window.response->Content.size(), 3U);
    // The cup number is the year times 100 plus the month: 2026 * 100 + 12 = 202612. The pack
    // below depends on the month alone, so January 2027 gets "month_01".
    EXPECT_EQ(window.response->ContentDictionary.at(Key(2026, 12)).AwardId, 202612U);
    EXPECT_EQ(window.response->FilesDictionary.at(window.response->ContentDictionary.at(Key(2027, 1)).FileId).Url,
              "packs/month_01.qfr");
    // The service's time is the time of its answer.
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    // The local clock is read after the answer, so the service's time cannot be later; up to ten
    // minutes earlier is accepted.
    EXPECT_LE(window.serverTime, now);
    EXPECT_GT(window.serverTime + 600, now);

    const auto out = Request();
    ASSERT_TRUE(out.response);
    // The fixture tag contains the window, so a tag stored for one window does not match another.
    EXPECT_EQ(out.hash, "dc-fixture-2/3_2024/4_2024");
    EXPECT_EQ(out.response->Content.size(), 2U);
    // Two steps lead to a pack: the month's key gives its file number, and that number gives the
    // file's record with the address.
    const auto file = out.response->FilesDictionary.at(out.response->ContentDictionary.at(Key(2024, 3)).FileId);

    std::optional<Network::QNetworkRequestSucceedResult> got;
    // The file's address is relative and has to be joined to a CDN base. The failure callback does
    // nothing, so a failed download shows up as a wait that never gets its result.
    _api->RequestResource(
        DailyChallengeBackendApi::JoinUrl(out.response->Cdn[1], file.Url), "2.5.0", [&got](const auto& r) { got = r; },
        [](const auto&) {});
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));

    DailyChallengeDataController data(_settings);
    data.Initialize();
    // The answer is put in by hand because the api keeps nothing and no other part stores it in
    // this test.
    data.BackendData().Response = out.response;
    DailyChallengeCacheManager cache(data);
    // The file is saved and checked first, and the month is marked as cached after that, so the
    // mark stands for a pack that is really there.
    ASSERT_TRUE(cache.SaveFile(got->DownloadHandler->Data(), file));
    cache.AddContentToCached(out.response->ContentDictionary.at(Key(2024, 3)));
    DailyChallengeResourcesProvider provider(data, cache);
    const DateTime day(2024, 3, 7);
    EXPECT_TRUE(
        Testing::IsDealRecord(provider.GetResourceBytes(day, DailyChallengeResourcesProvider::LevelAssetName(day))));

    // A folder that does not exist gives -1, and the error names the file that was looked for.
    EXPECT_EQ(_service.LoadFixtures((Folder / "none").string(), error), -1);
    EXPECT_NE(error.find("content.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
