/*
 * Exercises the resource manager end to end: a local development server answers its requests, a
 * real request queue carries them, and the results are read from the data records, the pack folder
 * and the raised events. The fixture owns all collaborators and records events in vectors. A test
 * sets faults, clock, reachability or packaged content first, calls Start, then pumps frames until
 * a recorded count reaches its target. These records pile up during a test, so multi-round tests
 * clear them, or count on from the earlier total. Tests that start a second manager drop the first
 * one beforehand, because the manager holds plain references to the fixture's data, cache and
 * request objects.
 */
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/lib/dailychallenge_service.h"
#include "engine/core/frame_pump.h"
#include "engine/net/network_reachability.h"
#include "hd_source_dir.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/packs/testing/daily_deal_record.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;
using Harrowdeck::DevServer::DailyChallengeService;
using Harrowdeck::DevServer::DailyChallengeServiceContent;
using Harrowdeck::DevServer::Fault;

// The records key months by the timestamp of their first day, so the same value serves for the
// service's list, the window's start and look-ups in CachedContent.
uint32_t Key(int year, int month) {
    return DateTimeExtensions::ToUnixTimestamp(DateTime(year, month, 1));
}

// The baseline for most tests: March is served by pack 41 and April by pack 42. The pack bytes
// matter too: the damaged-pack test relies on "march" being five bytes long.
DailyChallengeServiceContent Content() {
    DailyChallengeServiceContent content;
    content.Months = {{Key(2024, 3), 41, 9, 100}, {Key(2024, 4), 42, 10, 100}};
    content.Packs = {{41, "packs/41", "march", std::nullopt, 100}, {42, "packs/42", "april", std::nullopt, 100}};
    return content;
}

