/*
 * Runs ResourcesProvider against a local development server that plays the coord, content and CDN
 * endpoints, with faults set per path. Each test pumps frames until a callback or a counted
 * request shows the outcome, so time-outs and retry delays follow the frame delta passed in, while
 * server delays take real time. Dropping the provider and asking for it again acts as an
 * application restart over the same cache folder. The tests cover caching, CDN fallback, retries,
 * expiry and the rule that a request ends in a callback.
 */
#include "sdk/net/vexa/resources_provider.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devserver/lib/vexa_service.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/net/vexa/testing/vexa_stand_in.h"

namespace Quillfern::VEXA {
namespace {

namespace fs = std::filesystem;
using Harrowdeck::DevServer::Fault;
using Harrowdeck::DevServer::VexaResource;

Bytes B(const std::string& s) {
    return {s.begin(), s.end()};
}

class ResourcesProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_net.Start());
        // Process id and test name keep tests that run side by side out of each other's folder;
        // the removal below clears what an earlier run with the same name left.
        _folder = (fs::temp_directory_path() / ("hd_vexa_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        fs::remove_all(_folder);
        // The fields are content, tag, CDN path and lifetime in seconds, then two optional
        // overrides that later tests use: a CRC that does not match and a different id in the
        // answer.
        _vexa.SetResource("rate_us_loc", {"hello", "v2", "res/rate_us_loc.bin", 3600, std::nullopt, std::nullopt});
        _vexa.SetResource("fonts/ar", {"font bytes", "f1", "fonts/ar.ttf", 0, std::nullopt, std::nullopt});
    }
    void TearDown() override {
        // The provider goes first, because its destructor joins the cache workers, which could
        // otherwise still be writing into the folder being removed.
        _provider.reset();
        fs::remove_all(_folder);
    }
    // After _provider.reset() the next call builds a new provider over the same folder, which is
    // how the tests restart. The lambdas read _online and _now at each call, so changing either
    // takes effect on a running provider.
    ResourcesProvider& Provider() {
        if (!_provider) {
            _provider = _net.MakeProvider(_folder + "/vexa_cache/",
                                          {{}, &_sender, "1.2.3", [this] { return _online; }, [this] { return _now; }});
        }
        return *_provider;
    }
    void Frame(float delta = 0.02f) { _net.Frame(Provider(), delta); }
    bool PumpUntil(const std::function<bool()>& done, float delta = 0.02f) {
        return _net.PumpUntil(Provider(), done, delta);
    }
    // Collects the handled-exception events with the given reason as "object | message", in the
    // order they were sent.
    std::vector<std::string> Reports(const std::string& reason) const {
        std::vector<std::string> found;
        for (const auto& e : _sender.events) {
            if (e.name == "game_handled_exception" && e.Get("reason") == reason) {
                found.push_back(e.Get("object") + " | " + e.Get("message"));
            }
        }
        return found;
    }

    Testing::VexaStandIn _net;
    // These references point into _net, so _net has to stay declared before them.
    Harrowdeck::DevServer::Server& _server = _net.Server;
    Harrowdeck::DevServer::VexaService& _vexa = _net.Vexa;
    Network::Testing::RecordingAnalytics& _sender = _net.Sender;
    VEXAServerLink& _link = _net.Link;
    std::string _folder;
    bool _online = true;
    std::int64_t _now = 1718459130;
    std::unique_ptr<ResourcesProvider> _provider;
};

TEST_F(ResourcesProviderTest, CoordinatesAreFetchedAtStartAndCached) {
    Provider();
    ASSERT_TRUE(PumpUntil([&] { return Provider().Coord().HasCDNs(); }));
    EXPECT_EQ(*Provider().Coord().CDNs(), _vexa.CdnBases());
    const auto coord = _server.Requests().at(0);
    EXPECT_EQ(coord.Method, "GET");
    EXPECT_EQ(coord.Path, "/api/v2/coord");
    EXPECT_EQ(coord.Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(coord.Header("user-agent"), "qaid-1/1.2.3");
    EXPECT_FALSE(coord.Header("x-quill-locale").has_value());

    _provider.reset();
    _server.ClearRequests();
    // The second argument limits the fault to one request. It is set before the provider is
    // rebuilt, since construction leads to the coord request.
    _server.SetFault("/api/v2/coord", Fault::WithStatus(500, 1));
    Provider();
    EXPECT_TRUE(Provider().Coord().HasCDNs()) << "the cached list is known at once";
    ASSERT_TRUE(
        PumpUntil([&] { return _server.CountRequests("/api/v2/coord") == 1 && !Provider().Coord().IsRequestOpen(); }));
    EXPECT_NEAR(Provider().Coord().Cooldown(), 5.0f, 0.1f) << "the first retry waits the first delay";
    // 20 frames of 0.2 s make 4 s, still short of the 5 s cooldown, so no second request may show
    // yet. The wait below then passes the remaining second.
    for (int i = 0; i < 20; ++i) Frame(0.2f);  // 4 s
    EXPECT_EQ(_server.CountRequests("/api/v2/coord"), 1);
    ASSERT_TRUE(PumpUntil([&] { return _server.CountRequests("/api/v2/coord") == 2; }, 0.2f));
}

TEST_F(ResourcesProviderTest, MissingResourceIsDownloadedCachedAndThenServedOffline) {
    Provider();
    std::optional<Bytes> got;
    std::optional<bool> cached;
    auto handle = Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [] {});
    const auto onCachedStateChanged = handle->CachedStateChanged.Subscribe([&](bool ok) { cached = ok; });
    // The bytes and the cached state arrive as separate events, so both are awaited before the
    // cache is checked.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value() && cached.has_value(); }));
    EXPECT_EQ(*got, B("hello"));
    EXPECT_EQ(cached, true);
    EXPECT_TRUE(handle->IsFinished());
    EXPECT_TRUE(Provider().IsResourceCached("rate_us_loc"));
    const auto content = _server.Requests();
    const auto post =
        std::find_if(content.begin(), content.end(), [](const auto& r) { return r.Path == "/api/v2/content"; });
    ASSERT_NE(post, content.end());
    EXPECT_EQ(post->Header("x-quill-platform"), "android");
    EXPECT_EQ(post->Header("x-quill-locale"), "de");
    EXPECT_EQ(post->Header("x-quill-ram"), "2048");
    EXPECT_EQ(post->Header("x-quill-status"), "published");
    EXPECT_EQ(post->Header("x-quill-screen-resolution"), "1080x2400");
    // Each pair is an id and the tag of the held copy. Nothing was held on this first request, so
    // the tag is empty.
    EXPECT_EQ(_vexa.ContentRequests().at(0), (std::vector<std::pair<std::string, std::string>>{{"rate_us_loc", ""}}));

    // Offline and with every server path failing, the copy still answers.
    _server.SetFault("/*", Fault::WithStatus(500));
    _online = false;
    std::optional<Bytes> again;
    auto offline = Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { again = b; }, [] {});
    ASSERT_TRUE(PumpUntil([&] { return again.has_value(); }));
    EXPECT_EQ(*again, B("hello"));
    EXPECT_TRUE(offline->IsFinished());

