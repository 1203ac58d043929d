/*
 * Exercises the content provider against a local HTTP server that offers the same bundle under two
 * bases, with a real request queue and a real cache folder. Nothing moves on its own: Pump drives
 * the client and the queue until a condition holds, then waits for the background disk work. Where
 * a test checks a result without Pump, it also proves that the answer came before RequestContent
 * returned. The last two tests use the registry alone, with a full disk and with an endless file.
 */
#include "sdk/net/qfcs/qfcs_content_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devserver/lib/dev_server.h"
#include "engine/net/network_reachability.h"
#include "engine/net/testing/loopback_wait.h"
#include "engine/platform/testing/full_disk.h"
#include "sdk/net/qfcs/cached_content_provider.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::QFCS {
namespace {

namespace fs = std::filesystem;
using Harrowdeck::DevServer::Fault;
using Network::Testing::FakeAppController;
using Network::Testing::RecordingAnalytics;

// The text becomes the bytes of the one resource, so tests can tell bundles apart by reading it
// back, and different texts give different CRCs to check against.
std::string Bundle(const std::string& picture) {
    QFR::QfrPackageWriter writer;
    writer.AddResource("picture", {picture.begin(), picture.end()});
    const auto bytes = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
    return {bytes.begin(), bytes.end()};
}

std::string Picture(const std::shared_ptr<AssetBundle>& bundle) {
    const auto bytes = bundle->GetAsset("picture");
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

class QFCSContentProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the internet check independent of the network of the machine that runs the tests;
        // TearDown takes the override away again.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(_server.Start());
        // The process id and test name keep parallel runs out of each other's folders, and the
        // removal below clears what an earlier run with the same name left.
        _root = (fs::temp_directory_path() / ("hd_qfcs_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        fs::remove_all(_root);
        _queue.Initialize(&_app, nullptr, &_sender);
        _bundle = Bundle("award art");
        // Taken over the whole package as served, not over the picture inside it, because the
        // provider checks the downloaded bytes.
        _crc = Crc::CrcCalculator::GetCrc(std::vector<std::uint8_t>(_bundle.begin(), _bundle.end()));
        _server.SetFile("/a/awards/gold.bundle", _bundle);
        // The same bytes under the second base, so a fallback still passes the CRC check and gives
        // the same picture.
        _server.SetFile("/b/awards/gold.bundle", _bundle);
        MakeProvider();
    }
    void TearDown() override {
        // Goes before its folder: the destructor aborts requests and waits for background jobs,
        // which could otherwise write while the folder is being removed.
        _provider.reset();
        fs::remove_all(_root);
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }
    void MakeProvider() {
        // The old provider must finish its disk work before the new one reads the registry. The
        // assignment alone would build the new one first and destroy the old one after.
        _provider.reset();
        _provider = std::make_unique<QFCSContentProvider>(&_app, _queue, _root, "awards", &_sender);
    }
    // /a/ is tried first and /b/ is the fallback; the tests break or count them on that basis.
    std::vector<std::string> Bases() const { return {_server.BaseUrl() + "/a/", _server.BaseUrl() + "/b/"}; }
    // The condition is checked before the clock, so a condition that already holds succeeds
    // without a wait. Success also waits for queued writes and deletions, which lets the caller
    // look at the disk at once; a timeout returns false without that wait.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + ::Engine::Testing::LoopbackGuard;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            _client.Wait(3);
            _queue.Helper().Tick(0.02f);
        }
        _provider->CacheController->WaitForBackground();
        return true;
    }
    std::string CacheFile(const std::string& relative) const {
        return _root + "/com.quillfern.qfcs/awards/" + relative;
    }

    // The order matters, since members are destroyed from the last to the first: the provider goes
    // before the queue it refers to, and the queue before its client.
    Harrowdeck::DevServer::Server _server;
    FakeAppController _app;
    RecordingAnalytics _sender;
    Engine::HttpClient _client;
    Network::QNetwork _queue{_client, 7};
    std::string _root;
    std::string _bundle;
    std::uint32_t _crc = 0;
    std::unique_ptr<QFCSContentProvider> _provider;
};

