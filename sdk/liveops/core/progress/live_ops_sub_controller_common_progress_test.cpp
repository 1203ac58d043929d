/*
 * Runs the common progress sub-controller against a preference file in the fixture's folder, so
 * saved data is checked by loading it again. Start flushes the present store, opens the file anew
 * and initializes a fresh sub-controller; StartOver first replaces the file with a given record.
 * The clock is fixed to Now, which makes upgrade times exact, and each version passed to the
 * upgrade callback is collected in Upgrades. Together the tests go through first start, upgrade,
 * unreadable data, finished events, sync and migration.
 */
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "sdk/core/q_time.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/crypto/mock_crypto_provider.h"
#include "sdk/persistence/stores/file_data_providers.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace LiveOps {
namespace {

namespace Q = Quillfern;
using Engine::DateTime;

// The sub-controller over the real preference file, started again as at a
// new launch whenever a test needs to see what was stored. A second store
// in its own file stands for the host's sync copy.
class CommonProgressTest : public Q::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Q::Native::WrapperContext::Reset();
        Install();
        // Set before Start, since Initialize reads the time when it handles an upgrade.
        Q::Core::QTime::SetClock([this] { return Now; });
        Start();
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture, so it is replaced before the fixture
        // goes away.
        Q::Core::QTime::SetClock({});
        Q::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // A new launch over the same file; `Upgrades` gets each reported version.
    void Start(DateTime installDate = DateTime(2024, 1, 1, 7, 0, 0)) {
        // Flushes the previous launch's values before the file is opened again. Store is null on
        // the first start and after StartOver, so nothing is flushed then.
        if (Store) Store->ForceSave();
        ::Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Store =
            std::make_shared<Q::DataManagement::PrefsDataProvider>(std::make_shared<Q::Json::StandardJsonProvider>());
        Progress = std::make_unique<LiveOpsSubControllerCommonProgress>(nullptr);
        Progress->Initialize(Store, "2.0.0", installDate, [this](const std::string& v) { Upgrades.push_back(v); });
    }
    // Writes the stored record's JSON as an older module left it, then starts.
    void StartOver(const nlohmann::json& record, DateTime installDate = DateTime(2024, 1, 1, 7, 0, 0)) {
        // With Store cleared, Start skips its flush, which could otherwise write the old values
        // over the file prepared below.
        Progress.reset();
        Store.reset();
        // The record is dumped twice because the store holds it as JSON text inside the outer
        // object. The temporary stream closes at the end of this statement, so the file is
        // complete before Start reads it.
        std::ofstream(Folder / "preferences.json") << nlohmann::json{{"LiveOps.CommonProgress", record.dump()}}.dump();
        Start(installDate);
    }

    // Becomes 20240506123015 as a stored time.
    DateTime Now{2024, 5, 6, 12, 30, 15};
    std::shared_ptr<Q::DataManagement::PrefsDataProvider> Store;
    std::unique_ptr<LiveOpsSubControllerCommonProgress> Progress;
    // Grows across launches, so tests clear it before they check a further start.
    std::vector<std::string> Upgrades;
};

TEST_F(CommonProgressTest, AFirstStartMakesAndSavesANewRecord) {
    // Refers into the present sub-controller, which Start destroys; it must not be used after the
    // relaunch below.
    const auto& p = Progress->CommonProgress();
    EXPECT_EQ(p.InstallDateLong, 20240101070000);
    // A new record's update time is the install date, not the clock's time.
    EXPECT_EQ(p.UpdateModuleDateLong, 20240101070000);
    EXPECT_EQ(p.AppVersion, "2.0.0");
    EXPECT_EQ(p.ModuleVersion, "3.0.9");
    EXPECT_EQ(p.InstallModuleVersion, "3.0.9");
    EXPECT_EQ(p.CurrentEventId, -1);
    EXPECT_TRUE(Upgrades.empty());
    // Saves by itself, so the id has to survive the relaunch without another call.
    Progress->SetCurrentEventId(12);
    Start(DateTime(2024, 2, 1));
    EXPECT_EQ(Progress->CurrentEventId(), 12);
    // A later install date from the host changes nothing.
    EXPECT_EQ(Progress->InstallDateLong(), 20240101070000);
    EXPECT_TRUE(Upgrades.empty());
}

