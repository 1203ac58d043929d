/*
 * Runs a real CacheController on a temporary folder and checks its answers, the files left on disk
 * and the analytics events it sends. The fixture supplies a fixed clock, a recording event sender
 * and helpers that plant files directly, so a test can set up what an earlier run left behind and
 * then construct the cache again. Work passes from the test's thread to the cache's serial queue
 * and returns through the request helper, which is why most tests call Settle before they look at
 * results. Two tests hold the first background job at the clock to fix the order in which later
 * jobs run.
 */
#include "sdk/net/vexa/cache_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/net/vexa/vexa_facade.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::VEXA {
namespace {

namespace fs = std::filesystem;
using Network::Testing::FakeConfig;
using Network::Testing::RecordingAnalytics;

constexpr std::int64_t Now = 1718459130;  // 06/15/2024 13:45:30 UTC

Bytes B(const std::string& text) {
    return {text.begin(), text.end()};
}

// Each test gets its own folder and a cache already started on it. Resetting _cache, planting
// files and calling Cache() again stands for the next start of the program.
class CacheControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. The path ends in "/" because
        // tests build file paths by plain concatenation, such as _folder + "fonts/ar".
        _folder = (fs::temp_directory_path() / ("hd_vexa_cache_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string() +
                  "/vexa_cache/";
        fs::remove_all(_folder);
        _config.values[Analytics::ResourceStateAnalyticsEnabledKey] = 1;
        _analytics.Init(&_config);
        Cache();  // a fresh cache: folder and migration tag made
    }
    void TearDown() override {
        // The cache goes first: its destructor waits for background jobs, which could otherwise
        // still touch the folder during its deletion. With the trailing slash, the first
        // parent_path() strips only the slash and the second gives the per-test folder, so files
        // planted beside vexa_cache are removed too.
        _cache.reset();
        fs::remove_all(fs::path(_folder).parent_path().parent_path());
    }
    CacheController& Cache() {
        if (!_cache) {
            // Time stands still at Now, so ages in the tests are exact: a record stamped Now -
            // 7200 is two hours old however slowly the test runs.
            _cache = std::make_unique<CacheController>(_folder, _analytics, _helper, [] { return Now; });
        }
        return *_cache;
    }
    // Lets workers finish and runs what they queued for the main thread.
    void Settle() {
        // The order matters: jobs queue their callbacks on the helper while they run, so the tick
        // must come after they have ended. One tick of 16 ms stays far below the 5 second timeouts
        // used with it.
        Cache().WaitForWorkers();
        _helper.Tick(0.016f);
    }
    // Bypasses the controller, so no validation, temporary name or meta record is involved. An
    // existing file is replaced, and the temporary stream closes at the end of the statement, so
    // the bytes are on disk on return.
    void Write(const std::string& relative, const Bytes& bytes) {
        fs::create_directories(fs::path(_folder + relative).parent_path());
        std::ofstream(_folder + relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> Events(const std::string& key) const {
        std::vector<std::string> values;
        for (const auto& e : _sender.events) {
            values.push_back(e.name + ":" + e.Get(key));
        }
        return values;
    }

    // Declaration order matters here: members are destroyed in reverse, so _cache goes before the
    // _analytics and _helper it refers to, and _analytics before the sender, config and helper it
    // was given.
    std::string _folder;
    Engine::HttpClient _client;
    RequestHelper _helper{_client};
    RecordingAnalytics _sender;
    FakeConfig _config;
    Analytics _analytics{_helper, &_sender, "1.2.3"};
    std::unique_ptr<CacheController> _cache;
};

TEST_F(CacheControllerTest, WrittenResourcesReadBackWithTheirMeta) {
    std::optional<bool> cached;
    Cache().CacheResource("fonts/ar", B("hello"),
                          {"v2", 3600, FormatInvariantUtc(Now), Crc::CrcCalculator::GetCrc(B("hello"))},
                          [&](bool ok) { cached = ok; });
    Settle();
    // The optional tells a callback that never ran (empty) from one that answered false; both fail
    // here.
    EXPECT_EQ(cached, true);
    EXPECT_TRUE(fs::is_regular_file(_folder + "fonts/ar"));
    EXPECT_FALSE(fs::exists(_folder + "fonts/ar.tmp"));
    const auto meta = Cache().GetCachedResourceMeta("fonts/ar");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ETag, "v2");
    // This is the standard CRC-32 of "hello", written out so that a wrong GetCrc can't agree with
    // itself.
    EXPECT_EQ(meta->Crc, 0x3610A686u);
    EXPECT_EQ(Cache().ProvideResourcePath("fonts/ar"), _folder + "fonts/ar");

    std::map<std::string, Bytes> read;
    bool complete = false;
    Cache().ProvideResourcesAsDictionary({"fonts/ar", "absent"}, 5, [&](std::map<std::string, Bytes> r) {
        read = std::move(r);
        complete = true;
    });
    // A read may need more than one trip between the worker and the main thread. The bound makes a
    // lost callback fail the assertion below instead of looping forever.
    for (int i = 0; i < 3 && !complete; ++i) {
        Settle();
    }
    ASSERT_TRUE(complete);
    // An id with no file is left out of the map without failing the whole request. The size is
    // checked before operator[] below, which would insert a missing key.
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(read["fonts/ar"], B("hello"));

    std::optional<bool> again;
    // The file exists this time, so the same call is reported as "updated" where the first was
    // "downloaded".
    Cache().CacheResource("fonts/ar", B("hello"), {"v3", 0, FormatInvariantUtc(Now), 0}, [&](bool ok) { again = ok; });
    Settle();
    EXPECT_EQ(Events("state"),
              (std::vector<std::string>{"vexa_resource_state:downloaded", "vexa_resource_state:updated"}));
}

// An invalidation right after a download, with the download's write still
// queued behind other cache work: the write must not bring the file back.
TEST_F(CacheControllerTest, AnInvalidatedResourceStaysGoneWhenItsQueuedWriteRunsLater) {
    _cache.reset();
    // The next cache's first job (the expiry sweep) reads the clock on the
    // worker and waits there until released, so the writes queue behind it.
    const auto mainThread = std::this_thread::get_id();
    std::promise<void> release;
    // A std::function needs a copyable callable, and a plain std::future can't be copied; a
    // shared_future can.
    std::shared_future<void> released = release.get_future().share();
    _cache = std::make_unique<CacheController>(_folder, _analytics, _helper, [mainThread, released] {
        // The main thread must pass straight through, since it is the one that releases the gate
        // later and would otherwise wait for itself. Once released, further waits return at once.
        if (std::this_thread::get_id() != mainThread) released.wait();
        return Now;
    });
    std::optional<bool> first, second;
    Cache().CacheResource("packs/quest", B("old"), {"v1", 3600, FormatInvariantUtc(Now), 0},
                          [&](bool ok) { first = ok; });
    // The write of packs/quest is still queued here, not running, so the call has nothing to wait
    // for and can't block on the held worker.
    Cache().ClearCachedResource("packs/quest");
    Cache().CacheResource("packs/later", B("kept"), {"v1", 3600, FormatInvariantUtc(Now), 0},
                          [&](bool ok) { second = ok; });
    // Must come before Settle, which would otherwise wait forever for the held sweep.
    release.set_value();
    Settle();
    EXPECT_EQ(first, false);
    EXPECT_FALSE(Cache().IsResourceCached("packs/quest"));
    EXPECT_FALSE(fs::exists(_folder + "packs/quest.qfm"));
    EXPECT_EQ(second, true) << "other resources are written as before";

    // Cached again after the invalidation: written; invalidated once written: deleted.
    std::optional<bool> again;
    // The earlier invalidation cancels just the write queued before it; a new write of the same id
    // goes through.
    Cache().CacheResource("packs/quest", B("new"), {"v2", 3600, FormatInvariantUtc(Now), 0},
                          [&](bool ok) { again = ok; });
    Settle();
    EXPECT_EQ(again, true);
    EXPECT_TRUE(Cache().IsResourceCached("packs/quest"));
    Cache().ClearCachedResource("packs/quest");
    // Checked without Settle: the files are gone by the time ClearCachedResource returns.
    EXPECT_FALSE(Cache().IsResourceCached("packs/quest"));
    EXPECT_FALSE(fs::exists(_folder + "packs/quest.qfm"));
}

// A read that the watchdog already failed still refreshes the last access
// time, so the resource outlives its expiry measured from the old access.
TEST_F(CacheControllerTest, ReadingRefreshesTheLastAccessEvenWhenTheAnswerCameTooLate) {
    // Both entries were last used 7200 s ago and expire after 3600 s, so both are overdue. The
    // sweep looks at top-level files, so it removes "old" and leaves "fonts/ar" for the read.
    Write("fonts/ar", B("glyphs"));
    Write("fonts/ar.qfm",
          VEXAFacade::TrySerialize(CachedResourceMetaV2{"e", 3600, FormatInvariantUtc(Now - 7200), 0}).Value());
    Write("old", B("o"));
    Write("old.qfm",
          VEXAFacade::TrySerialize(CachedResourceMetaV2{"e", 3600, FormatInvariantUtc(Now - 7200), 0}).Value());
    _cache.reset();
    // The sweep waits on the worker until released, so the read queues behind it.
    const auto mainThread = std::this_thread::get_id();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    _cache = std::make_unique<CacheController>(_folder, _analytics, _helper, [mainThread, released] {
        if (std::this_thread::get_id() != mainThread) released.wait();
        return Now;
    });
    int successes = 0;
    int failures = 0;
    Cache().ProvideResourceAsBytesArray(
        "fonts/ar", 1, [&](Bytes) { ++successes; }, [&] { ++failures; });
    _helper.Tick(1.5f);  // the watchdog's time is up
    _helper.Tick(0.016f);
    // The worker is still held at this point, so the failure can only come from the 1 second
    // timeout, which the 1.5 second tick exceeded.
    EXPECT_EQ(failures, 1);
    release.set_value();
    Settle();
    EXPECT_EQ(successes, 0) << "the late bytes are dropped";
    EXPECT_EQ(failures, 1);
    const auto meta = Cache().GetCachedResourceMeta("fonts/ar");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->LastAccessTimeUtc, FormatInvariantUtc(Now));
    EXPECT_EQ(meta->ETag, "e") << "only the access time changes";
    EXPECT_FALSE(fs::exists(_folder + "old")) << "the sweep ran before the read";

    // With the resource deleted, refreshing its access time must not leave a meta record without a
    // file.
    Cache().ClearCachedResource("fonts/ar");
    Cache().UpdateLastAccessTime("fonts/ar", _folder + "fonts/ar");
    EXPECT_FALSE(fs::exists(_folder + "fonts/ar.qfm")) << "no meta is made for a resource that is gone";
}

TEST_F(CacheControllerTest, DamagedOrIncompleteEntriesFailTheRead) {
    struct Case {
        const char* name;
        bool writeMeta;
        std::uint32_t crc;
        bool filesRemain;
    };
    const Case cases[] = {
        {"crc mismatch deletes both files", true, 12345, false},
        {"missing meta fails", false, 0, true},
        {"crc 0 is never compared", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that events[0] belongs to the case being run.
        _sender.events.clear();
        Write("r", B("bytes"));
        if (c.writeMeta) {
            Write("r.qfm",
                  VEXAFacade::TrySerialize(CachedResourceMetaV2{"e", 0, "06/15/2024 13:45:30", c.crc}).Value());
        } else {
            fs::remove(_folder + "r.qfm");
        }
        std::optional<bool> ok;
        Cache().ProvideResourceAsBytesArray(
            "r", 5, [&](Bytes) { ok = true; }, [&] { ok = false; });
        Settle();
        // Success needs a meta whose crc is 0: the three cases expect false, false and true. A
        // callback that never ran leaves the optional empty and fails in each.
        EXPECT_EQ(ok, c.writeMeta && c.crc == 0);
        EXPECT_EQ(fs::exists(_folder + "r"), c.filesRemain);
        if (!c.writeMeta) {
            ASSERT_FALSE(_sender.events.empty());
            EXPECT_EQ(_sender.events[0].Get("reason"), "write_exception");
        }
    }
    Write("orphan.qfm", VEXAFacade::TrySerialize(CachedResourceMetaV2{}).Value());
    EXPECT_FALSE(Cache().GetCachedResourceMeta("orphan"));
    EXPECT_FALSE(fs::exists(_folder + "orphan.qfm")) << "a meta without its resource is deleted";

    _sender.events.clear();
    Write("garbled.qfm", B("not a record"));
    // One byte over the size limit, so the read itself is refused, while "garbled" is read and
    // then fails to decode.
    Write("huge.qfm", Bytes(CachePaths::MaxRecordBytes + 1, 1));
    // The resources must exist, or both metas would be deleted as orphans and the two failures
    // could not be told apart.
    Write("garbled", B("g"));
    Write("huge", B("h"));
    EXPECT_FALSE(Cache().GetCachedResourceMeta("garbled"));
    EXPECT_TRUE(fs::exists(_folder + "garbled.qfm")) << "a meta that reads but does not decode stays";
    EXPECT_FALSE(Cache().GetCachedResourceMeta("huge"));
    EXPECT_FALSE(fs::exists(_folder + "huge.qfm")) << "a meta that cannot be read is deleted";
    Settle();
    ASSERT_EQ(_sender.events.size(), 1u);
    EXPECT_EQ(_sender.events[0].Get("reason"), "parse_error");
    EXPECT_EQ(_sender.events[0].Get("object"), "huge");
}

TEST_F(CacheControllerTest, IdsThatLeaveTheFolderOrClashAreRefused) {
    // A null message means that the wording isn't checked, just the reason and the object.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Validate resource id failed - resourceId is null or empty"},
        {"a.qfm", "Resource can't have format .qfm"},
        {"coord", "Resource id cant be equal to coords filename: coord"},
        {"../escape", nullptr},
        {"/etc/passwd", nullptr},
        {"a/../../b", nullptr},
        {"a//b", nullptr},
        {"a\\b", nullptr},
        {"dir/", nullptr},
    };
    for (const auto& [id, message] : cases) {
        SCOPED_TRACE(id);
        _sender.events.clear();
        EXPECT_FALSE(Cache().IsResourceCached(id));
        std::optional<bool> cached;
        Cache().CacheResource(id, B("x"), {}, [&](bool ok) { cached = ok; });
        // Read before Settle: a refused id is answered inside the call, without a trip through the
        // worker.
        EXPECT_EQ(cached, false);
        Settle();
        ASSERT_FALSE(_sender.events.empty());
        EXPECT_EQ(_sender.events[0].Get("reason"), "invalid_value");
        EXPECT_EQ(_sender.events[0].Get("object"), id);
        if (message != nullptr) {
            EXPECT_EQ(_sender.events[0].Get("message"), message);
        }
    }
    // "../escape" would resolve to this place, next to the cache folder.
    EXPECT_FALSE(fs::exists(fs::path(_folder).parent_path().parent_path() / "escape"));
}

// A sub-folder of the cache that links elsewhere must not carry a write
// (nor the folders made for it) out of the cache folder.
TEST_F(CacheControllerTest, WritesThroughALinkedSubFolderAreRefused) {
    const fs::path outside = fs::path(_folder).parent_path().parent_path() / "outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, _folder + "link");
    // In the first id the link is the parent folder itself; in the second a folder would have to
    // be made behind it, which the emptiness check below would reveal.
    for (const char* id : {"link/x", "link/deeper/x"}) {
        SCOPED_TRACE(id);
        _sender.events.clear();
        std::optional<bool> cached;
        Cache().CacheResource(id, B("x"), {}, [&](bool ok) { cached = ok; });
        Settle();
        EXPECT_EQ(cached, false);
        ASSERT_FALSE(_sender.events.empty());
        EXPECT_EQ(_sender.events[0].Get("reason"), "write_exception");
        EXPECT_EQ(_sender.events[0].Get("object"), id);
    }
    EXPECT_TRUE(fs::is_empty(outside));
    std::string path;
    // The contrast to the refused links: an ordinary missing sub-folder is created by the check
    // itself.
    EXPECT_TRUE(Cache().ValidateFilePathToWriteResource("fonts/new/ar", path));
    EXPECT_EQ(path, _folder + "fonts/new/ar");
    EXPECT_TRUE(fs::is_directory(_folder + "fonts/new"));
}

TEST_F(CacheControllerTest, SweepDeletesExpiredTopLevelResources) {
    const std::int64_t twoHoursAgo = Now - 7200;
    struct Entry {
        const char* id;
        int expiry;
        std::string lastAccess;
        bool kept;
    };
    // With expiry added to the last access, "old" ends at Now - 3600 and goes, while "fresh" ends
    // at Now + 1800 and stays. An expiry of 0 means no expiry, an unreadable date keeps the file,
    // and "fonts/deep" is overdue but below the top level.
    const Entry entries[] = {
        {"old", 3600, FormatInvariantUtc(twoHoursAgo), false},
        {"forever", 0, FormatInvariantUtc(twoHoursAgo), true},
        {"fresh", 9000, FormatInvariantUtc(twoHoursAgo), true},
        {"baddate", 10, "yesterday", true},
        {"fonts/deep", 10, FormatInvariantUtc(twoHoursAgo), true},
    };
    for (const auto& e : entries) {
        Write(e.id, B("x"));
        Write(std::string(e.id) + ".qfm",
              VEXAFacade::TrySerialize(CachedResourceMetaV2{"t", e.expiry, e.lastAccess, 0}).Value());
    }
    _cache.reset();
    Cache();  // the next start sweeps
    Settle();
    for (const auto& e : entries) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(fs::exists(_folder + e.id), e.kept);
        EXPECT_EQ(fs::exists(_folder + e.id + ".qfm"), e.kept);
    }
    EXPECT_EQ(Events("object"), (std::vector<std::string>{"vexa_resource_state:old"}));
}