TEST_F(QFCSContentProviderTest, JoinedCallersShareOneDownloadAndTheCacheServesLaterOnes) {
    std::vector<std::string> answers;
    int cached = 0;
    std::vector<std::uint64_t> ids;
    auto onRegister = [&](std::uint64_t id) { ids.push_back(id); };
    _provider->RequestContent(
        "awards/gold.bundle", onRegister, [&](auto bundle) { answers.push_back("first:" + Picture(bundle)); }, [] {},
        _crc, Bases(), [&] { ++cached; });
    // Joins the first request, which is still in process because nothing has been pumped. CRC 999
    // and the ftp base would both make a fetch fail, so a good answer shows that they are ignored.
    _provider->RequestContent(
        "awards/gold.bundle", onRegister, [&](auto bundle) { answers.push_back("second:" + Picture(bundle)); }, [] {},
        999, std::vector<std::string>{"ftp://ignored/"}, [&] { ++cached; });
    // Checked before pumping: onRegister runs inside RequestContent, and ids count up from 1.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2}));
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:award art", "second:award art"}));
    // One download, yet each caller's onCached runs.
    EXPECT_EQ(cached, 2);
    EXPECT_EQ(_server.CountRequests("/a/awards/gold.bundle"), 1);
    const auto request = _server.Requests().at(0);
    EXPECT_EQ(request.Header("user-agent"), "qaid-1/1.2.3");
    EXPECT_EQ(request.Header("x-quill-qaid"), "qaid-1");
    // Answered requests must leave the map, or a later request for the path would join a finished
    // model.
    EXPECT_EQ(_provider->RequestsInProcess(), 0u);

    // A new provider reads the registry and answers from the cache at once,
    // without the network.
    MakeProvider();
    // From here the server would only answer with errors, so a picture can come from nowhere but
    // the cache.
    _server.SetFault("/*", Fault::WithStatus(500));
    std::string fromCache;
    bool cachedAgain = false;
    _provider->RequestContent(
        "awards/gold.bundle", {}, [&](auto bundle) { fromCache = Picture(bundle); }, [] {}, _crc, Bases(),
        [&] { cachedAgain = true; });
    // No Pump in between: a cached bundle is delivered inside the call.
    EXPECT_EQ(fromCache, "award art");
    // onCached tells of content newly stored, so a cache hit leaves it alone.
    EXPECT_FALSE(cachedAgain);
}

TEST_F(QFCSContentProviderTest, ACachedCopyServesOnlyTheBytesTheRequestsCrcNames) {
    // Turns a request into a plain call that returns the picture. A failure also fills the answer,
    // with "failed", so it ends the wait at once instead of running into the deadline.
    auto request = [&](std::uint32_t crc) {
        std::string answer;
        _provider->RequestContent(
            "awards/gold.bundle", {}, [&](auto bundle) { answer = Picture(bundle); }, [&] { answer = "failed"; }, crc,
            Bases());
        EXPECT_TRUE(Pump([&] { return !answer.empty(); }));
        return answer;
    };
    ASSERT_EQ(request(_crc), "award art");
    ASSERT_TRUE(_provider->CacheController->ContentCached("awards/gold.bundle"));

    // The catalog now names a new picture under the same path.
    const std::string updated = Bundle("new art");
    const auto updatedCrc = Crc::CrcCalculator::GetCrc(std::vector<std::uint8_t>(updated.begin(), updated.end()));
    // Only /a/ gets the new picture. /b/ keeps the old one, which the new CRC would refuse, so
    // "new art" can come only from /a/.
    _server.SetFile("/a/awards/gold.bundle", updated);
    struct Case {
        const char* name;
        std::uint32_t crc;
        const char* answer;
        int downloads;
    };
    // The order counts: the first case puts the new picture in the cache, and the other two are
    // served from it. The last one has CRC 0, so the copy is taken without a check.
    for (const Case& c : {Case{"a new crc fetches the new picture", updatedCrc, "new art", 1},
                          Case{"the same crc again is served from the cache", updatedCrc, "new art", 0},
                          Case{"no crc takes any cached copy", 0, "new art", 0}}) {
        SCOPED_TRACE(c.name);
        _server.ClearRequests();
        EXPECT_EQ(request(c.crc), c.answer);
        EXPECT_EQ(_server.CountRequests("/a/awards/gold.bundle"), c.downloads);
    }

    // A copy damaged on disk is fetched again rather than served.
    std::ofstream(CacheFile("awards/gold.bundle"), std::ios::binary | std::ios::trunc) << Bundle("damaged art");
    _server.ClearRequests();
    EXPECT_EQ(request(updatedCrc), "new art");
    EXPECT_EQ(_server.CountRequests("/a/awards/gold.bundle"), 1);
}