TEST_F(CommonProgressTest, AnOlderModuleVersionIsReportedThenReplaced) {
    struct Case {
        std::string Stored;
        std::string Reported;
        std::string InstallModule;
    };
    // The second case names no version; Initialize then fills in the first module version and
    // reports that one.
    for (const auto& c : {Case{"2.5.0", "2.5.0", "2.5.0"}, Case{"", "1.0.0", "1.0.0"}}) {
        SCOPED_TRACE(c.Reported);
        Upgrades.clear();
        StartOver({{"ModuleVersion", c.Stored},
                   {"InstallModuleVersion", c.Stored},
                   {"AppVersion", "1.1.0"},
                   {"InstallDateLong", 20230101000000},
                   {"CurrentEventId", 4}});
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(Upgrades, std::vector<std::string>{c.Reported});
        const auto& p = Progress->CommonProgress();
        EXPECT_EQ(p.ModuleVersion, "3.0.9");
        EXPECT_EQ(p.InstallModuleVersion, c.InstallModule);
        EXPECT_EQ(p.UpdateModuleDateLong, 20240506123015);
        // Start passes 2.0.0, but an existing record keeps the app version it was made with.
        EXPECT_EQ(p.AppVersion, "1.1.0");
        EXPECT_EQ(p.CurrentEventId, 4);
        Upgrades.clear();
        // A second launch with no report shows that the new module version was saved, not just set
        // in memory.
        Start();
        EXPECT_TRUE(Upgrades.empty());
        EXPECT_EQ(Progress->CommonProgress().ModuleVersion, "3.0.9");
    }
}

TEST_F(CommonProgressTest, AnEarlierHostInstallDateIsTakenAndSaved) {
    // SetUp has already stored 20240101070000, so this launch brings an earlier date to an
    // existing record.
    Start(DateTime(2023, 12, 24, 8, 0, 0));
    EXPECT_EQ(Progress->InstallDateLong(), 20231224080000);
    // The default date is later again, so the earlier value can only come from the store.
    Start();
    EXPECT_EQ(Progress->InstallDateLong(), 20231224080000);
}

TEST_F(CommonProgressTest, ADamagedRecordIsReportedAndMadeAnew) {
    Progress.reset();
    Store.reset();
    // The outer JSON is valid and only the record's inner text breaks off, so the failure comes
    // from reading the record, not the file.
    std::ofstream(Folder / "preferences.json") << R"({"LiveOps.CommonProgress":"{\"CurrentEventId\":"})";
    Start();
    EXPECT_EQ(Progress->CurrentEventId(), -1);
    EXPECT_EQ(Progress->CommonProgress().ModuleVersion, "3.0.9");
    // Waits so that a report still being processed is not missed when the events are read.
    Sdk->WaitIdle();
    // Stays empty when no event matches, and the search for the save key below then fails the
    // test.
    std::string report;
    for (const auto& [name, json] : Events()) {
        if (name == "game_handled_exception" && json.find(R"("module":"liveops")") != std::string::npos) report = json;
    }
    EXPECT_NE(report.find("LiveOps.CommonProgress"), std::string::npos) << report;
}