    // Online again, the freshness check names the held tag; the service
    // answers nothing new, so the copy never expires.
    _server.ClearFaults();
    _online = true;
    // Counted first, so that the wait below ends on a new content request and not on the one from
    // the download.
    const auto before = _vexa.ContentRequests().size();
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [](const Bytes&) {}, [] {});
    ASSERT_TRUE(PumpUntil([&] { return _vexa.ContentRequests().size() > before; }));
    EXPECT_EQ(_vexa.ContentRequests().back(),
              (std::vector<std::pair<std::string, std::string>>{{"rate_us_loc", "v2"}}));
    ASSERT_TRUE(
        PumpUntil([&] { return Provider().Cache().GetCachedResourceMeta("rate_us_loc")->ExpirationSeconds == 0; }));
}

// CDN numbers here start at 1, as in the /cdn1/ paths. A damaged file on the first CDN costs one
// request there and one on the second, and the success leaves no error report.
TEST_F(ResourcesProviderTest, CrcMismatchFallsBackToTheNextCdn) {
    _vexa.SetCdnFile(1, "fonts/ar.ttf", "damaged!!!");
    Provider();
    std::optional<std::string> path;
    Provider().GetResourcePathAsync(
        "fonts/ar", [&](const std::string& p) { path = p; }, [] {});
    ASSERT_TRUE(PumpUntil([&] { return path.has_value(); }));
    EXPECT_EQ(*path, _folder + "/vexa_cache/fonts/ar");
    EXPECT_EQ(_server.CountRequests("/cdn1/fonts/ar.ttf"), 1);
    EXPECT_EQ(_server.CountRequests("/cdn2/fonts/ar.ttf"), 1);
    EXPECT_TRUE(Reports("download_error").empty());

    _vexa.SetCdnFile(2, "res/rate_us_loc.bin", "also bad");
    _vexa.SetCdnFile(1, "res/rate_us_loc.bin", "bad");
    bool failed = false;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [](const Bytes&) {}, [&] { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    ASSERT_TRUE(PumpUntil([&] { return !Reports("download_error").empty(); }));
    // Index 1 of the zero-based list is cdn2: with both copies bad, the report names the CDN tried
    // last.
    EXPECT_EQ(Reports("download_error").at(0), _vexa.CdnBases()[1] + "/res/rate_us_loc.bin | Crc failed");
    EXPECT_FALSE(Provider().IsResourceCached("rate_us_loc"));
    // A CRC failure on every CDN stays open for a retry, unlike the 404 in the next test.
    EXPECT_TRUE(Provider().Requests().HasRetries("rate_us_loc"));
}

TEST_F(ResourcesProviderTest, CdnTimeOutMovesOnAndOtherFailuresDoNot) {
    _server.SetFault("/cdn1/res/rate_us_loc.bin", Fault::Delay(3000, 1));
    Provider();
    std::optional<Bytes> got;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [] {});
    // Frames of 0.1 s let test time run ahead of the server's real 3000 ms delay, so the request
    // times out on cdn1 and goes on to cdn2.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }, 0.1f));
    EXPECT_EQ(_server.CountRequests("/cdn2/res/rate_us_loc.bin"), 1);

    _server.SetFault("/cdn1/fonts/ar.ttf", Fault::WithStatus(404));
    bool failed = false;
    Provider().GetResourceAsBytesArray(
        "fonts/ar", [](const Bytes&) {}, [&] { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    // A 404 ends the download at the first CDN, even though the second one has the file.
    EXPECT_EQ(_server.CountRequests("/cdn2/fonts/ar.ttf"), 0);
    ASSERT_TRUE(PumpUntil([&] { return !Reports("download_error").empty(); }));
    EXPECT_EQ(Reports("download_error").at(0),
              _vexa.CdnBases()[0] + "/fonts/ar.ttf | Error on download file. Reason: ResponseCode ");
    EXPECT_FALSE(Provider().Requests().HasRetries("fonts/ar")) << "404 is not retried";
}

TEST_F(ResourcesProviderTest, ContentFailuresRetrySilentlyUnlessSkipped) {
    Provider();
    // Waits for the CDN list first, so the fault on the content path is the only thing that can
    // hold up or fail the requests below.
    ASSERT_TRUE(PumpUntil([&] { return Provider().Coord().HasCDNs(); }));
    struct Case {
        int status;
        bool retries;
    };
    for (const Case c : {Case{404, false}, Case{500, true}}) {
        SCOPED_TRACE(c.status);
        _server.SetFault("/api/v2/content", Fault::WithStatus(c.status, 1));
        bool failed = false;
        std::optional<Bytes> retried;
        // Each case uses its own id, which keeps the retry state of one apart from the other.
        const std::string id = c.status == 404 ? "fonts/ar" : "rate_us_loc";
        Provider().GetResourceAsBytesArray(
            id, [](const Bytes&) {}, [&] { failed = true; }, [&](const Bytes& b) { retried = b; });
        ASSERT_TRUE(PumpUntil([&] { return failed; }));
        EXPECT_EQ(Provider().Requests().HasRetries(id), c.retries);
        if (c.retries) {
            // The failure callback has already run by now; the later success comes through the
            // third callback alone. The larger delta passes the retry delay in fewer frames.
            ASSERT_TRUE(PumpUntil([&] { return retried.has_value(); }, 0.25f));
            EXPECT_EQ(*retried, B("hello"));
        }
    }
    bool missing = false;
    Provider().GetResourceAsBytesArray(
        "nowhere", [](const Bytes&) {}, [&] { missing = true; });
    ASSERT_TRUE(PumpUntil([&] { return missing; }));
    ASSERT_TRUE(PumpUntil([&] { return !Reports("no_data").empty(); }));
    EXPECT_EQ(Reports("no_data").at(0), "nowhere | missing resource");
}

TEST_F(ResourcesProviderTest, ExpiredCopiesAreSweptAtTheNextStart) {
    Provider();
    std::optional<Bytes> got;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [] {});
    // The file must be completely written before the restart, or there would be no copy whose
    // expiry could be tested.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value() && !Provider().Cache().IsCachingResource("rate_us_loc"); }));
    ASSERT_TRUE(PumpUntil([&] { return Provider().IsResourceCached("rate_us_loc"); }));
    _provider.reset();
    // The lifetime is 3600 s. At 3599 s the copy survives a restart, and 2 s more make 3601, past
    // the limit. Waiting for the workers lets the sweep at start finish before the check.
    _now += 3599;
    Provider().Cache().WaitForWorkers();
    EXPECT_TRUE(Provider().IsResourceCached("rate_us_loc"));
    _provider.reset();
    _now += 2;
    Provider().Cache().WaitForWorkers();
    EXPECT_FALSE(Provider().IsResourceCached("rate_us_loc"));
    EXPECT_TRUE(Provider().IsResourceCached("fonts/ar") == false);
}

// Each of these requests used to end in neither callback.
TEST_F(ResourcesProviderTest, ACachedFileWithoutItsMetaRecordIsDownloadedAndDelivered) {
    Provider();
    std::optional<Bytes> first;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { first = b; }, [] {});
    ASSERT_TRUE(PumpUntil([&] { return first.has_value() && !Provider().Cache().IsCachingResource("rate_us_loc"); }));
    // Removes only the record beside the resource file, so the content stays on disk but its tag
    // and expiry are gone.
    ASSERT_TRUE(fs::remove(_folder + "/vexa_cache/rate_us_loc.qfm"));

    std::optional<Bytes> got;
    int failures = 0;
    auto handle = Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [&] { ++failures; });
    // Accepts either outcome, so a wrong one shows in the checks below instead of as a wait that
    // runs out.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value() || failures > 0; }));
    EXPECT_EQ(got, B("hello"));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(handle->IsFinished());
    // Without the record there is no tag to name, so the request goes out as for a resource that
    // is not held.
    EXPECT_EQ(_vexa.ContentRequests().back(), (std::vector<std::pair<std::string, std::string>>{{"rate_us_loc", ""}}));
    ASSERT_TRUE(PumpUntil([&] { return Provider().Cache().GetCachedResourceMeta("rate_us_loc").has_value(); }));
}

