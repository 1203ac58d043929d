// The quest type registered with the framework's real events controller:
// the remote switch, the version rule at initialization, and master
// configurations that the event service sends reaching the quest's
// processor and becoming quest instances, with the common data's lists
// following them on disk.

#include "sdk/events/types/quest/controller/bramblerun_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/public_api/testing/framework_sub_controllers.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace fs = std::filesystem;
using Core::MasterConfigEvent;

// The package types decide what is left out, and each package id is id * 10 + type, so Quest(3,
// {1, 2, 4}) has packages 31, 32 and 34. Type 106 routes the event to the quest type.
MasterConfigEvent Quest(std::uint32_t id, std::vector<std::uint32_t> packageTypes = {1, 2, 3, 4}) {
    MasterConfigEvent event;
    event.Meta = Core::MasterConfigEventMeta{106, id, 1000, "quest_" + std::to_string(id), 3600, std::nullopt};
    event.Awards = Serializer::Array<Core::MasterConfigEventAward>{{501, 1}};
    event.Packages.emplace();
    for (auto type : packageTypes) {
        event.Packages->push_back({type, id * 10 + type, 1000, 2048, "p/" + std::to_string(id), 0});
    }
    return event;
}

// The bytes as the feed delivers them. An empty list leaves Content unset instead of storing an
// empty array, so Body({}) is a successful configuration without any content.
std::vector<std::uint8_t> Body(const std::vector<MasterConfigEvent>& events) {
    Core::MasterConfig config;
    config.Success = true;
    if (!events.empty()) {
        config.Content.emplace();
        config.Content->assign(events.begin(), events.end());
    }
    return Core::MasterConfigGeneratedContainer::SerializeContainer(config);
}

class BramblerunControllerTest : public Core::Testing::EventsControllerFixture {
protected:
    // The base goes first because Folder is used right after it. The cached directories are reset
    // only once the new paths are set, so that they are worked out again from this test's folder.
    void SetUp() override {
        EventsControllerFixture::SetUp();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    }
    // Starts the framework with the quest type (remote config as given) and
    // initializes it.
    void Start(const nlohmann::json& remoteConfig = nlohmann::json::object(), bool enabledByDefault = true) {
        StartServices(remoteConfig);
        Restart(enabledByDefault);
    }
    // A new app run on the same native services and files.
    void Restart(bool enabledByDefault = true) {
        // The framework's controller is released before the type it was given. Folder, Bundle and
        // Feed stay as they are, so what the last run saved is what the next one finds.
        Controller.reset();
        Type.reset();
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        // A new storage object over the same path, so the next run starts from the files instead
        // of from objects of the run before.
        Storage = std::make_shared<LocalData::LocalStorage>(LocalData::LocalStorageConfig::Create(1), services);
        Type = std::make_shared<BramblerunController>(
            BramblerunControllerInitializationData(std::make_shared<BramblerunSettingsScriptable>(),
                                                   Bundle->ConfigController, Storage, false, enabledByDefault, {}));
        Bundle->EventTypeControllers = {Type};
        // The same Feed is passed in on each run, so a test sends configurations in the same way
        // before and after Restart.
        Controller = std::make_unique<Core::EventsController>(Core::Testing::FrameworkSubControllers(Feed, Recorded));
        Controller->Initialize(Bundle);
    }
    void TearDown() override {
        Controller.reset();
        Type.reset();
        EventsControllerFixture::TearDown();
    }
    // Reads the file itself, so a check on the result proves that the change was saved and not
    // only made in memory. A failed read is reported but does not stop the test, and bytes that
    // cannot be decoded give empty data.
    BramblerunCommonData CommonOnDisk() {
        auto read = Storage->IO().Read((fs::path(Type->ModuleFolder()) / "common_data").string());
        EXPECT_TRUE(read.IsSuccess);
        return BramblerunCommonDataGeneratedContainer::DeserializeContainer(read.Bytes)
            .value_or(BramblerunCommonData{});
    }
    // Keeps the order of the list. An absent list and an empty one both give no ids, so checks
    // through this helper do not tell them apart.
    static std::vector<std::uint32_t> Ids(const std::optional<std::vector<BramblerunEventMetaData>>& list) {
        std::vector<std::uint32_t> ids;
        for (const auto& m : list.value_or(std::vector<BramblerunEventMetaData>{})) ids.push_back(m.EventId);
        return ids;
    }
    // Reduces the recorded analytics to the quest's own state changes as "state uid", such as "new
    // 1", in the order they were recorded. The list grows over the whole test, so a size that
    // stays the same means that nothing new was sent.
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (id != "lo_state") continue;
            const auto e = nlohmann::json::parse(json);
            if (e.value("lo_type", "") == "bramble-run") {
                out.push_back(e["state"].get<std::string>() + " " + std::to_string(e["uid"].get<int>()));
            }
        }
        return out;
    }

    std::shared_ptr<LocalData::LocalStorage> Storage;
    std::shared_ptr<BramblerunController> Type;
    Core::Testing::MasterConfigFeed Feed;
    std::shared_ptr<Core::Testing::StartUpLog> Recorded = std::make_shared<Core::Testing::StartUpLog>();
};