TEST_F(CommonProgressTest, FinishedEventsAndTutorials) {
    Progress->AddFinishedEvent(10, LiveOpsEventState::Won, 20240201000000);
    Progress->AddFinishedEvent(11, LiveOpsEventState::Missed, 20240202000000);
    Progress->AddFinishedEvent(12, LiveOpsEventState::Won, 20240203000000);
    EXPECT_EQ(Progress->GetFinishedEvents(LiveOpsEventState::Won).size(), 2u);
    EXPECT_EQ(Progress->GetFinishedEvents(LiveOpsEventState::Idle).size(), 3u);
    // Ids come back in the order the events were added.
    EXPECT_EQ(Progress->GetFinishedEventsIds(), (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(Progress->IsEventFinished(11));
    EXPECT_FALSE(Progress->IsEventFinished(13));
    EXPECT_TRUE(Progress->HasNotMissedFinishedEvent());
    const LiveOpsFinishedEvent* finished = nullptr;
    EXPECT_TRUE(Progress->CommonProgress().IsEventFinished(12, finished));
    EXPECT_EQ(finished->FinishedTimeLong, 20240203000000);

    EXPECT_FALSE(Progress->IsTutorialCompleted(LiveOpsEventType::map));
    Progress->CompleteTutorial(LiveOpsEventType::map);
    // The repeat must not add a second entry, which the size check after the relaunch confirms.
    Progress->CompleteTutorial(LiveOpsEventType::map);
    Start();
    EXPECT_TRUE(Progress->IsTutorialCompleted(LiveOpsEventType::map));
    EXPECT_EQ(Progress->CommonProgress().FinishedTutorials.size(), 1u);
    // CompleteTutorial saved the finished events added before it too.
    EXPECT_EQ(Progress->GetFinishedEventsIds().size(), 3u);
}

TEST_F(CommonProgressTest, OnlyMissedFinishedEventsCountAsNone) {
    // An empty list and a list holding nothing but Missed entries have to give the same answer.
    EXPECT_FALSE(Progress->HasNotMissedFinishedEvent());
    Progress->AddFinishedEvent(3, LiveOpsEventState::Missed, 0);
    EXPECT_FALSE(Progress->HasNotMissedFinishedEvent());
}

TEST_F(CommonProgressTest, SyncCopiesMergeFinishedEventsTutorialsAndInstallTime) {
    // Finish time 1 differs from the 2 in the other copy, so the test can tell which one is kept.
    Progress->AddFinishedEvent(10, LiveOpsEventState::Lost, 1);
    Progress->SetIsOldUser(true);
    Progress->SaveCommonProgress();

    auto other =
        std::make_shared<Q::DataManagement::PrefsDataProvider>(std::make_shared<Q::Json::StandardJsonProvider>());
    // Leaves the other store without a record, so the first merge takes the path that returns
    // false.
    other->DeleteAll();
    // Both outputs start with values the call has to overwrite, 0 with -1 and true with false.
    int otherCurrent = 0;
    bool finishCurrent = true;
    EXPECT_FALSE(Progress->MergeProgressFromSync(*other, 12, otherCurrent, finishCurrent));
    EXPECT_EQ(otherCurrent, -1);
    EXPECT_FALSE(finishCurrent);

    LiveOpsCommonProgress theirs("9.9.9", "3.0.9", 20221212000000);
    theirs.CurrentEventId = 15;
    // Event 10 is in both lists and tests Won over Lost. Event 12 is missing from ours and is also
    // the current id passed to the merge, so it has to set finishCurrent.
    theirs.FinishedEvents = {{10, 2, LiveOpsEventState::Won}, {12, 3, LiveOpsEventState::Missed}};
    theirs.FinishedTutorials = {LiveOpsEventType::postcard};
    other->SetValue(LiveOpsSubControllerCommonProgress::SaveKey, theirs);
    EXPECT_TRUE(Progress->MergeProgressFromSync(*other, 12, otherCurrent, finishCurrent));
    EXPECT_EQ(otherCurrent, 15);
    EXPECT_TRUE(finishCurrent);
    EXPECT_EQ(Progress->InstallDateLong(), 20221212000000);
    EXPECT_TRUE(Progress->IsTutorialCompleted(LiveOpsEventType::postcard));
    ASSERT_EQ(Progress->GetFinishedEvents(LiveOpsEventState::Won).size(), 1u);
    // Event 10 took the Won state from the other copy but kept its own finish time.
    EXPECT_EQ(Progress->GetFinishedEvents(LiveOpsEventState::Won)[0].FinishedTimeLong, 1);
    EXPECT_EQ(Progress->GetFinishedEventsIds(), (std::vector<int>{10, 12}));
    // The other copy's id 15 is only handed back; our own id stays as it was.
    EXPECT_EQ(Progress->CurrentEventId(), -1);
    // The merge does not touch this flag, so the local value remains.
    EXPECT_TRUE(Progress->IsOldUser());

    // Our copy goes out whole.
    Progress->SetProgressForSync(*other);
    EXPECT_EQ(
        other->GetValue(LiveOpsSubControllerCommonProgress::SaveKey, LiveOpsCommonProgress{}).FinishedEvents.size(),
        2u);
}

TEST_F(CommonProgressTest, MigrationStoresAnEarlierRecordOnlyWhereNoneIs) {
    LiveOpsCommonProgress earlier("1.0.0", "2.0.0", 20200101000000);
    earlier.CurrentEventId = 8;
    // SetUp has already saved a record, so the migration must leave it alone.
    EXPECT_FALSE(LiveOpsSubControllerCommonProgress::MigrateToQuillLiveOps(*Store, earlier));
    Store->Delete(LiveOpsSubControllerCommonProgress::SaveKey);
    EXPECT_TRUE(LiveOpsSubControllerCommonProgress::MigrateToQuillLiveOps(*Store, earlier));
    EXPECT_EQ(Store->GetValue(LiveOpsSubControllerCommonProgress::SaveKey, LiveOpsCommonProgress{}).CurrentEventId, 8);
    Store->Delete(LiveOpsSubControllerCommonProgress::SaveKey);
    earlier.CurrentEventId = 0;
    // The key is free again and the record is stored, yet the result is false because id 0 is not
    // above 0.
    EXPECT_FALSE(LiveOpsSubControllerCommonProgress::MigrateToQuillLiveOps(*Store, earlier));
}

}  // namespace
}  // namespace LiveOps