TEST_F(CacheControllerTest, WritesCutOffByAnEarlierRunLeaveNoTempFiles) {
    Write("fonts/ar", B("kept"));
    Write("fonts/ar.tmp", B("half"));
    Write("coord.tmp", B("half"));
    _cache.reset();
    Cache();
    Settle();
    EXPECT_FALSE(fs::exists(_folder + "fonts/ar.tmp"));
    EXPECT_FALSE(fs::exists(_folder + "coord.tmp"));
    EXPECT_TRUE(fs::is_regular_file(_folder + "fonts/ar"));
}

TEST_F(CacheControllerTest, StagedWritesCutOffByAnEarlierRunLeaveNoTemporariesInAnyFolder) {
    Write("fonts/ar", B("kept"));
    Write("fonts/ar.tmp-4242-1-17", B("half"));
    // Two folders deep and with no finished resource beside it: unlike the expiry sweep, this
    // cleanup has to search sub-folders.
    Write("prompts/en/rate.tmp-4242-2-99", B("half"));
    Write("coord.tmp-4242-3-5", B("half"));
    _cache.reset();
    Cache();
    Settle();
    EXPECT_FALSE(fs::exists(_folder + "fonts/ar.tmp-4242-1-17"));
    EXPECT_FALSE(fs::exists(_folder + "prompts/en/rate.tmp-4242-2-99"));
    EXPECT_FALSE(fs::exists(_folder + "coord.tmp-4242-3-5"));
    EXPECT_TRUE(fs::is_regular_file(_folder + "fonts/ar"));
}