TEST_F(QFCSContentProviderTest, BadBytesOrFailuresMoveOnToTheNextBase) {
    struct Case {
        const char* name;
        std::function<void()> breakFirstBase;
        bool cache;
    };
    // The cache flag picks the path taken: true downloads to a file and ends in HandleFileSucceed,
    // false keeps the body in memory and ends in HandleMemorySucceed.
    const Case cases[] = {
        {"crc mismatch, to file", [&] { _server.SetFile("/a/awards/gold.bundle", "damaged"); }, true},
        {"crc mismatch, in memory", [&] { _server.SetFile("/a/awards/gold.bundle", "damaged"); }, false},
        {"missing file", [&] { _server.RemoveFile("/a/awards/gold.bundle"); }, true},
        {"truncated body", [&] { _server.SetFault("/a/awards/gold.bundle", Fault::Truncate(5)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a whole first base, so that only this case's own damage is at
        // work.
        _server.ClearFaults();
        _server.ClearRequests();
        _sender.events.clear();
        _server.SetFile("/a/awards/gold.bundle", _bundle);
        c.breakFirstBase();
        std::string answer;
        _provider->RequestContent(
            "awards/gold.bundle", {}, [&](auto bundle) { answer = Picture(bundle); }, [&] { answer = "failed"; }, _crc,
            Bases(), {}, 0, c.cache, true, 0, std::vector<int>{});
        ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
        EXPECT_EQ(answer, "award art");
        // The second base is asked exactly once, and its good copy is the answer.
        EXPECT_EQ(_server.CountRequests("/b/awards/gold.bundle"), 1);
        // The case name decides what is checked: those starting with "crc" must send the event,
        // naming the first base and the expected CRC. Renaming a case can silently drop these
        // checks.
        if (std::string(c.name).rfind("crc", 0) == 0) {
            ASSERT_FALSE(_sender.events.empty());
            EXPECT_EQ(_sender.events[0].name, "qfcs_crcfail");
            EXPECT_EQ(_sender.events[0].Get("cdn"), Bases()[0]);
            EXPECT_EQ(_sender.events[0].Get("exp_crc"), std::to_string(_crc));
        }
        // Removes the good copy that /b/ left in the cache. Otherwise the next case would be
        // answered from it and never reach the broken base.
        _provider->InvalidateContent("awards/gold.bundle");
        _provider->CacheController->WaitForBackground();
    }
}

TEST_F(QFCSContentProviderTest, EveryCallerFailsOnceAfterTheLastBase) {
    _server.SetFault("/a/*", Fault::WithStatus(503));
    _server.SetFault("/b/*", Fault::WithStatus(404));
    int failed = 0;
    // The second round joins the first one's model, so two failures from one walk through the
    // bases show that each caller is told.
    for (int i = 0; i < 2; ++i) {
        _provider->RequestContent(
            "awards/gold.bundle", {}, [](auto) {}, [&] { ++failed; }, _crc, Bases(), {}, 0, true, true, 0,
            std::vector<int>{});
    }
    ASSERT_TRUE(Pump([&] { return failed == 2; }));
    // A walk that failed on both bases leaves no file under the real name.
    EXPECT_FALSE(fs::exists(CacheFile("awards/gold.bundle")));

    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> bases;
        std::string path;
    };
    // The first two have no base to try; the other two have good bases but a path that is refused
    // before any fetch. No CRC and no Pump are used, so the flag must be set inside the call.
    const Case atOnce[] = {
        {"no bases", std::nullopt, "awards/gold.bundle"},
        {"empty bases", std::vector<std::string>{}, "awards/gold.bundle"},
        {"path leaving the cache", Bases(), "../outside.bundle"},
        {"absolute path", Bases(), "/etc/passwd"},
    };
    for (const Case& c : atOnce) {
        SCOPED_TRACE(c.name);
        bool f = false;
        _provider->RequestContent(
            c.path, {}, [](auto) {}, [&] { f = true; }, 0, c.bases);
        EXPECT_TRUE(f) << "failed before RequestContent returned";
    }
    EXPECT_FALSE(fs::exists(_root + "/com.quillfern.qfcs/outside.bundle"));
}

// A base that fails before the queue's Get returns (here a refused id
// header) moves the fetch on at once; the id kept must be the next base's,
// so that forcing the last attempt reaches the request that really runs.
TEST_F(QFCSContentProviderTest, ForcingTheLastAttemptReachesTheBaseMovedToBeforeGetReturned) {
    class FlakyApp final : public Network::IQNetworkAppController {
    public:
        mutable int calls = 0;
        // The provider asks for this id once for each base it tries. Call 1 belongs to /a/ and
        // holds a line break, which a header cannot carry; call 2 belongs to /b/ and is fine.
        std::optional<std::string> Qaid() const override { return ++calls == 1 ? "bad\nid" : "qaid-1"; }
        std::optional<std::string> Quid() const override { return "quid-1"; }
        std::string AppVersion() const override { return "1.2.3"; }
    } app;
    // /b/ takes the request but fails it, which leaves a retry for the test to force.
    _server.SetFault("/b/*", Fault::WithStatus(503));
    QFCSContentProvider provider(&app, _queue, _root, "awards", &_sender);
    bool failed = false;
    provider.RequestContent(
        "awards/gold.bundle", {}, [](auto) {}, [&] { failed = true; }, _crc, Bases(), {}, 0, false, true, 0,
        std::vector<int>{600});
    // Waits until the first attempt at /b/ has failed and its retry is held back by the delay of
    // 600, so that there is something to force.
    ASSERT_TRUE(Pump([&] { return _queue.RequestsDelayedNow() == 1; }));
    provider.ForceUseLastAttemptRequestContent("awards/gold.bundle");
    ASSERT_TRUE(Pump([&] { return failed; })) << "the forced attempt did not run";
    // The first attempt and the forced one, both at /b/. The fetch from /a/ was refused before it
    // reached the server.
    ASSERT_EQ(_server.Requests().size(), 2u);
    for (const auto& request : _server.Requests()) EXPECT_EQ(request.Path, "/b/awards/gold.bundle");
}

// A queue that takes no requests (id 0) never answers: every base fails and
// the caller hears it at once instead of waiting for ever.
TEST_F(QFCSContentProviderTest, AQueueThatTakesNoRequestsFailsTheCallerAtOnce) {
    Network::QNetwork idle(_client, 7);  // never initialised
    QFCSContentProvider provider(&_app, idle, _root, "awards", &_sender);
    bool failed = false;
    // Get returns 0 for both bases, so the walk runs to its end inside this call, and no Pump is
    // needed.
    provider.RequestContent(
        "awards/gold.bundle", {}, [](auto) {}, [&] { failed = true; }, _crc, Bases(), {}, 0, false);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(QFCSContentProviderTest, SilentRequestsOnlyCacheAndInvalidationTidiesFolders) {
    _server.SetFile("/a/x/y/z.bundle", _bundle);
    bool cached = false;
    // No onSuccess makes the request silent, so onCached is the only sign that it ended.
    _provider->RequestContent("x/y/z.bundle", {}, {}, {}, _crc, Bases(), [&] { cached = true; });
    ASSERT_TRUE(Pump([&] { return cached; }));
    EXPECT_TRUE(_provider->CacheController->ContentCached("x/y/z.bundle"));
    _provider->InvalidateContent("x/y/z.bundle");
    _provider->CacheController->WaitForBackground();
    // The path has two slashes, so the deletion may climb two folders: y goes first, and x is then
    // empty and goes too.
    EXPECT_FALSE(fs::exists(CacheFile("x")));
    // The climb ends below the cache folder, which stays even though other content is gone.
    EXPECT_TRUE(fs::exists(_root + "/com.quillfern.qfcs/awards"));
    EXPECT_FALSE(_provider->CacheController->ContentCached("x/y/z.bundle"));
}

TEST_F(QFCSContentProviderTest, UnreadableRegistryOrBundleStartsOver) {
    // The registry is read only in the constructor, so the provider is closed before the files are
    // planted and built again afterwards.
    _provider.reset();
    fs::create_directories(CacheFile(""));
    std::ofstream(CacheFile("qfcs_content.data"), std::ios::binary) << std::string("\x02garbage", 8);
    std::ofstream(CacheFile("broken.bundle"), std::ios::binary) << "not a package";
    MakeProvider();
    // The file is on disk, but the unreadable registry gave no names, and a file that is not
    // registered does not count as cached.
    EXPECT_FALSE(_provider->CacheController->ContentCached("broken.bundle"));

    // A registered file that no longer loads is dropped and fetched again
    // (asked without a CRC, which would refuse it before loading).
    _provider->CacheController->MarkContentCached("broken.bundle");
    _server.SetFile("/a/broken.bundle", _bundle);
    std::string answer;
    // The cached file fails to load, is reported and queued for deletion. The request then goes to
    // the server, which waits for that deletion first, so the new file is not the one removed.
    _provider->RequestContent(
        "broken.bundle", {}, [&](auto bundle) { answer = Picture(bundle); }, [] {}, 0, Bases());
    ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "award art");
    bool reported = false;
    // Searched as a whole, because the unreadable start may have put other events before this one.
    for (const auto& e : _sender.events) {
        reported = reported ||
                   (e.Get("reason") == "read_exception" && e.Get("message") == "error on load asset bundle from file");
    }
    EXPECT_TRUE(reported);
}

// A registry write that does not fit on the disk keeps the registry written before it, and leaves
// nothing else in the cache folder; the next start reads the earlier contents.
TEST(QFCSCachedContent, AFailedRegistryWriteKeepsTheEarlierRegistry) {
    const fs::path folder = fs::temp_directory_path() / ("hd_qfcs_registry_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::vector<std::string> reports;
    const auto report = [&](const std::string& reason, const std::string&, const std::string&) {
        reports.push_back(reason);
    };
    {
        CachedContentProvider registry(folder.string(), report);
        registry.AddContent("awards/gold.bundle");
        // Set up after the first AddContent, so that registry is written in full. The name with
        // 200 letters then makes the next one too large for the limit of 64.
        const Engine::Testing::FullDisk full(64);
        registry.AddContent("awards/" + std::string(200, 's') + ".bundle");
        // Memory and disk now differ: the new name is known until the restart, but was not saved.
        EXPECT_EQ(registry.Contents().size(), 2u) << "the set stays in memory";
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename().string());
    // The exact list also shows that the staged file of the failed write was cleaned up.
    EXPECT_EQ(files, std::vector<std::string>{CachedContentProvider::RegistryFileName});
    CachedContentProvider restarted(folder.string(), report);
    EXPECT_EQ(restarted.Contents(), std::vector<std::string>{"awards/gold.bundle"});
    // A write that does not fit returns false and does not throw, so no report is made.
    EXPECT_TRUE(reports.empty());
    fs::remove_all(folder);
}

// A device in the registry's place (damage from outside) is read within a bound: the registry
// is reported unreadable and starts empty, instead of being read until the memory runs out.
TEST(QFCSCachedContent, AnEndlessRegistryIsReportedAndStartsEmpty) {
    const fs::path folder = fs::temp_directory_path() / ("hd_qfcs_endless_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The existence check follows the link and finds the device, so the constructor goes on to
    // read it. The read limit then makes ReadAllBytes fail, as the data never ends.
    fs::create_symlink("/dev/zero", folder / CachedContentProvider::RegistryFileName);
    std::vector<std::string> reports;
    const CachedContentProvider registry(folder.string(), [&](const std::string& reason, const std::string&,
                                                              const std::string&) { reports.push_back(reason); });
    EXPECT_TRUE(registry.Contents().empty());
    // Exactly one report, and from the failed read: "no_data" would mean that an empty file had
    // been read with success.
    EXPECT_EQ(reports, std::vector<std::string>{"read_exception"});
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Quillfern::QFCS