// Member order matters: the service is built on the server and the queue on the client, so each
// pair must be declared in that order and is destroyed in reverse.
class DailyChallengeResourceManagerTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Native::WrapperContext::Reset();
        // The override is global to the process, so the result does not depend on the machine's
        // real network. TearDown must lift it again or it would leak into other tests.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        _app = Native::QuillAppController::Create();
        _app->Initialize();
        Sdk->WaitIdle();
        ASSERT_TRUE(_server.Start());
        _queue.Initialize(&_queueApp, &_config, nullptr);
        _settings->_requestTimeoutContent = 30;
        _settings->_apiReleaseUrl = _service.Host();
        _service.SetContent(Content());
        _service.SetEtag("tag-1");
        _service.SetServerTime("1710496200");  // 15 March 2024
        _data = std::make_unique<DailyChallengeDataController>(_settings);
        _data->Initialize();
        // The content window starts at this month, so March 2024 is the earliest month asked for.
        // The derived date has to be refreshed by the next call whenever the raw value is
        // assigned.
        _data->Data().FirstMonthDate = Key(2024, 3);
        _data->Data().UpdateFirstMonthDateTime();
        // The cache manager keeps working on this data controller's records, so a test that
        // replaces the controller has to build a new cache manager as well.
        _cache = std::make_unique<DailyChallengeCacheManager>(*_data);
        _api = std::make_unique<DailyChallengeBackendApi>(_settings, _app.get(), nullptr, _queue);
        // Drops the events recorded during set-up, so that the first CountEvents of a test starts
        // from zero.
        Take();
    }
    void TearDown() override {
        // The manager goes first because the objects handed to it must outlive it; the others
        // follow in the reverse order of their creation.
        _manager.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        _api.reset();
        _cache.reset();
        _data.reset();
        _app.reset();
        Native::WrapperContext::Reset();
        DailyChallengeFolderTest::TearDown();
    }

    // Builds a manager from whatever the fixture holds at this moment, so _local, the settings,
    // the clock and the faults must be in place before the call. Subscribing comes before
    // Initialize so that no event of the first round can be missed.
    void Start() {
        _manager = std::make_unique<DailyChallengeResourceManager>(_settings, _local, *_data, *_cache, *_api,
                                                                   _app.get(), _dateChanged, "2.5.0");
        _subscriptions.push_back(_manager->OnContentUpdated.Subscribe([this] { ++_updates; }));
        _subscriptions.push_back(_manager->OnQfrDownloaded.Subscribe(
            [this](const DailyChallengeBackendFileModel& file, bool ok) { _packs.emplace_back(file.FileId, ok); }));
        _subscriptions.push_back(_manager->OnDownloadError.Subscribe(
            [this](const auto& popup, const auto& error) { _errors.emplace_back(popup->Reason, error); }));
        _subscriptions.push_back(_manager->OnDownloadAttemptError.Subscribe(
            [this](const auto& popup, const auto&) { _attemptReasons.push_back(popup->Reason); }));
        _manager->Initialize();
    }
    // One turn runs the frame's routines, which may send requests, then waits for the transfers
    // the server is not holding back, and last ticks the queue. The delta is the time the queue is
    // told has passed, so a value like 400 lets its timed waits run out within a few frames
    // instead of thousands.
    bool Pump(const std::function<bool()>& done, float delta = 0.02F) {
        return Network::Testing::PumpFramesUntil(
            [&] {
                _frames.Step();
                Network::Testing::WaitForUnheldTransfers(_client, [this] { return _server.HeldRequests(); });
                _queue.Helper().Tick(delta);
            },
            done);
    }
    // Counting empties the event log: a second call reports only what was recorded in between, and
    // events with other names are lost too. Tests that count two names for one round cannot do so
    // with two calls.
    int CountEvents(const std::string& name) {
        int count = 0;
        for (const auto& [event, json] : Take()) count += event == name ? 1 : 0;
        return count;
    }
    // Ships container `content` with the app, each pack in the packaged folder.
    void Package(const DailyChallengeServiceContent& content) {
        // The description file is written in the service's own encoding and then read through the
        // real loader, so the packaged path is tested with the same format as the network path.
        const std::string bytes = DailyChallengeService::EncodeContent(content, {});
        const fs::path description = Folder / "packaged.bin";
        std::ofstream(description, std::ios::binary) << bytes;
        std::string error;
        auto local = DailyChallengeLocalContentSettings::Load(description.string(), DailyChallengeBackendPlatform::ios,
                                                              "release", error);
        ASSERT_TRUE(local) << error;
        _local = std::make_shared<DailyChallengeLocalContentSettings>(std::move(*local));
        const fs::path folder =
            DailyChallengeLocalPath::GetPackagedContentPath(DailyChallengeBackendPlatform::android, "release");
        fs::create_directories(folder);
        // A packaged pack is a file named by its bare id, such as "41", which is also how OnDisk
        // finds the copy in the pack folder.
        for (const auto& pack : content.Packs) {
            std::ofstream(folder / std::to_string(pack.FileId), std::ios::binary) << pack.Bytes;
        }
    }
    // A newer March on pack 43, whose downloads from every base meet `fault`.
    void OfferNewerMarch(const Fault& fault) {
        // March moves to the new id 43 with 200 in place of 100, which makes it the newer entry,
        // while April stays as it was. Pack 41 stays in the service's list.
        auto content = Content();
        content.Months[0] = {Key(2024, 3), 43, 9, 200};
        content.Packs.push_back({43, "packs/43", "march again", std::nullopt, 200});
        _service.SetContent(content);
        // Without a new tag the service would answer 304 and the manager would go on with the
        // stored list, never seeing pack 43.
        _service.SetEtag("tag-2");
        for (int cdn = 1; cdn <= 2; ++cdn) _server.SetFault(_service.PackPath(cdn, "packs/43"), fault);
    }
    // Looks the record up through _data at each call, so it stays right after a test has replaced
    // the data controller.
    const DailyChallengeCacheManagerDataModel& Record() { return _data->CacheManagerData(); }
    // Tells only that a file of that name exists; whether its bytes are good or the record lists
    // it has to be checked separately.
    bool OnDisk(uint32_t fileId) { return fs::exists(PacksFolder() / std::to_string(fileId)); }

    Engine::FramePump _frames;
    Harrowdeck::DevServer::Server _server;
    DailyChallengeService _service{_server};
    Network::Testing::FakeAppController _queueApp;
    Network::Testing::FakeConfig _config;
    ::Engine::HttpClient _client;
    Network::QNetwork _queue{_client, 7};
    std::shared_ptr<Native::QuillAppController> _app;
    std::shared_ptr<DailyChallengeSettings> _settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<const DailyChallengeLocalContentSettings> _local;
    std::unique_ptr<DailyChallengeDataController> _data;
    std::unique_ptr<DailyChallengeCacheManager> _cache;
    std::unique_ptr<DailyChallengeBackendApi> _api;
    // Handed to the manager by reference; raising it is how the tests trigger another round
    // without building a new manager.
    Core::Event<> _dateChanged;
    std::unique_ptr<DailyChallengeResourceManager> _manager;
    std::vector<Core::Subscription> _subscriptions;
    int _updates = 0;
    // Pack id and success flag in order of arrival. A failed pack adds an entry as well, so the
    // size counts finished packs, not saved ones.
    std::vector<std::pair<uint32_t, bool>> _packs;
    // Sharing ownership of the error keeps it alive after the event, so tests can cast it later
    // and compare it with the manager's last error.
    std::vector<std::pair<PopupReason, std::shared_ptr<Core::IFallbackData>>> _errors;
    std::vector<PopupReason> _attemptReasons;
};