// One row: the remote JSON, the default given by the game and the expected result. The default
// counts only when the key is absent: value 2 is off although the default is true, and value 1 is
// on although it is false.
struct SwitchCase {
    const char* config;
    bool byDefault;
    bool enabled;
};

class BramblerunSwitchTest : public BramblerunControllerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(BramblerunSwitchTest, TheRemoteSwitchTurnsTheTypeOnOnlyAtOne) {
    Start(nlohmann::json::parse(GetParam().config), GetParam().byDefault);
    EXPECT_EQ(Type->IsEnabled(), GetParam().enabled);
    // The marker file shows whether initialization got as far as the storage: a type that is
    // switched off must leave none behind. Instance is set by the constructor, so the next check
    // holds for the disabled rows too.
    EXPECT_EQ(fs::exists(fs::path(Type->ModuleFolder()) / "local_storage_migrated"), GetParam().enabled);
    EXPECT_EQ(BramblerunController::Instance(), Type.get());
}

INSTANTIATE_TEST_SUITE_P(Values, BramblerunSwitchTest,
                         ::testing::Values(SwitchCase{"{}", true, true}, SwitchCase{"{}", false, false},
                                           SwitchCase{R"({"events_bramble_run_enabled":2})", true, false},
                                           SwitchCase{R"({"events_bramble_run_enabled":1})", false, true}));

