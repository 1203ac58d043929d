// The quest's save files on a real local storage in a temporary folder: the
// version rule and first start, the adoption of old plain files, the moves
// of event metas between the lists, and damaged or unwritable records.

#include "sdk/events/types/quest/common_data/sub_controller_common_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/core/q_time.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Builds a configuration event whose values follow from its id, so tests can predict them:
// Config(2) has AnalyticsId "q2" and two packages with ids 20 and 21.
Core::MasterConfigEvent Config(std::uint32_t id) {
    Core::MasterConfigEvent config;
    config.Meta = Core::MasterConfigEventMeta{106, id, 1, "q" + std::to_string(id), 3600, std::nullopt};
    config.Packages =
        Serializer::Array<Core::MasterConfigEventPackage>{{1, id * 10, 1, 1, "b", 0}, {4, id * 10 + 1, 1, 1, "l", 0}};
    return config;
}

// Gives each test a module folder, a fixed clock and one storage shared by its Start calls.
// Calling Start again replaces the sub-controller but keeps the folder, so the new one sees what
// the former saved.
class CommonDataTest : public LocalData::Testing::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Module = (Data / "save" / "ops" / Constants::Path::ModuleDirectory).string();
        // A fixed clock makes the finish dates written into the metas predictable; 1777636800
        // further down is this moment in Unix seconds.
        Quillfern::Core::QTime::SetClock([] { return Engine::DateTime(2026, 5, 1, 12, 0, 0); });
    }
    void TearDown() override {
        // The clock is set through a static function, so it is put back here to keep the fixed
        // time from reaching other tests.
        Quillfern::Core::QTime::SetClock({});
        StorageFixture::TearDown();
    }
    // A fresh sub-controller over the folder, as at an app start.
    bool Start() {
        Common = std::make_unique<SubControllerCommonData>();
        bool needClear = false;
        Common->Initialize(Storage, Module, needClear);
        return needClear;
    }
    // An absent list and an empty one both give an empty result; where the difference matters, a
    // test compares the optional itself.
    std::vector<std::uint32_t> Ids(const std::optional<std::vector<BramblerunEventMetaData>>& list) {
        std::vector<std::uint32_t> ids;
        for (const auto& m : list.value_or(std::vector<BramblerunEventMetaData>{})) ids.push_back(m.EventId);
        return ids;
    }
    // The newest copy of a logical file as read from disk.
    template <typename R>
    R OnDisk(const std::string& name) {
        // Reads through the storage, not through the provider held by Common, so unsaved changes
        // in memory do not show. A record that cannot be parsed comes back as a default R, which
        // the caller's own checks then have to catch.
        auto read = Storage.IO().Read((fs::path(Module) / name).string());
        EXPECT_TRUE(read.IsSuccess);
        return Serializer::GeneratedContainer<R>::DeserializeContainer(read.Bytes).value_or(R{});
    }
    int Copies(const std::string& name) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(Module)) {
            // rfind with position 0 is a prefix test. Only names that begin with the logical name
            // plus "_back" count, so a plain "common_data" file is left out.
            n += e.path().filename().string().rfind(name + "_back", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    // "source object reason" of the quest's reports.
    std::vector<std::string> QuestReports() {
        // Waits for queued work to finish before Events() is read, so that a report still on its
        // way is not missed.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            const auto e = nlohmann::json::parse(json);
            // Other events and other modules' exceptions are dropped, which lets tests compare the
            // complete list with an exact expectation.
            if (id == "game_handled_exception" && e.value("module", "") == "bramble-run") {
                out.push_back(e.value("source", "") + " " + e.value("object", "") + " " + e.value("reason", ""));
            }
        }
        return out;
    }

    LocalData::LocalStorage Storage = MakeStorage(1);
    std::string Module;
    std::unique_ptr<SubControllerCommonData> Common;
};

// The first start finds no stored version equal to the module's, so it raises the flag and stores
// "1.8.0". The second finds them equal and returns before SetVersion, which the unchanged number
// of copies confirms.
TEST_F(CommonDataTest, FirstStartStoresTheVersionAndAsksToClearTheConfiguration) {
    EXPECT_TRUE(Start());
    EXPECT_TRUE(fs::exists(fs::path(Module) / "local_storage_migrated"));
    EXPECT_EQ(OnDisk<BramblerunCommonData>("common_data").Version, "1.8.0");
    const int copies = Copies("common_data");

    EXPECT_FALSE(Start());
    EXPECT_EQ(Copies("common_data"), copies);  // nothing written by a start on the current version
}