TEST_F(DailyChallengeResourceManagerTest, TheFirstRoundStoresTheAnswerAndFetchesEveryPackFromTheFirstBase) {
    // A pack left from an earlier run that nothing refers to any more.
    fs::create_directories(PacksFolder());
    std::ofstream(PacksFolder() / "99", std::ios::binary) << "old";
    // The leftover must be both on disk and in the record, since the clean-up is checked on both
    // sides below.
    _cache->AddFileToCached({99, "packs/99", 0, 50});
    ASSERT_TRUE(OnDisk(99));

    Start();
    // Two finished packs mark the end of the round: the list has to be stored and the cache record
    // updated before any pack can be asked for.
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    EXPECT_EQ(_updates, 1);
    const auto& stored = _data->BackendData();
    ASSERT_TRUE(stored.Response);
    EXPECT_EQ(stored.ResponseEtag, "tag-1");
    // The service sends the time as text; the stored value is the number parsed from it.
    EXPECT_EQ(stored.ServerTime, 1710496200U);
    // The current month comes first.
    EXPECT_EQ(stored.Response->Content.front().Date, Key(2024, 3));
    EXPECT_EQ(Record().CachedContent.at(Key(2024, 3)).FileId, 41U);
    EXPECT_EQ(Record().CachedContent.at(Key(2024, 4)).FileId, 42U);
    EXPECT_TRUE(OnDisk(41) && OnDisk(42));
    EXPECT_FALSE(OnDisk(99));
    EXPECT_EQ(Record().CachedFiles.count(99), 0U);
    for (const auto& [id, ok] : _packs) EXPECT_TRUE(ok) << id;
    EXPECT_EQ(CountEvents("dc_download_pack_start"), 2) << "the second base is not asked";
    EXPECT_TRUE(_errors.empty());
}

// The bases are asked one after the other: a pack the second base delivers
// after the first failed is saved once and reports no error.
TEST_F(DailyChallengeResourceManagerTest, APackTheFirstBaseFailsComesFromTheNextWithoutAnError) {
    // The two ways a base can fail: no usable reply at all, and a reply whose bytes do not match.
    // Both must lead to the next base.
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"server error", Fault::WithStatus(503)},
        {"damaged bytes", Fault::Damage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first base's copy of pack 42 is faulty, so pack 41 shows the normal path within
        // the same round.
        _server.SetFault(_service.PackPath(1, "packs/42"), c.fault);
        Start();
        ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }, 400.0F));
        for (const auto& [id, ok] : _packs) EXPECT_TRUE(ok) << id;
        EXPECT_TRUE(OnDisk(41) && OnDisk(42));
        EXPECT_EQ(Record().CachedContent.at(Key(2024, 4)).FileId, 42U);
        EXPECT_TRUE(_errors.empty());
        // One start for pack 41 and two for pack 42, the failed first base and then the second,
        // make three.
        EXPECT_EQ(CountEvents("dc_download_pack_start"), 3);
        // Nothing more comes later.
        int frames = 0;
        // The condition turns true on its 31st call, so this simply runs some thirty more turns in
        // which a late duplicate result would show up.
        Pump([&frames] { return ++frames > 30; });
        EXPECT_EQ(_packs.size(), 2U);

        _manager.reset();
        _subscriptions.clear();
        _packs.clear();
        _server.ClearFaults();
        // With the files gone the next case has to download both packs again. Were they left in
        // place, nothing would be fetched and the wait for two packs would fail.
        for (const char* id : {"41", "42"}) fs::remove(PacksFolder() / id);
    }
}