TEST_F(BramblerunControllerTest, ConfiguredQuestEventsBecomeInstancesAndTheirMetasAreSaved) {
    Start();
    ASSERT_TRUE(Type->IsEnabled());
    EXPECT_EQ(CommonOnDisk().Version, "1.8.0");
    EXPECT_TRUE(Type->GetCachedEvents().empty());

    // Event 3 lacks its localization package and is not taken.
    Feed.ReceiveBytes(Body({Quest(1), Quest(3, {1, 2, 4}), Quest(2)}));
    // The live list and the saved one are checked separately, since the instances sit in the
    // processor while the records are in the common data.
    EXPECT_EQ(Type->GetCachedEvents(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(Ids(CommonOnDisk().CachedEvents), (std::vector<std::uint32_t>{1, 2}));
    // Without start conditions each is started at once: a wait while the
    // conditions are watched and one once they are reached.
    EXPECT_EQ(States(), (std::vector<std::string>{"new 1", "wait 1", "wait 1", "new 2", "wait 2", "wait 2"}));
    const auto first = Type->Processor.GetEvent(1);
    EXPECT_EQ(first->MetaData()->AnalyticsId, "quest_1");
    // The packages of a first configuration become the current ones as they are, with nothing left
    // waiting as an update.
    EXPECT_EQ(first->MetaData()->PackagesData->Current, Quest(1).Packages);
    // Idle events are not playable yet.
    const auto infos = Controller->PublicApi()->Events()->GetEventsInfos();
    ASSERT_TRUE(infos.has_value());
    EXPECT_TRUE(infos->empty());

    // The same configuration again updates the live instances.
    Feed.ReceiveBytes(Body({Quest(1), Quest(2)}));
    // Compares the pointers, so an equal but newly built instance would fail here. The count of
    // six states below shows that the event was not announced or started a second time.
    EXPECT_EQ(Type->Processor.GetEvent(1), first);
    EXPECT_EQ(States().size(), 6U);

    // Event 2 leaves the configuration: marked removed, still live this run.
    Feed.ReceiveBytes(Body({Quest(1)}));
    auto disk = CommonOnDisk();
    // Event 2 moves between the saved lists at once, from CachedEvents to PreRemovedEvents, while
    // its instance stays in the processor until the run ends.
    EXPECT_EQ(Ids(disk.CachedEvents), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Ids(disk.PreRemovedEvents), std::vector<std::uint32_t>{2});
    EXPECT_TRUE(disk.PreRemovedEvents->front().HasFlag(BramblerunEventFlags::RemovedFromConfig));
    EXPECT_EQ(Type->GetCachedEvents(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(States().back(), "disappeared 2");

    // It comes back in the same run: restored and updated, not created again.
    const auto second = Type->Processor.GetEvent(2);
    Feed.ReceiveBytes(Body({Quest(1), Quest(2)}));
    EXPECT_EQ(Type->Processor.GetEvent(2), second);
    EXPECT_EQ(Ids(CommonOnDisk().CachedEvents), (std::vector<std::uint32_t>{1, 2}));
    // Moving the record back to the cached list is not enough: a flag left set would still mark
    // the event as removed.
    EXPECT_FALSE(second->MetaData()->HasFlag(BramblerunEventFlags::RemovedFromConfig));
}

TEST_F(BramblerunControllerTest, AnEventRemovedInOneRunIsTerminatedAtTheNextStart) {
    Start();
    Feed.ReceiveBytes(Body({Quest(1), Quest(2)}));
    Feed.ReceiveBytes(Body({}));  // no quest events: every cached one is marked removed
    EXPECT_EQ(Ids(CommonOnDisk().PreRemovedEvents), (std::vector<std::uint32_t>{1, 2}));

    // Termination of the pre-removed events belongs to initialization, so it takes a new run to
    // see it. Until then both events are only marked.
    Restart();
    auto read = Storage->IO().Read((fs::path(Type->ModuleFolder()) / "finish_data").string());
    ASSERT_TRUE(read.IsSuccess);
    EXPECT_EQ(Ids(BramblerunFinishDataGeneratedContainer::DeserializeContainer(read.Bytes)->FinishedEvents),
              (std::vector<std::uint32_t>{1, 2}));
    // The list is emptied once its events are recorded as finished, so a later start does not
    // terminate them again.
    EXPECT_TRUE(Ids(CommonOnDisk().PreRemovedEvents).empty());

    // A terminated event that had left the configuration comes back with it.
    Feed.ReceiveBytes(Body({Quest(1), Quest(4)}));
    // Event 1 is in the finished list by now and is still taken, because it ended by leaving the
    // configuration and was never played to its end. Event 4 is simply new.
    EXPECT_EQ(Type->GetCachedEvents(), (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(Ids(CommonOnDisk().CachedEvents), (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(BramblerunControllerTest, TerminatingALiveEventMovesItToTheFinishedList) {
    Start();
    Feed.ReceiveBytes(Body({Quest(1), Quest(2)}));
    // The state is set before the move because it decides what later configurations do: an event
    // that ended as Finished stays out, unlike the terminated ones in the test above.
    Type->Processor.GetEvent(1)->MetaData()->GeneralState = static_cast<std::uint8_t>(BramblerunGeneralState::Finished);
    Type->Processor.MoveToFullyFinished(Type->Processor.GetEvent(1));
    EXPECT_EQ(Type->GetCachedEvents(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(Ids(CommonOnDisk().CachedEvents), std::vector<std::uint32_t>{2});
    // A finished event that is fully finished is skipped by later configurations.
    Feed.ReceiveBytes(Body({Quest(1), Quest(2)}));
    EXPECT_EQ(Type->GetCachedEvents(), std::vector<std::uint32_t>{2});
    // Starts as true so that the false below proves the method writes the value even when it finds
    // no event.
    bool paused = true;
    EXPECT_FALSE(Type->TryGetEventPausedState(1, paused));
    EXPECT_FALSE(paused);
    EXPECT_TRUE(Type->TryGetEventPausedState(2, paused));
}

TEST_F(BramblerunControllerTest, InstancesTakeDurationsRepairStatesAndKeepTheirSegment) {
    Start();
    Feed.ReceiveBytes(Body({Quest(1)}));
    const auto event = Type->Processor.GetEvent(1);
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().Duration, 3600U);

    // Differs from the first configuration in its duration alone. The event is still Idle, so the
    // change from 3600 to 7200 reaches the saved record as well as the held configuration.
    auto longer = Quest(1);
    longer.Meta->DurationSec = 7200;
    Feed.ReceiveBytes(Body({longer}));
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().Duration, 7200U);
    EXPECT_EQ(event->Config().Meta->DurationSec, 7200U);

    // A newer levels package waits as the one pending update.
    auto newerLevels = longer;
    // back() is the package of type 4, the last in the default list. The other three equal the
    // current ones, so the update list must hold exactly one entry.
    newerLevels.Packages->back().UpdatedAtUnix = 2000;
    Feed.ReceiveBytes(Body({newerLevels}));
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().PackagesData->Update,
              std::vector<Core::MasterConfigEventPackage>{newerLevels.Packages->back()});

    // This call is not a plain read: it selects and saves the segment if that has not happened
    // yet, so it has to come before the check of the flag on disk.
    EXPECT_EQ(event->GetSegment(), 0);
    EXPECT_TRUE(CommonOnDisk().CachedEvents->front().HasFlag(BramblerunEventFlags::SegmentSelected));

    // A finished event keeps its configuration.
    event->MetaData()->GeneralState = static_cast<std::uint8_t>(BramblerunGeneralState::Finished);
    Feed.ReceiveBytes(Body({Quest(1)}));
    EXPECT_EQ(event->Config().Meta->DurationSec, 7200U);

    // A stored state this version does not know reads as Idle after a restart.
    event->MetaData()->GeneralState = 7;
    // The state was changed in memory only. Without this save the restart would load the older
    // record and the unknown value 7 would never be read.
    Type->CommonData().SaveCommon();
    Restart();
    Feed.ReceiveBytes(Body({Quest(1)}));
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().GeneralStateEnum(), BramblerunGeneralState::Idle);
    // The new instance takes the configured duration when it initializes, since no balance has
    // been applied yet, so the saved 7200 goes back to 3600.
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().Duration, 3600U);

    // A next-try wait that has not ended pauses the event.
    auto& gameplay = *Type->Processor.GetEvent(1)->DataProvider().Data().GameplayData;
    gameplay.IsInNextTryTimeout = true;
    gameplay.NextTryTimeoutFinishDate =
        Quillfern::Extensions::SystemDateTimeUnixExt::ToUnixTimestamp(Quillfern::Core::QTime::Now()) + 600;
    bool paused = false;
    EXPECT_TRUE(Type->TryGetEventPausedState(1, paused));
    EXPECT_TRUE(paused);
    // The timeout flag stays set and only the date moves into the past, which shows that the flag
    // alone does not pause an event.
    gameplay.NextTryTimeoutFinishDate = 1;
    EXPECT_TRUE(Type->TryGetEventPausedState(1, paused));
    EXPECT_FALSE(paused);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