TEST_F(ResourcesProviderTest, ARequestWaitingForTheCdnListStartsWhenALaterListArrives) {
    Provider();
    ASSERT_TRUE(PumpUntil([&] { return Provider().Coord().HasCDNs(); }));
    Provider().Coord().RefreshCDNs();  // the list is gone; a new one is on its way
    std::optional<Bytes> got;
    int failures = 0;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [&] { ++failures; });
    // No test time passes: only the arrival of the list can start it.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value() || failures > 0; }, 0.0f));
    EXPECT_EQ(got, B("hello"));
    EXPECT_EQ(failures, 0);
}

TEST_F(ResourcesProviderTest, WithoutALinkTimeOutAWaitForTheCdnListStillEnds) {
    _link.SetTimeout(0);
    _server.SetFault("/api/v2/coord", Fault::WithStatus(500));
    Provider();
    int failures = 0;
    Provider().GetResourceAsBytesArray(
        "rate_us_loc", [](const Bytes&) {}, [&] { ++failures; });
    float waited = 0;
    // The bound of 60 s ends the loop if no callback comes. The step of 0.5 s is why the wait is
    // compared with a tolerance of 1 s.
    for (; failures == 0 && waited < 60; waited += 0.5f) {
        Frame(0.5f);
    }
    EXPECT_EQ(failures, 1);
    EXPECT_NEAR(waited, static_cast<float>(ResourceRequests::FallbackWaitSeconds), 1.0f);
    // Giving up on the list fails the caller but leaves the resource queued for a retry.
    EXPECT_TRUE(Provider().Requests().HasRetries("rate_us_loc"));
}