TEST_F(DailyChallengeResourceManagerTest, AnUnchangedAnswerKeepsTheStoredOneAndStillRebuildsTheCache) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    // Taken before the second round, so that the stored answer can be compared with what it was.
    const auto before = _data->BackendData().Response;
    // Only the time changes, not the tag, so the reply is a 304. The time must be taken over even
    // though the list is not.
    _service.SetServerTime("1710600000");
    // Drop one cached entry to see the cache record rebuilt from the stored answer.
    _data->CacheManagerData().CachedContent.erase(Key(2024, 4));

    _dateChanged.Raise();
    // The first update came from the first round. Reaching two shows that a 304 raises
    // OnContentUpdated as well.
    ASSERT_TRUE(Pump([this] { return _updates == 2; }));
    EXPECT_EQ(_data->BackendData().Response, before);
    EXPECT_EQ(_data->BackendData().ResponseEtag, "tag-1");
    EXPECT_EQ(_data->BackendData().ServerTime, 1710600000U);
    EXPECT_EQ(Record().CachedContent.count(Key(2024, 4)), 1U);
}

TEST_F(DailyChallengeResourceManagerTest, ANewerMonthWaitsForItsPackWhileTheOldOneServes) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    _packs.clear();

    OfferNewerMarch(Fault::WithStatus(404));
    _dateChanged.Raise();
    // One result is enough here: April is already cached, so only pack 43 is asked for.
    ASSERT_TRUE(Pump([this] { return _packs.size() == 1; }));

    EXPECT_EQ(Record().CachedContent.at(Key(2024, 3)).FileId, 41U);
    EXPECT_EQ(Record().CachedContentToUpdate.at(Key(2024, 3)).FileId, 43U);
    EXPECT_TRUE(OnDisk(41));
    ASSERT_EQ(_errors.size(), 1U) << "one error once both bases failed";
    // The error for a pack wraps the transfer's own error: the inner one carries the HTTP status
    // 404 and the outer one the pack's id, while the outer code stays 0.
    const auto* failure = dynamic_cast<const PackageFallbackData*>(_errors[0].second.get());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->FileId, 43U);
    EXPECT_EQ(failure->InternalFallBackData->ServerCode, 404);
    EXPECT_EQ(_errors[0].first, PopupReason::no_content);
    EXPECT_EQ(failure->Code(), 0);

    _server.ClearFaults();
    // Another new tag makes the service send the full list again instead of a 304.
    _service.SetEtag("tag-3");
    _dateChanged.Raise();
    // The vector was not cleared after the failure, so the second entry is the successful download
    // of pack 43.
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    EXPECT_EQ(Record().CachedContent.at(Key(2024, 3)).FileId, 43U);
    // Once the pack has arrived, the month moves from the waiting entries to the served ones; it
    // must not stay in both.
    EXPECT_EQ(Record().CachedContentToUpdate.count(Key(2024, 3)), 0U);
}

TEST_F(DailyChallengeResourceManagerTest, ANextRunWithoutANetworkKeepsServingTheCachedPacks) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    // Has to happen before _data and _cache are replaced below, since the manager refers to both.
    _manager.reset();
    _subscriptions.clear();
    _packs.clear();
    Take();

    // A new run reads the saved records back from the data folder.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    // The same settings and folder but a new controller: whatever it knows afterwards was read
    // from the saved records, not carried over in memory.
    _data = std::make_unique<DailyChallengeDataController>(_settings);
    _data->Initialize();
    _cache = std::make_unique<DailyChallengeCacheManager>(*_data);
    Start();
    ASSERT_TRUE(Pump([this] { return !_errors.empty(); }, 400.0F));
    EXPECT_EQ(_errors.back().first, PopupReason::no_internet);
    EXPECT_EQ(_data->BackendData().ResponseEtag, "tag-1");
    for (const auto& [date, id] : {std::pair{Key(2024, 3), 41U}, std::pair{Key(2024, 4), 42U}}) {
        ASSERT_EQ(Record().CachedContent.count(date), 1U) << id;
        EXPECT_EQ(Record().CachedContent.at(date).FileId, id);
        // Filled in by the check below when a file is refused; the test needs only the yes or no.
        FileCheckFailReason reason = FileCheckFailReason::None;
        EXPECT_TRUE(_cache->IsSameOrNewerFileExists(&Record().CachedFiles.at(id), reason)) << id;
    }
    EXPECT_TRUE(_packs.empty());
    // Cached packs are found good, so no download is even started. The log was emptied after the
    // first run, whose own downloads would otherwise count.
    EXPECT_EQ(CountEvents("dc_download_pack_start"), 0);
}

