/*
 * Checks how the controller starts: its registration with the events controller, the remote switch
 * and its default, and the upgrade of older stored data. A test calls `Start` for the services and
 * storage, then `Make` for a controller, then initializes it alone or through a real
 * `EventsController`. The data registries and `Instance()` are static and outlive a test, so the
 * fixture empties the registries around each one and destroys its controllers before their
 * storage.
 */
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/controller/testing/recording_sub_controllers.h"
#include "sdk/events/types/preparation/data/event_config_data_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"

namespace Quillfern::Event::Preparation {
namespace {

namespace fs = std::filesystem;
using Events::Core::EventsController;

// The real events controller (over recording framework sub-controllers),
// the real native services on the stand-in SDK and a fresh app folder.
class EventPreparationControllerTest : public Events::Core::Testing::EventsControllerFixture {
protected:
    // The base goes first because `Folder` comes from it.
    void SetUp() override {
        EventsControllerFixture::SetUp();
        fs::create_directories(Folder / "app");
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Directories cached by an earlier test would otherwise still be used after the paths have
        // changed.
        Core::ApplicationUtils::ResetCachedDirectories();
        Forget();
    }
    // The controllers hold a reference to `*Storage`, so `Types` is cleared well before `Storage`
    // is reset.
    void TearDown() override {
        Forget();
        Types.clear();
        EventsControllerFixture::TearDown();
        Storage.reset();
    }
    // Drops the data controllers held in memory but not what they have stored. Called in the
    // middle of a test, it stands for a restart of the app: the next lookup has to load from
    // `Storage`.
    static void Forget() {
        EventsDataController::ForgetController();
        EventDataController::Registry::Clear();
        EventPackagesDataController::Registry::Clear();
        EventConfigDataController::Registry::Clear();
    }
    // Must run before `Make`, which dereferences `Storage` and takes its services from `Bundle`.
    void Start(const nlohmann::json& remoteConfig) {
        StartServices(remoteConfig);
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        Storage.emplace(LocalData::LocalStorageConfig::Create(2), services);
    }
    // Keeps a share of each controller in `Types`, so one made earlier stays alive when a second
    // takes over `Instance()`.
    std::shared_ptr<EventPreparationController> Make(bool enabledByDefault = true) {
        auto type = std::make_shared<EventPreparationController>(Bundle->AppController, Bundle->ConfigController,
                                                                 *Storage, EventPreparationSettings{},
                                                                 std::vector<std::uint32_t>{5}, enabledByDefault);
        Types.push_back(type);
        return type;
    }
    // Initializes the type as the events controller does.
    bool Initialize(EventPreparationController& type) {
        // Starts as true, so a false result proves that `Initialize` wrote the flag.
        bool needClear = true;
        type.Initialize(Events::Core::EventInitializationData{}, needClear);
        return needClear;
    }

    // Optional because it can be built only after `SetUp` has configured the folders.
    std::optional<LocalData::LocalStorage> Storage;
    std::vector<std::shared_ptr<EventPreparationController>> Types;
};

// The full path through a real events controller, where the other tests call `Initialize`
// directly.
TEST_F(EventPreparationControllerTest, RegisteredWithTheEventsControllerItIsInitializedAndWritesItsData) {
    Start({{"events_preparation_enabled", 1}});
    auto type = Make();
    EXPECT_EQ(EventPreparationController::Instance(), type.get());
    EXPECT_EQ(type->EventTypeId(), 101u);
    EXPECT_EQ(type->EventTypeName(), "holiday");
    EXPECT_EQ(type->Version(), "2.6.3");
    Bundle->EventTypeControllers = {type};
    auto log = std::make_shared<Events::Core::Testing::StartUpLog>();
    Controller = std::make_unique<EventsController>(Events::Core::Testing::RecordingSubControllers(log));
    Controller->Initialize(Bundle);

    EXPECT_TRUE(EventsController::IsInitialized());
    EXPECT_TRUE(type->IsEnabled());
    EXPECT_EQ(log->RegisteredTypes, 1u);
    EXPECT_EQ(EventsDataController::GetOrCreateController(*Storage)->Version(), "2.6.3");
    // The common data reaches the disk during initialization, before a configuration has arrived.
    EXPECT_TRUE(fs::exists(fs::path(PreparationDataPaths::ModuleDirectory()) / "common_data_back00"));
    EXPECT_TRUE(type->GetCachedEvents().empty());
    type->SetEvents(std::nullopt);
    EXPECT_FALSE(type->Processor.LastEvents().has_value());
}

// The default is on, but the key is present, so the fallback is not used and 2 fails the
// comparison with 1.
TEST_F(EventPreparationControllerTest, OnlyTheValueOneOfTheSwitchEnablesTheType) {
    Start({{"events_preparation_enabled", 2}});
    auto type = Make(true);
    EXPECT_FALSE(Initialize(*type));
    EXPECT_FALSE(type->IsEnabled());
    EXPECT_FALSE(fs::exists(PreparationDataPaths::ModuleDirectory()));  // nothing started
}

// The remote configuration is empty, so both controllers fall back to their flag. The second one
// replaces the first in `Instance()` without destroying it.
TEST_F(EventPreparationControllerTest, WithoutTheSwitchTheDefaultDecides) {
    Start(nlohmann::json::object());
    auto off = Make(false);
    Initialize(*off);
    EXPECT_FALSE(off->IsEnabled());
    auto on = Make(true);
    EXPECT_EQ(EventPreparationController::Instance(), on.get());
    Initialize(*on);
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_EQ(off->EventTypeId(), 101u);  // the first one still answers
}

// One event waits, two are active and one is finished; the controller reports just the two active
// ones.
TEST_F(EventPreparationControllerTest, OldStoredDataAsksToClearTheCachedConfigAndActiveEventsAreReported) {
    Start(nlohmann::json::object());
    {
        // The inner scope ends the use of this data controller, and `Forget` empties the registry,
        // so the type made below reads version 2.2.9 back from storage.
        auto common = EventsDataController::GetOrCreateController(*Storage);
        common->Data().version = "2.2.9";
        common->CreateOrUpdateCachedEvent(11, PreparationEventState::Wait);
        common->CreateOrUpdateCachedEvent(12, PreparationEventState::Active);
        common->CreateOrUpdateCachedEvent(13, PreparationEventState::Finished);
        common->CreateOrUpdateCachedEvent(14, PreparationEventState::Active);
        Forget();
    }
    auto type = Make();
    EXPECT_TRUE(Initialize(*type));
    EXPECT_EQ(type->GetCachedEvents(), (std::vector<std::uint32_t>{12, 14}));
    // A second restart: the first initialization stored the current version, so there is nothing
    // left to clear.
    Forget();
    auto again = Make();
    EXPECT_FALSE(Initialize(*again));  // the version is current now
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