TEST_F(CacheControllerTest, JsonCacheIsMigratedOnce) {
    _cache.reset();
    // Also removes the migration tag that the cache made in SetUp left here; with the tag in place
    // the JSON files would not be converted.
    fs::remove_all(_folder);
    Write("font", B("f"));
    Write("font.qfm", B(R"({"ETag":"e1","ExpirationSeconds":60,"LastAccessTimeUtc":"06/15/2024 13:45:30"})"));
    Write("empty.qfm", B(""));
    Write("fonts/ar", B("a"));
    Write("fonts/ar.qfm", B(R"({"ETag":"e2"})"));
    Write("coord", B(R"({"cdn":["http://127.0.0.1:1/a","http://127.0.0.1:1/b"]})"));
    Cache();
    // No Settle is needed, because the conversion is finished when the constructor returns.
    const auto meta = Cache().GetCachedResourceMeta("font");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ETag, "e1");
    EXPECT_EQ(meta->ExpirationSeconds, 60);
    // The JSON has no checksum, so the record gets 0, the value that reads don't compare.
    EXPECT_EQ(meta->Crc, 0u);
    EXPECT_FALSE(fs::exists(_folder + "empty.qfm"));
    const auto nested = Cache().GetCachedResourceMeta("fonts/ar");
    ASSERT_TRUE(nested) << "metas in sub-folders are migrated too";
    EXPECT_EQ(nested->ETag, "e2");
    Bytes coord;
    ASSERT_TRUE(Cache().GetCoordsContent(coord));
    EXPECT_EQ(VEXAFacade::TryDeserialize<CoordContentResponseModelV2>(coord).Value().Cdns->size(), 2u);
    EXPECT_TRUE(fs::exists(_folder + "migrated_to_binary.qfm"));
    Settle();
    ASSERT_EQ(_sender.events.size(), 1u);
    EXPECT_EQ(_sender.events[0].Get("reason"), "migration_exeption");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(_sender.events[0].Get("message").rfind("Incorrect meta: ", 0), 0u);
    EXPECT_EQ(_sender.events[0].Get("object"), "empty") << "the id of the meta";

    _cache.reset();
    // Planted after the tag exists, so it stays JSON and can't be decoded as a binary record.
    Write("later.qfm", B(R"({"ETag":"x"})"));
    Write("later", B("l"));
    Cache();
    EXPECT_FALSE(Cache().GetCachedResourceMeta("later")) << "the tag stops a second migration";
}

}  // namespace
}  // namespace Quillfern::VEXA