TEST_F(DailyChallengeResourceManagerTest, ADamagedCachedPackIsFetchedAgainOnTheNextRound) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The good bytes are "march". The first and last case change the length; "xxxxx" keeps all
    // five bytes, so a check of the file's size alone would miss it.
    const Case cases[] = {
        {"truncated", "mar"},
        {"garbage of the same length", "xxxxx"},
        {"empty", ""},
    };
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _packs.clear();
        // Clears the previous round's download events, so that the count of one below belongs to
        // this case.
        Take();
        std::ofstream(PacksFolder() / "41", std::ios::binary | std::ios::trunc) << c.bytes;

        // The answer is unchanged (304); only the damaged pack is fetched, from the first base.
        _dateChanged.Raise();
        ASSERT_TRUE(Pump([this] { return _packs.size() == 1; }));
        for (const auto& [id, ok] : _packs) {
            EXPECT_EQ(id, 41U);
            EXPECT_TRUE(ok);
        }
        // Reading the bytes back proves that the file was replaced, not merely reported as fine.
        std::ifstream in(PacksFolder() / "41", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "march");
        EXPECT_EQ(Record().CachedContent.at(Key(2024, 3)).FileId, 41U);
        EXPECT_EQ(CountEvents("dc_download_pack_start"), 1);
        EXPECT_TRUE(_errors.empty());
    }
}

TEST_F(DailyChallengeResourceManagerTest, APackDamagedOnTheWayIsRejectedAndTheOldPackServes) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    _packs.clear();

    Take();
    // Both bases deliver damaged bytes, so there is no good copy to fall back on.
    OfferNewerMarch(Fault::Damage());
    _dateChanged.Raise();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 1; }));

    for (const auto& [id, ok] : _packs) {
        EXPECT_EQ(id, 43U);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(CountEvents("dc_download_pack_start"), 2) << "damaged bytes from the first base: the second is asked";
    ASSERT_EQ(_errors.size(), 1U);
    for (const auto& [reason, error] : _errors) {
        // A different error type from a failed transfer: the download itself succeeded, but its
        // bytes were refused when they were to be stored.
        ASSERT_NE(dynamic_cast<const Core::StorageFallbackData*>(error.get()), nullptr);
        EXPECT_EQ(error->Code(), 10001);
    }
    EXPECT_FALSE(OnDisk(43));
    // The refused pack must leave neither a file nor a record entry, or a later round could take
    // it for cached.
    EXPECT_EQ(Record().CachedFiles.count(43), 0U);
    EXPECT_TRUE(OnDisk(41));
    EXPECT_EQ(Record().CachedContent.at(Key(2024, 3)).FileId, 41U);
    // The newer month keeps waiting, so a later round can try pack 43 again while pack 41 serves.
    EXPECT_EQ(Record().CachedContentToUpdate.at(Key(2024, 3)).FileId, 43U);
}

TEST_F(DailyChallengeResourceManagerTest, AServerErrorForAPackLeavesTheOtherMonthsCached) {
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"server error", Fault::WithStatus(503)},
        {"connection dropped", Fault::Drop()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both bases fail for pack 42; with only one of them faulty the pack would come from the
        // other and no error would be raised.
        for (int cdn = 1; cdn <= 2; ++cdn) _server.SetFault(_service.PackPath(cdn, "packs/42"), c.fault);
        Start();
        ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }, 400.0F));
        // Expects success exactly for pack 41 and failure for the other, whichever finishes first.
        for (const auto& [id, ok] : _packs) EXPECT_EQ(ok, id == 41U) << id;
        EXPECT_TRUE(OnDisk(41));
        EXPECT_FALSE(OnDisk(42));
        ASSERT_EQ(_errors.size(), 1U);
        for (const auto& [reason, error] : _errors) {
            const auto* failure = dynamic_cast<const PackageFallbackData*>(error.get());
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->FileId, 42U);
            EXPECT_EQ(reason, PopupReason::no_content);
        }
        // Compares pointers: the manager keeps the very error object it raised, not an equal copy.
        EXPECT_EQ(_manager->LastErrorFallbackData(), _errors.back().second);

        _manager.reset();
        _subscriptions.clear();
        _packs.clear();
        _errors.clear();
        _server.ClearFaults();
        // Pack 42 was never saved, so only 41 needs removing. Left on disk it would not be fetched
        // again, and the next case would wait in vain for two results.
        fs::remove(PacksFolder() / "41");
    }
}