// A link planted at the marker's name, even a dangling one, is not followed:
// nothing is made where it points.
TEST_F(CommonDataTest, ALinkInTheMarkersPlaceMakesNothingOutside) {
    const auto outside = fs::path(Module).parent_path() / "outside_marker";
    fs::remove(outside);
    fs::create_directories(Module);
    // The link's target does not exist, so a check that followed the link would report no marker.
    // DoMigrationToLocalStorage looks at the link itself and returns before trying to create
    // anything.
    fs::create_symlink(outside, fs::path(Module) / "local_storage_migrated");
    Start();
    // symlink_status examines the name itself, so even a link left at that place would fail this
    // check.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
    EXPECT_TRUE(fs::is_symlink(fs::path(Module) / "local_storage_migrated"));
}

TEST_F(CommonDataTest, StoredVersionsOtherThanTheModulesClearTheConfiguration) {
    // Covers older versions, a newer one, and "1.8", which differs from "1.8.0" because Initialize
    // compares the two as text. Each pass writes its version over the "1.8.0" that the previous
    // start stored.
    for (const char* stored : {"1.5.1", "1.3.0", "2.0.0", "1.8"}) {
        SCOPED_TRACE(stored);
        BramblerunCommonData data;
        data.Version = stored;
        ASSERT_TRUE(Storage.IO()
                        .Write((fs::path(Module) / "common_data").string(),
                               BramblerunCommonDataGeneratedContainer::SerializeContainer(data))
                        .IsSuccess);
        EXPECT_TRUE(Start());
        EXPECT_EQ(OnDisk<BramblerunCommonData>("common_data").Version, "1.8.0");
    }
}

