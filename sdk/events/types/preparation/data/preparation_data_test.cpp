/*
 * Tests the data controllers of the preparation event against real files in a temporary app
 * folder. A typical test changes a record through its controller, then compares memory with disk
 * through OnDisk, or calls Forget and opens the controller again as the next start would. The
 * controllers sit in static registries, so SetUp and TearDown both empty them to keep one test's
 * records out of the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/types/preparation/data/event_config_data_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/events/types/preparation/data/versions.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

namespace fs = std::filesystem;

// A fresh app folder with the stand-in SDK, a local storage keeping two
// copies of each file and the app controller the controllers follow.
class PreparationDataTest : public Native::Testing::NativeSdkFixture {
protected:
    // The order matters: the cached directories are reset after AppPaths is configured, so that
    // paths are resolved in this test's folder, and the app controller is set before a data
    // controller is made, because that is when they subscribe to it.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Core::MainThreadDispatcher::Clear();
        fs::create_directories(Folder / "app");
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Core::ApplicationUtils::ResetCachedDirectories();
        Install();
        App = Native::QuillAppController::Create();
        App->Initialize();
        PreparationDataSession::SetAppController(App.get());
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        Storage.emplace(LocalData::LocalStorageConfig::Create(2), services);
        Forget();
    }
    // The controllers go first, while the storage and the app controller they were made with still
    // exist. The session pointer is raw, so it is set to null before App is released.
    void TearDown() override {
        Forget();
        PreparationDataSession::SetAppController(nullptr);
        Storage.reset();
        Core::MainThreadDispatcher::Clear();
        // SetUp binds the app controller in the wrapper context, which outlives the test.
        App.reset();
        Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // As at the next start: no controller is open.
    static void Forget() {
        // A test that still holds a shared pointer keeps its old object alive; the registry just
        // no longer returns it, so the next request makes a new controller that reads the disk.
        EventsDataController::ForgetController();
        EventDataController::Registry::Clear();
        EventPackagesDataController::Registry::Clear();
        EventConfigDataController::Registry::Clear();
    }
    // The record as stored on disk now.
    template <typename C>
    auto OnDisk(std::uint32_t eventId) {
        // An unregistered wrapper has loaded nothing yet, so Data() reads the file instead of the
        // open controller's memory. The plain auto return type makes a copy, which is needed
        // because the wrapper is destroyed at the end of this statement.
        return C::Registry::MakeUnregistered(*Storage, eventId)->Data();
    }
    // WaitIdle comes first so that reports still on their way are counted. Events with another
    // name or module are skipped, so unrelated ones do not disturb the counts.
    std::vector<nlohmann::json> HandledReports() {
        Sdk->WaitIdle();
        std::vector<nlohmann::json> out;
        for (const auto& [name, json] : Events()) {
            auto event = nlohmann::json::parse(json);
            if (name == "game_handled_exception" && event.value("module", "") == "holiday") out.push_back(event);
        }
        return out;
    }
    // For "merged" the message is {"state":"merged","id":3}. WaitIdle lets the SDK deliver it
    // before DrainQueue runs the work posted to the main thread; the other way round, the queue
    // could be drained too early.
    void SendSession(const char* state) {
        Sdk->SendMessage("QLSessionStateChanged", std::string(R"({"state":")") + state + R"(","id":3})");
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
    }
    // SegmentOf({"A", "B"}) gives level A at index 0 with item_A and level B at index 1 with
    // item_B. The index tests rely on this order.
    static SegmentBalance SegmentOf(std::initializer_list<const char*> ids) {
        SegmentBalance segment;
        segment.balance.emplace();
        for (const char* id : ids) {
            LevelBalance level;
            level.levelId = id;
            level.showItemIds.push_back(std::string("item_") + id);
            segment.balance->push_back(level);
        }
        return segment;
    }

    std::shared_ptr<Native::QuillAppController> App;
    std::optional<LocalData::LocalStorage> Storage;
};

// 1.0.0 is below the oldest kept version 2.3.0, yet nothing is to be cleared, because the data was
// made in this run. The last line reads through a new controller, which proves that 2.6.3 reached
// the disk.
TEST_F(PreparationDataTest, FreshInstallStoresTheOldestVersionThenTheCurrentOneWithoutClearing) {
    auto common = EventsDataController::GetOrCreateController(*Storage);
    EXPECT_EQ(common->Version(), "1.0.0");
    EXPECT_TRUE(common->IsNew());
    EXPECT_TRUE(fs::exists(fs::path(PreparationDataPaths::ModuleDirectory()) / "common_data_back00"));
    EXPECT_FALSE(Versions::CheckAndUpdate(*common));
    Forget();
    EXPECT_EQ(EventsDataController::GetOrCreateController(*Storage)->Version(), "2.6.3");
}

// 2.3.0 is the limit itself and is kept, while 2.2.9 just below it is cleared. The empty version
// is read as 1.0.0 and so counts as too old.
TEST_F(PreparationDataTest, StoredVersionsBelowTheOldestCompatibleOneAreCleared) {
    struct Case {
        const char* stored;
        bool cleared;
    };
    for (const Case c :
         {Case{"2.2.9", true}, Case{"2.3.0", false}, Case{"2.5.0", false}, Case{"", true}, Case{"2.6.3", false}}) {
        SCOPED_TRACE(c.stored);
        auto first = EventsDataController::GetOrCreateController(*Storage);
        first->Data().version = c.stored;
        // The version is set directly in the record, past the setter, so it needs its own Save
        // before the controller is forgotten.
        first->Save();
        Forget();
        auto common = EventsDataController::GetOrCreateController(*Storage);
        // This must hold for the case to mean anything: new data is never cleared, whatever its
        // version.
        EXPECT_FALSE(common->IsNew());
        EXPECT_EQ(Versions::CheckAndUpdate(*common), c.cleared);
        EXPECT_EQ(common->Version(), "2.6.3");
        Forget();
    }
}

// Event 12 is written twice and event 13 once. Two entries at the end show that the second write
// of 12 replaced its state; an append would give three.
TEST_F(PreparationDataTest, CachedEventsAreUpdatedInPlace) {
    auto common = EventsDataController::GetOrCreateController(*Storage);
    common->CreateOrUpdateCachedEvent(12, PreparationEventState::Active);
    common->CreateOrUpdateCachedEvent(13, PreparationEventState::Wait);
    common->CreateOrUpdateCachedEvent(12, PreparationEventState::Disappeared);
    Forget();
    common = EventsDataController::GetOrCreateController(*Storage);
    ASSERT_TRUE(common->CachedEvents().has_value());
    EXPECT_EQ(common->CachedEvents()->size(), 2u);
    EXPECT_TRUE(common->IsEventDisappeared(12));
    EXPECT_FALSE(common->IsEventDisappeared(13));
    EXPECT_FALSE(common->IsEventCached(14));
}

// The value 9 serves as a probe: it is put in memory without a save, so it appears on disk as soon
// as some setter writes the whole record. Setting the same state again leaves 0 on disk, while
// SetWin(false) writes although the flag was already false.
TEST_F(PreparationDataTest, ChangingSettersSaveOnlyOnChangeFlagsAlways) {
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    event->SetState(PreparationEventState::Active);
    event->Data().contentSegment = 9;  // in memory only
    event->SetState(PreparationEventState::Active);
    EXPECT_EQ(OnDisk<EventDataController>(12).contentSegment, 0u);
    event->SetWin(false);
    EXPECT_EQ(OnDisk<EventDataController>(12).contentSegment, 9u);
    event->SetSegmentSet(true);
    // 2048 is bit 11 alone, so no other additional flag was set along the way.
    EXPECT_EQ(OnDisk<EventDataController>(12).additionalFlags, 2048u);
}

TEST_F(PreparationDataTest, LevelProgressOfTheBaseBalanceIsResolvedFromTheSegment) {
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    const SegmentBalance segment = SegmentOf({"A", "B", "C"});
    EXPECT_EQ(event->GetCurrentLevelIndex(&segment), 0);
    EXPECT_EQ(OnDisk<EventDataController>(12).currentLevelId, "A");

    auto other = EventDataController::GetOrCreateController(*Storage, 13);
    other->Data().currentLevelId = "Z";
    other->Data().currentLevelProgress = 0.5F;
    EXPECT_EQ(other->GetCurrentLevelIndex(&segment), -1);
    EXPECT_EQ(other->GetCurrentLevelIndex(&segment), -1);  // looked up again
    EXPECT_EQ(other->CurrentLevelProgress(), 0.5F);

    // "B" is second in the segment, so its id resolves to index 1, and the lookup itself saves
    // that index.
    other->Data().lastAwardedLevelId = "B";
    EXPECT_EQ(other->GetLastAwardedLevelIndex(&segment), 1);
    EXPECT_EQ(OnDisk<EventDataController>(13).lastAwardedLevelIndex, 1);
    EXPECT_EQ(EventDataController::GetOrCreateController(*Storage, 14)->GetCurrentLevelIndex(nullptr), 0);
}

// With balance index 2 the progress goes to an entry of its own under key 2 instead of the
// record's base fields.
TEST_F(PreparationDataTest, OtherBalanceIndicesKeepTheirOwnProgress) {
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    event->SetBalanceIndex(2);
    EXPECT_EQ(event->CurrentLevelId(), "");
    ASSERT_EQ(OnDisk<EventDataController>(12).progress->count(2), 1u);
    EXPECT_EQ(event->GetCurrentLevelIndex(nullptr), 0);
    EXPECT_EQ(event->GetLastAwardedLevelIndex(nullptr), -1);
    event->SetCurrentLevel(3, "D", 0.25F);
    event->SetLastAwardedLevel(2, "C");
    const EventPersistantData stored = OnDisk<EventDataController>(12);
    // The entry holds level id "D", level index 3, last awarded index 2 and progress 0.25.
    EXPECT_EQ(stored.progress->at(2), (EventVariantProgressPersistantData{"D", 3, 2, 0.25F}));
    EXPECT_EQ(stored.currentLevelIndex, -1);  // the base balance's fields stay
    EXPECT_EQ(stored.lastAwardedLevelId, "");
}

// The record starts with the older list s0, s1, s2. Asking for segment 7 is out of range and falls
// back to s0, which becomes the event's one segment while the list is emptied.
TEST_F(PreparationDataTest, OlderSegmentListGivesOneSegmentOnce) {
    auto packages = EventPackagesDataController::GetOrCreateController(*Storage, 12);
    EXPECT_EQ(packages->GetSegmentBalance(0), nullptr);
    packages->Data().balance->segmentsBalance->push_back(SegmentOf({"s0"}));
    packages->Data().balance->segmentsBalance->push_back(SegmentOf({"s1"}));
    packages->Data().balance->segmentsBalance->push_back(SegmentOf({"s2"}));
    SegmentBalance* picked = packages->GetSegmentBalance(7);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->balance->front().levelId, "s0");
    EXPECT_TRUE(picked->IsPrepared);
    const EventPackagesPersistantData stored = OnDisk<EventPackagesDataController>(12);
    EXPECT_TRUE(stored.balance->segmentsBalance->empty());
    EXPECT_EQ(stored.segmentBalance->balance->front().levelId, "s0");
    // The choice is final: asking for segment 1 now still gives s0, as the list it would have come
    // from is gone.
    EXPECT_EQ(packages->GetSegmentBalance(1)->balance->front().levelId, "s0");

    EventBalance chosen;
    chosen.levelsMode = 1;
    chosen.segmentsBalance.emplace();
    chosen.segmentsBalance->push_back(SegmentOf({"x"}));
    // The segment passed on its own wins: "y" is stored and the balance's own list with "x" is
    // dropped.
    packages->SetBalance(chosen, SegmentOf({"y"}));
    EXPECT_TRUE(packages->Balance().segmentsBalance->empty());
    EXPECT_EQ(OnDisk<EventPackagesDataController>(12).segmentBalance->balance->front().levelId, "y");
}

// An older entry of three numbers, {4, 9, 100}, is read as a package with those numbers and empty
// or zero values for the rest.
TEST_F(PreparationDataTest, PackageListsAreClearedButBalanceAndFlagsStay) {
    auto packages = EventPackagesDataController::GetOrCreateController(*Storage, 12);
    packages->Data().packages->push_back({4, 9, 100});
    EXPECT_EQ(packages->Packages(), (EventPackagesDataController::PackageList{{4, 9, 100, 0, "", 0}}));
    EventPackagesDataController::PackageArray current;
    current.push_back({1, 1, 1, 10, "b.qfr", 0});
    packages->SetPackages(current, {{4, 2, 2, 20, "l.qfr", 0}});
    packages->SetBalanceSet(true);
    packages->ClearPackagesData();
    const EventPackagesPersistantData stored = OnDisk<EventPackagesDataController>(12);
    EXPECT_TRUE(stored.packagesCurrent->empty());
    EXPECT_TRUE(stored.packages->empty());
    // The value 4 is the bit set by SetBalanceSet, which clearing the packages leaves alone.
    EXPECT_EQ(stored.flags, 4u);
    EXPECT_TRUE(packages->PackagesUpdate().empty());
}

// The bad bytes go to the copy's name, 12_back00. A plain file named 12 would be taken for the
// older form and handed to migration instead.
TEST_F(PreparationDataTest, DamagedFileIsReportedAndReplacedByANewRecord) {
    const fs::path events = PreparationDataPaths::EventsDirectory();
    fs::create_directories(events);
    std::ofstream(events / "12_back00", std::ios::binary) << "not a container";
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    EXPECT_EQ(event->State(), PreparationEventState::New);
    // This call resolves the level of the new record to 0 and saves it, which is what the last
    // check of the test finds on disk.
    EXPECT_EQ(event->GetCurrentLevelIndex(nullptr), 0);
    const auto reports = HandledReports();
    ASSERT_EQ(reports.size(), 1u);
    // The data folder is masked in what leaves the device.
    const std::string data = (Folder / "data").string();
    // The substr below is right only if the path starts with the data folder, so that is checked
    // first. The report names the logical file 12, without the suffix of the copy.
    ASSERT_EQ((events / "12").string().rfind(data, 0), 0u);
    EXPECT_EQ(reports[0]["source"], "_persistentDataPath" + (events / "12").string().substr(data.size()));
    EXPECT_EQ(reports[0]["reason"], "read_exception");
    EXPECT_EQ(reports[0]["object"], "Quillfern.Event.Preparation.EventPersistantData");
    EXPECT_EQ(reports[0]["message"], "None");
    EXPECT_EQ(OnDisk<EventDataController>(12).currentLevelIndex, 0);  // the next save wrote the new record
}

// The file has the plain name 12, so the registry passes it to the migration before it creates the
// wrapper. Afterwards its content is read through the controller and the plain file is gone.
TEST_F(PreparationDataTest, PlainFileOfTheOlderFormIsAdopted) {
    EventConfigData old;
    old.config.emplace().Meta.emplace().EventId = 12;
    old.config->Meta->AnalyticsId = "xmas";
    const fs::path configs = PreparationDataPaths::ConfigsDirectory();
    fs::create_directories(configs);
    const auto bytes = EventConfigDataGeneratedContainer::SerializeContainer(old);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the controller looks for it.
    std::ofstream(configs / "12", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto config = EventConfigDataController::GetOrCreateController(*Storage, 12);
    EXPECT_EQ(config->Config().Meta->AnalyticsId, "xmas");
    EXPECT_TRUE(config->Config().Packages.has_value());  // validated
    EXPECT_FALSE(fs::exists(configs / "12"));

    EventConfigDataController::DeleteControllerAndData(*Storage, 12);
    EXPECT_EQ(EventConfigDataController::Registry::Find(12), nullptr);
    // With the files deleted, reading gives a newly made record, hence the empty id instead of
    // "xmas".
    EXPECT_EQ(OnDisk<EventConfigDataController>(12).config->Meta->AnalyticsId, "");
}

// The 4 is in memory only. The state "merged" must not write it, so disk still gives 0; "may_stop"
// must, without any setter being called.
TEST_F(PreparationDataTest, OpenFilesAreSavedWhenThePlaySessionMayStop) {
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    event->Data().contentSegment = 4;
    SendSession("merged");
    EXPECT_EQ(OnDisk<EventDataController>(12).contentSegment, 0u);
    SendSession("may_stop");
    EXPECT_EQ(OnDisk<EventDataController>(12).contentSegment, 4u);
}

// A plain file takes the name of the events folder, so nothing can be stored below it. The setter
// still keeps 3 in memory, and the failure shows only in the reports.
TEST_F(PreparationDataTest, FailedWriteIsReportedAndTheDataStays) {
    const fs::path events = PreparationDataPaths::EventsDirectory();
    fs::create_directories(events.parent_path());
    std::ofstream(events) << "a file where the folder should be";
    auto event = EventDataController::GetOrCreateController(*Storage, 12);
    event->SetContentSegment(3);
    EXPECT_EQ(event->ContentSegment(), 3u);
    const auto reports = HandledReports();
    ASSERT_FALSE(reports.empty());
    // There may be several reports here, so the last one is checked instead of an exact count.
    EXPECT_EQ(reports.back()["reason"], "write_exception");
    EXPECT_EQ(reports.back()["message"], "Undefined");
    EXPECT_EQ(reports.back()["object"], "Quillfern.Event.Preparation.EventPersistantData");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