TEST_F(ResourcesProviderTest, AnAnswerNamingAnotherResourceIsDroppedAndTheRequestFails) {
    // The last field makes the service answer the request for rate_us_loc under the id "other".
    VexaResource renamed{"other bytes", "v9", "res/other.bin", 0, std::nullopt, "other"};
    _vexa.SetResource("rate_us_loc", renamed);
    Provider();
    std::optional<Bytes> got;
    int failures = 0;
    auto handle = Provider().GetResourceAsBytesArray(
        "rate_us_loc", [&](const Bytes& b) { got = b; }, [&] { ++failures; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value() || failures > 0; }));
    // Further frames give a late success or a second failure the chance to show before the counts
    // are checked.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(got.has_value());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(handle->IsFinished()) << "the answer needs nothing more";
    EXPECT_EQ(_server.CountRequests("/cdn1/res/other.bin"), 0) << "nothing is downloaded under an id not asked for";
    EXPECT_FALSE(Provider().IsResourceCached("other"));
    EXPECT_EQ(Reports("invalid_value"),
              (std::vector<std::string>{"other | content answer names a resource not asked for, or twice"}));
    EXPECT_EQ(Reports("no_data"), (std::vector<std::string>{"rate_us_loc | missing resource"}));
}

// A batch's entries download one after another and each ends once, also
// when an entry fails on every CDN and the next answer is slow.
TEST_F(ResourcesProviderTest, EachIdOfABatchEndsOnce) {
    _vexa.SetResource("a", {"aaa", "1", "res/a.bin", 0, 12345u, std::nullopt});  // no CDN matches its CRC
    _vexa.SetResource("b", {"bbb", "1", "res/b.bin", 0, std::nullopt, std::nullopt});
    _vexa.SetResource("c", {"ccc", "1", "res/c.bin", 0, std::nullopt, std::nullopt});
    Fault slow404 = Fault::WithStatus(404);
    // The delay is in real milliseconds and keeps the answer for the third entry open while frames
    // go on, after the first entry has already failed on both CDNs.
    slow404.DelayMs = 300;
    _server.SetFault("/cdn1/res/c.bin", slow404);
    Provider();
    std::map<std::string, int> succeeded;
    std::map<std::string, int> failed;
    Provider().GetResourcesAsBytesArrays(
        {"a", "b", "c"},
        [&](const ResourceBytes& bytes) {
            // Starts the tally afresh because a later map may repeat ids from an earlier one; what
            // counts is the last map delivered. Failures are added up instead, so a repeated
            // failure would show as 2.
            succeeded = {};
            for (const auto& [id, b] : bytes) ++succeeded[id];
        },
        [&](const std::vector<std::string>& ids) {
            for (const auto& id : ids) ++failed[id];
        });
    // No test time passes: the slow answer cannot turn into a time-out.
    ASSERT_TRUE(PumpUntil([&] { return succeeded.size() + failed.size() == 3; }, 0.0f));
    for (int i = 0; i < 20; ++i) Frame(0.0f);
    EXPECT_EQ(succeeded, (std::map<std::string, int>{{"b", 1}}));
    EXPECT_EQ(failed, (std::map<std::string, int>{{"a", 1}, {"c", 1}}));
    // An entry that failed must also give its place in the queue back, or later requests would
    // find fewer places.
    EXPECT_EQ(Provider().Requests().RequestsInProcess(), 0);
}

}  // namespace
}  // namespace Quillfern::VEXA