TEST_F(CommonDataTest, AnOldPlainFileIsAdoptedOnceAndOnlyWithoutTheMarker) {
    BramblerunCommonData old;
    old.Version = "1.8.0";
    old.CachedEvents = std::vector<BramblerunEventMetaData>{BramblerunEventMetaData{}};
    old.CachedEvents->front().EventId = 42;
    // Without PackagesData the record would not serialize, and there would be no usable bytes to
    // plant.
    old.CachedEvents->front().PackagesData.emplace();
    const Bytes bytes = BramblerunCommonDataGeneratedContainer::SerializeContainer(old);
    fs::create_directories(Module);
    // Written with a plain stream to bypass the storage, so the file has the bare name that the
    // migration looks for and none of the storage's own suffixes.
    std::ofstream(fs::path(Module) / "common_data", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    // False shows that the file was adopted before the versions were compared: its "1.8.0" is the
    // stored version Initialize sees.
    EXPECT_FALSE(Start());
    EXPECT_EQ(Ids(Common->CommonData().Data().CachedEvents), std::vector<std::uint32_t>{42});
    EXPECT_FALSE(fs::exists(fs::path(Module) / "common_data"));

    // With the marker present a plain file is left alone.
    fs::remove_all(Module);
    fs::create_directories(Module);
    std::ofstream(fs::path(Module) / "local_storage_migrated").close();
    std::ofstream(fs::path(Module) / "common_data", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A new storage object keeps anything the first one may remember about the deleted folder out
    // of this half of the test.
    LocalData::LocalStorage fresh = MakeStorage(1);
    Common = std::make_unique<SubControllerCommonData>();
    bool needClear = false;
    Common->Initialize(fresh, Module, needClear);
    // The plain file holds "1.8.0", so a true flag here means that it was not taken in.
    EXPECT_TRUE(needClear);
    EXPECT_TRUE(Ids(Common->CommonData().Data().CachedEvents).empty());
    EXPECT_TRUE(fs::exists(fs::path(Module) / "common_data"));
}

TEST_F(CommonDataTest, MetasMoveBetweenTheListsAndEachMoveIsSaved) {
    Start();
    bool isNew = false;
    // `first` refers into CachedEvents, so it is checked before event 2 is added, when the vector
    // may reallocate.
    auto& first = Common->GetMetaData(Config(1), isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(first.AnalyticsId, "q1");
    EXPECT_EQ(first.GeneralStateEnum(), BramblerunGeneralState::Idle);
    EXPECT_EQ(first.PackagesData->Current, Config(1).Packages);
    EXPECT_FALSE(first.PackagesData->Update.has_value());
    Common->GetMetaData(Config(2), isNew);
    Common->GetMetaData(Config(1), isNew);
    EXPECT_FALSE(isNew);
    // GetMetaData does not save what it adds, so without this call the later comparison of copies
    // would start from a record without the events.
    Common->SaveCommon();

    // Every cached event still configured: nothing written.
    const int copies = Copies("common_data");
    // Listed in the reverse of the cached order, which shows that events are matched by id and not
    // by position.
    const std::vector<Core::MasterConfigEvent> both{Config(2), Config(1)};
    Common->SetRemoved(&both);
    EXPECT_EQ(Copies("common_data"), copies);
    // Absent and not merely empty: SetRemoved returned before it reached the pre-removed list.
    EXPECT_EQ(OnDisk<BramblerunCommonData>("common_data").PreRemovedEvents, std::nullopt);

    // An empty list is not the same as null. It goes through the ordinary scan, where neither
    // cached event is named, so both are moved in their cached order.
    const std::vector<Core::MasterConfigEvent> none;
    Common->SetRemoved(&none);
    auto disk = OnDisk<BramblerunCommonData>("common_data");
    EXPECT_TRUE(Ids(disk.CachedEvents).empty());
    EXPECT_EQ(Ids(disk.PreRemovedEvents), (std::vector<std::uint32_t>{1, 2}));
    for (const auto& meta : *disk.PreRemovedEvents) {
        EXPECT_TRUE(meta.HasFlag(BramblerunEventFlags::RemovedFromConfig));
        EXPECT_EQ(meta.MarkedFinishedDate, 1777636800U);
    }
    bool byRemove = false;
    bool fully = false;
    EXPECT_TRUE(Common->IsFinished(Config(1), byRemove, fully));
    EXPECT_TRUE(byRemove);
    // The events are still waiting in PreRemovedEvents; `fully` turns true only after
    // TerminateEvents has moved them.
    EXPECT_FALSE(fully);

    std::vector<Core::MasterConfigEventPackage> trash;
    Common->TerminateEvents(trash);
    // Two events with two current packages each give ids 10, 11, 20 and 21, so index 2 is the
    // first package of event 2.
    EXPECT_EQ(trash.size(), 4U);
    EXPECT_EQ(trash[2].PackageId, 20U);
    EXPECT_EQ(Ids(OnDisk<BramblerunFinishData>("finish_data").FinishedEvents), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(Ids(OnDisk<BramblerunCommonData>("common_data").PreRemovedEvents).empty());

    // A terminated event that comes back.
    EXPECT_TRUE(Common->IsFinished(Config(2), byRemove, fully));
    EXPECT_TRUE(fully);
    Common->RestoreRemoved(Config(2));
    // Both records are read again, because a return from the finished list has to remove the entry
    // from one and add it to the other.
    disk = OnDisk<BramblerunCommonData>("common_data");
    ASSERT_EQ(Ids(disk.CachedEvents), std::vector<std::uint32_t>{2});
    EXPECT_FALSE(disk.CachedEvents->front().HasFlag(BramblerunEventFlags::RemovedFromConfig));
    EXPECT_EQ(disk.CachedEvents->front().MarkedFinishedDate, 0U);
    EXPECT_EQ(Ids(OnDisk<BramblerunFinishData>("finish_data").FinishedEvents), std::vector<std::uint32_t>{1});
    EXPECT_FALSE(Common->IsFinished(Config(2), byRemove, fully));
    // Event 9 was never added, so it is in none of the lists, and `fully` is reset from its
    // earlier value.
    EXPECT_FALSE(Common->IsFinished(Config(9), byRemove, fully));
    EXPECT_FALSE(fully);
}

TEST_F(CommonDataTest, FinishingTwiceKeepsOneEntryAndTerminatingOneEventSavesBothFiles) {
    Start();
    bool isNew = false;
    Common->GetMetaData(Config(1), isNew);
    Common->GetMetaData(Config(2), isNew);
    // The argument refers to an element of the very list the call erases from, so this also
    // exercises the copy taken inside QuillFinishEvent.
    Common->QuillFinishEvent(*Common->TryGetMetaData(Config(1)));
    // Carries only the id, since the lookup uses nothing else; event 1 is no longer cached but
    // already sits in the pre-removed list.
    BramblerunEventMetaData again;
    again.EventId = 1;
    Common->QuillFinishEvent(again);
    auto disk = OnDisk<BramblerunCommonData>("common_data");
    EXPECT_EQ(Ids(disk.CachedEvents), std::vector<std::uint32_t>{2});
    EXPECT_EQ(Ids(disk.PreRemovedEvents), std::vector<std::uint32_t>{1});

    // Event 2 goes from cached straight to finished. Event 1 stays in PreRemovedEvents, where the
    // restore below finds it.
    Common->TerminateEvent(*Common->TryGetMetaData(Config(2)));
    disk = OnDisk<BramblerunCommonData>("common_data");
    EXPECT_TRUE(Ids(disk.CachedEvents).empty());
    EXPECT_EQ(Ids(OnDisk<BramblerunFinishData>("finish_data").FinishedEvents), std::vector<std::uint32_t>{2});

    Common->RestoreRemoved(Config(1));  // from the pre-removed list
    EXPECT_EQ(Ids(OnDisk<BramblerunCommonData>("common_data").CachedEvents), std::vector<std::uint32_t>{1});

    Common->SetFlagsEnum(BramblerunCommonFlags::WelcomePopupShown);
    EXPECT_TRUE(Common->HasFlag(BramblerunCommonFlags::WelcomePopupShown));
    EXPECT_FALSE(Common->HasFlag(BramblerunCommonFlags::TutorialShown));
}

// Saves the finished record twice, with event 5 and then event 6, and spoils the second copy. A
// restart has to fall back to event 5 and send exactly one parse report.
TEST_F(CommonDataTest, ADamagedNewestCopyIsReportedAndTheOlderOneRead) {
    Start();
    BramblerunEventMetaData meta;
    meta.EventId = 5;
    meta.PackagesData.emplace();
    Common->FinishData().Data().FinishedEvents->push_back(meta);
    Common->SaveFinished();
    Common->FinishData().Data().FinishedEvents->front().EventId = 6;
    Common->SaveFinished();
    // Two copies are needed here: one to damage and one to fall back on.
    ASSERT_EQ(Copies("finish_data"), 2);
    // Damage the copy that holds event 6, the newest.
    for (const auto& e : fs::directory_iterator(Module)) {
        if (e.path().filename().string().rfind("finish_data_back", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const Bytes content((std::istreambuf_iterator<char>(in)), {});
        in.close();
        std::optional<BramblerunFinishData> read;
        Serializer::SerializerError error;
        // The copies are told apart by their content, so the test does not rely on how the storage
        // numbers them.
        BramblerunCommonDataSerializer::TryDeserialize(content, read, error);
        if (read && read->FinishedEvents && read->FinishedEvents->front().EventId == 6) {
            std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << "damaged";
        }
    }

    // Starts again with a new storage and sub-controller, so that the record comes from the files
    // and not from memory.
    LocalData::LocalStorage fresh = MakeStorage(1);
    SubControllerCommonData restarted;
    bool needClear = false;
    restarted.Initialize(fresh, Module, needClear);
    EXPECT_EQ(Ids(restarted.FinishData().Data().FinishedEvents), std::vector<std::uint32_t>{5});
    EXPECT_EQ(QuestReports(),
              std::vector<std::string>{"finish_data BramblerunFinishDataProvider.TryDeserialize parse_error"});
}

TEST_F(CommonDataTest, ARecordThatCannotBeWrittenIsReportedAndTheLastGoodCopyStays) {
    Start();
    bool isNew = false;
    Common->GetMetaData(Config(1), isNew);
    Common->SaveCommon();
    Common->TryGetMetaData(Config(1))->PackagesData.reset();  // a meta must carry its packages
    // This save fails at serialization, before any bytes exist to replace the earlier copy, so the
    // good record from the first save is still the one read below.
    Common->SaveCommon();
    EXPECT_EQ(QuestReports(),
              std::vector<std::string>{"common_data BramblerunCommonDataProvider.Serialize invalid_value"});
    EXPECT_EQ(Ids(OnDisk<BramblerunCommonData>("common_data").CachedEvents), std::vector<std::uint32_t>{1});
}

// A new progress record starts with its collections absent, while one read back from disk has them
// present and empty. Code that uses them has to cope with both forms.
TEST_F(CommonDataTest, EventProgressRecordsGetTheirCollectionsWhenReadBack) {
    auto provider = BramblerunEventDataProvider::CreateWrapper(Storage, Module, 77);
    auto& fresh = provider->Data();
    EXPECT_FALSE(fresh.ProgressActual->EnemiesAlive.has_value());
    EXPECT_FALSE(fresh.ProgressDiff->EnemiesFailed.has_value());
    EXPECT_FALSE(fresh.GameplayData->Sequence.has_value());
    EXPECT_TRUE(fresh.Rewards.has_value());
    provider->SetOnboarding(0x00030002U);
    // The setter alone is enough to create the file; no separate save is called. The event id
    // given to CreateWrapper becomes the file's name in the "progresses" folder.
    EXPECT_TRUE(fs::exists(fs::path(Module) / "progresses" / "77_back00"));

    auto reread = BramblerunEventDataProvider::CreateWrapper(Storage, Module, 77);
    auto& back = reread->Data();
    EXPECT_EQ(back.Onboarding, 0x00030002U);
    // An optional equals an empty map only when it holds one, so these checks would fail on an
    // absent collection.
    EXPECT_EQ(back.ProgressActual->EnemiesAlive, (std::map<std::uint32_t, std::string>{}));
    EXPECT_EQ(back.ProgressPrevious->EnemiesAlive, (std::map<std::uint32_t, std::string>{}));
    EXPECT_EQ(back.ProgressDiff->EnemiesFailed, std::vector<std::uint32_t>{});
    EXPECT_EQ(back.GameplayData->Sequence, Serializer::Array<BramblerunEventSequenceLevel>{});
    EXPECT_EQ(back.Rewards, std::vector<BramblerunEventBalanceReward>{});
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