TEST_F(DailyChallengeResourceManagerTest, WithoutANetworkThePackagedPacksFillTheCache) {
    struct Case {
        const char* name;
        bool repeatable;
        std::vector<uint32_t> loaded;
    };
    // On 15 March the window runs from 1 March to 15 March, so pack 41 alone fits. Repeatable
    // content ignores the window and takes February and April too. The entry with date 0 is no
    // valid month, so pack 44 is left out in both cases.
    const Case cases[] = {
        {"only the window", false, {41}},
        {"repeating content: every valid month", true, {40, 41, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyChallengeServiceContent packaged;
        packaged.IsRepeatable = c.repeatable;
        // February lies before the window, April after it (today is 15 March).
        packaged.Months = {
            {Key(2024, 2), 40, 8, 10}, {Key(2024, 3), 41, 9, 10}, {Key(2024, 4), 42, 10, 10}, {0, 44, 11, 10}};
        packaged.Packs = {{40, "40", "feb", std::nullopt, 10},
                          {41, "41", "mar", std::nullopt, 10},
                          {42, "42", "apr", std::nullopt, 10},
                          {44, "44", "none", std::nullopt, 10}};
        Package(packaged);
        Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
        // An empty answer and an empty cache record put each case back to the state before any
        // content was known.
        _data->BackendData().Response = DailyChallengeBackendResponseModel{};
        _data->CacheManagerData() = {};

        Start();
        // Without a network the content request ends in an error after the packaged packs were
        // handled, so this error marks the end of the round.
        ASSERT_TRUE(Pump([this] { return !_errors.empty(); }, 400.0F));
        std::vector<uint32_t> loaded;
        // The months come out in ascending order of date, so the ids can be compared with the list
        // as a whole.
        for (const auto& [date, entry] : Record().CachedContent) loaded.push_back(entry.FileId);
        EXPECT_EQ(loaded, c.loaded);
        for (uint32_t id : c.loaded) EXPECT_TRUE(OnDisk(id)) << id;
        ASSERT_TRUE(_data->BackendData().Response);
        // Packaged content fills the cache record but is not stored as if the service had sent it;
        // only its repeatable flag is taken over.
        EXPECT_TRUE(_data->BackendData().Response->Content.empty());
        EXPECT_EQ(_data->BackendData().Response->IsRepeatable, c.repeatable);
        EXPECT_EQ(_errors.back().first, PopupReason::no_internet);
        // Passes on an empty list as well: failed attempts need not be reported, but those that
        // are must show the same popup.
        for (auto reason : _attemptReasons) EXPECT_EQ(reason, PopupReason::no_internet);

        _manager.reset();
        _errors.clear();
        _attemptReasons.clear();
        _subscriptions.clear();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        for (uint32_t id : c.loaded) fs::remove(PacksFolder() / std::to_string(id));
    }
}

// The data folder lies so deep that the packs' folder under it is longer than the system's names
// reach: no pack can be looked up or kept there. The round still ends (with its no-internet popup)
// instead of stopping at the first look-up of the cache, and nothing counts as cached.
TEST_F(DailyChallengeResourceManagerTest, ACacheFolderTooDeepForItsNamesEndsTheRoundWithNothingCached) {
    DailyChallengeServiceContent packaged;
    packaged.Months = {{Key(2024, 3), 41, 9, 10}};
    packaged.Packs = {{41, "41", "mar", std::nullopt, 10}};
    Package(packaged);
    fs::path deep = Folder / "data";
    while (deep.native().size() < 3850) deep /= std::string(200, 'd');
    // Pads the path to exactly 4060 characters, the 1 being the separator. The loop adds 201 at a
    // time and stops between 3850 and 4050, so this last name has 9 to 209 letters and fits the
    // usual 255 limit. The folder itself can still be created below Linux's 4096, while the longer
    // pack paths under it cannot.
    deep /= std::string(4060 - deep.native().size() - 1, 'd');
    fs::create_directories(deep);
    Engine::AppPaths::Configure(deep.string(), (Folder / "app").string());
    // The directories are remembered after first use, so the new paths count only after this
    // reset. The cache manager is rebuilt next because the one from set-up was made with the old
    // folder.
    Core::ApplicationUtils::ResetCachedDirectories();
    _cache = std::make_unique<DailyChallengeCacheManager>(*_data);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    _data->BackendData().Response = DailyChallengeBackendResponseModel{};
    _data->CacheManagerData() = {};

    Start();
    ASSERT_TRUE(Pump([this] { return !_errors.empty(); }, 400.0F));
    EXPECT_EQ(_errors.back().first, PopupReason::no_internet);
    EXPECT_TRUE(Record().CachedContent.empty());
}

TEST_F(DailyChallengeResourceManagerTest, TheContentShippedWithTheAppFillsTheCacheOffline) {
    const std::string data = std::string(HD_SOURCE_DIR) + "/data";
    // Packs are still written to the test's own folder; only the app's read-only side points to
    // the source tree, where the real shipped content lies.
    Engine::AppPaths::Configure((Folder / "data").string(), data);
    Core::ApplicationUtils::ResetCachedDirectories();
    std::string error;
    auto local = DailyChallengeLocalContentSettings::Load(data + "/dailychallenge/local_content.bin",
                                                          DailyChallengeBackendPlatform::android, "release", error);
    ASSERT_TRUE(local) << error;
    _local = std::make_shared<DailyChallengeLocalContentSettings>(std::move(*local));
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    Now = DateTime(2025, 3, 7, 9, 0);  // the shipped months repeat in later years

    Start();
    ASSERT_TRUE(Pump([this] { return !_errors.empty(); }, 400.0F));
    // All shipped months are cached, even those outside the window from March 2024 to today,
    // because the content repeats.
    EXPECT_EQ(Record().CachedContent.size(), _local->Response->Content.size());
    EXPECT_EQ(CountEvents("dc_error"), 0);
    DailyChallengeResourcesProvider provider(*_data, *_cache);
    // Every month ships, so today's deal (and any other day's) plays offline.
    for (const DateTime& day : {DateTime(2024, 3, 7), Now.Date(), DateTime(2025, 12, 31)}) {
        // Month and day in one number for the failure message, so 7 March shows as 307 and 31
        // December as 1231.
        SCOPED_TRACE(day.Month() * 100 + day.Day());
        EXPECT_TRUE(Testing::IsDealRecord(
            provider.GetResourceBytes(day, DailyChallengeResourcesProvider::LevelAssetName(day))));
    }

    // A missing description must give an empty result with a message naming the file, not a crash
    // or an empty list.
    EXPECT_FALSE(DailyChallengeLocalContentSettings::Load(data + "/dailychallenge/none.bin",
                                                          DailyChallengeBackendPlatform::android, "", error));
    EXPECT_NE(error.find("none.bin"), std::string::npos) << error;
}

TEST_F(DailyChallengeResourceManagerTest, AContentErrorPicksThePopupByNetworkAndClock) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    // Set after a good first round on purpose: the service's time, 15 March, is stored by then and
    // can be compared with the device's clock.
    _server.SetFault(_service.ContentPath(), Fault::WithStatus(404));
    struct Case {
        const char* name;
        DateTime now;
        PopupReason expected;
    };
    // Only the months are compared: 16 March against 15 March is no clock error, but 16 April is,
    // and that reason then wins over the general one.
    const Case cases[] = {
        {"same month as the service", {2024, 3, 16, 9, 0}, PopupReason::no_content},
        {"device clock a month ahead", {2024, 4, 16, 9, 0}, PopupReason::incorrect_date},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Now = c.now;
        // Cleared before the request, so the wait below ends with this case's error. Waiting for
        // it also ensures that no request is in flight when the next case calls DownloadContent.
        _errors.clear();
        _manager->DownloadContent();
        ASSERT_TRUE(Pump([this] { return !_errors.empty(); }));
        EXPECT_EQ(_errors.back().first, c.expected);
        EXPECT_EQ(_manager->LastErrorPopupData()->Reason, c.expected);
        EXPECT_EQ(_manager->LastErrorFallbackData(), _errors.back().second);
    }
}

TEST_F(DailyChallengeResourceManagerTest, CustomPacksOnlyStillAskForTheListButFetchNothing) {
    _settings->SetUseCustomQfr(true);
    // Good packaged packs are offered as well, so the empty folder at the end shows that neither
    // the app's files nor the service's are used.
    Package(Content());
    Start();
    ASSERT_TRUE(Pump([this] { return _updates == 1; }));
    _manager->ForceUpdateContentForMonth(DateTime(2024, 3, 5));
    // Requests go out one frame later, so a few frames must pass before their absence means
    // anything.
    for (int i = 0; i < 5; ++i) _frames.Step();
    EXPECT_TRUE(_packs.empty());
    EXPECT_FALSE(OnDisk(41) || OnDisk(42));
    EXPECT_EQ(CountEvents("dc_download_pack_start"), 0);
}

TEST_F(DailyChallengeResourceManagerTest, AForcedUpdateFetchesTheMonthAgainOnce) {
    Start();
    ASSERT_TRUE(Pump([this] { return _packs.size() == 2; }));
    // Without this the finish events of the first round would end the wait below at once.
    Take();
    // Any day of the month will do; the 5th is mapped to April's entry. The pack is already cached
    // and good, yet it is fetched again.
    _manager->ForceUpdateContentForMonth(DateTime(2024, 4, 5));
    _manager->ForceUpdateContentForMonth(DateTime(2024, 4, 5));  // still in flight: ignored
    ASSERT_TRUE(Pump([this] { return CountEvents("dc_download_pack_finish") >= 1; }));
    EXPECT_EQ(_packs.size(), 2U);  // no events on this path
}

TEST_F(DailyChallengeResourceManagerTest, TheWindowReachesIntoNextMonthFromThe20th) {
    // Needed only to have a manager; the window is computed directly from the clock and the first
    // month, so no frames are pumped.
    Start();
    struct Case {
        DateTime now;
        DateTime end;
    };
    // The 19th still ends today, the 20th ends on the same day of the next month, and the time of
    // day is dropped. 31 January has no match in February and becomes the 29th in the leap year
    // 2024; 24 December rolls over into 2025.
    const Case cases[] = {
        {{2024, 3, 19, 23, 0}, {2024, 3, 19}},
        {{2024, 3, 20, 0, 5}, {2024, 4, 20}},
        {{2024, 1, 31, 8, 0}, {2024, 2, 29}},
        {{2024, 12, 24, 8, 0}, {2025, 1, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.Day());
        Now = c.now;
        const auto [from, to] = _manager->GetDatesForContentPacks();
        EXPECT_EQ(from, Key(2024, 3));
        EXPECT_EQ(to, DateTimeExtensions::ToUnixTimestamp(c.end));
    }
}

// Clocks outside the 32-bit seconds: the window asked of the service is the clock's own months,
// never wrapped into another century, and a clock before the first month asks for nothing.
TEST_F(DailyChallengeResourceManagerTest, OddClocksAskForTheirOwnMonthsOrForNone) {
    struct Case {
        const char* name;
        DateTime now;
        bool firstMonthOfThatClock;  // a first start at that clock, else a first start in March 2024
        std::optional<std::pair<std::string, std::string>> window;  // nullopt: no request
    };
    // In the first three cases the window's end lies before its start or no valid month exists, so
    // no request may go out. The years 2261 and 2106 lie beyond unsigned 32-bit seconds, which end
    // in February 2106; narrowing them would name a wrong, earlier month.
    const Case cases[] = {
        {"the clock at 1970-01-01, first start then", {1970, 1, 1, 0, 0}, true, std::nullopt},
        {"the clock set back to 1970 after a start in 2024", {1970, 1, 1, 0, 0}, false, std::nullopt},
        {"the clock set back to before the first month", {2024, 2, 10, 23, 0}, false, std::nullopt},
        {"the clock at 2261", {2261, 5, 10, 12, 0}, false, {{"3_2024", "5_2261"}}},
        {"the clock just past 2106", {2106, 3, 1, 0, 0}, false, {{"3_2024", "3_2106"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _manager.reset();
        // Done after the old manager is gone, so the list holds nothing that it asked for in the
        // case before.
        _server.ClearRequests();
        Now = c.now;
        // The default data takes its first month from the current clock, so Now must be set before
        // this line.
        _data->Data().FirstMonthDate =
            c.firstMonthOfThatClock ? DailyChallengeDataController::CreateDefaultModuleData(*_settings).FirstMonthDate
                                    : Key(2024, 3);
        _data->Data().UpdateFirstMonthDateTime();
        Start();
        // The content requests only: packs of the case before may still be on their way.
        const auto contentRequests = [this] {
            auto requests = _server.Requests();
            std::erase_if(requests, [](const auto& r) { return r.Path != "/dc/api/v1/dc-content"; });
            return requests;
        };
        if (c.window) {
            ASSERT_TRUE(Pump([&] { return !contentRequests().empty(); }));
        } else {
            // There is nothing to wait for when no request is expected, so a fixed number of
            // frames gives a wrong one time to appear.
            for (int frame = 0; frame < 20; ++frame) _frames.Step();
        }
        const auto requests = contentRequests();
        if (!c.window) {
            // The streamed part is evaluated only when the check fails, that is when the list is
            // not empty, so front() is valid there.
            EXPECT_TRUE(requests.empty()) << requests.front().Header("x-quill-from").value_or("") << " to "
                                          << requests.front().Header("x-quill-to").value_or("");
            continue;
        }
        ASSERT_FALSE(requests.empty());
        // The headers carry month and year without padding, so March 2024 is "3_2024".
        EXPECT_EQ(requests[0].Header("x-quill-from"), c.window->first);
        EXPECT_EQ(requests[0].Header("x-quill-to"), c.window->second);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
