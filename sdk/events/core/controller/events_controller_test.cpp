/*
 * Checks the start-up of EventsController from the outside: which bundles and switch values let it
 * run, in what order it starts its parts, what it hands them and what remains once it is
 * destroyed. Most tests use recording sub-controllers that write their calls to one shared
 * StartUpLog, so a whole start-up can be compared as a list of strings. The usual path is
 * StartServices, which readies the Bundle, then edits to that Bundle, then MakeController and
 * Initialize. Because the controller keeps its state in statics, a test that makes several
 * controllers in turn must destroy one before making the next.
 */
#include "sdk/events/core/controller/events_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/net/http_client.h"
#include "engine/platform/app_paths.h"
#include "hd_source_dir.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/controller/testing/recording_sub_controllers.h"
#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/network/event_core_settings_network.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/config/quill_initialization_exception.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::StartUpLog;
using Testing::TestEventType;

// Keeps one entry per call, holding the length of the list received, so a test can tell no call
// from a call and one list from another.
struct Widgets final : IEventTypeFeatureWinScreenWidgets {
    std::vector<std::size_t> SetupSizes;
    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup) override {
        SetupSizes.push_back(setup.size());
    }
    std::vector<WinScreenWidgetPair> GetWidgets(int) override { return {}; }
};

// The real native services on the stand-in SDK, the real request queue and
// the packaged settings; recording sub-controllers.
class EventsControllerTest : public Testing::EventsControllerFixture {
protected:
    // The new controller is constructed before the assignment releases the old one. If the old one
    // were still alive, it would still be the Instance and the new one would stay empty, so
    // Controller has to be reset first.
    EventsController& MakeController() {
        Controller = std::make_unique<EventsController>(Testing::RecordingSubControllers(Log));
        return *Controller;
    }

    // Shared with the recording sub-controllers, so the calls can still be read after the
    // controller is gone. Tests that loop over cases replace it to start with an empty log.
    std::shared_ptr<StartUpLog> Log = std::make_shared<StartUpLog>();
};

TEST_F(EventsControllerTest, ValidationNamesEveryMissingItemInOrder) {
    StartServices(nlohmann::json::object());
    // A copy of the pointers, not of the objects behind them. A case may therefore reset or
    // replace an item, but changing an object in place would leak into the cases after it.
    const EventsControllerInitializationManagers complete = *Bundle;
    struct Case {
        const char* Name;
        std::function<void(EventsControllerInitializationManagers&)> Damage;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {"complete, no event types, empty widget set-up", [](auto&) {}, ""},
        {"UI adapter and support desk",
         [](auto& m) {
             m.AdapterUi.reset();
             m.Zendesk.reset();
         },
         "AdapterUi is null. Zendesk is null. "},
        {"settings: its parts are not checked", [](auto& m) { m.Settings.reset(); }, "Settings is null. "},
        {"settings parts",
         [](auto& m) {
             // Rebuilds the settings with the scene part alone, so Network and Ui are reported and
             // Scene is not. The last argument is null as well, yet adds no message, because
             // validation looks at three parts only.
             m.Settings = std::make_shared<EventCoreSettingsScriptable>(
                 nullptr, m.Settings->Scene() ? std::make_shared<EventCoreSettingsSceneScriptable>() : nullptr, nullptr,
                 nullptr);
         },
         "Settings.Network is null. Settings.Ui is null. "},
        {"widget set-up", [](auto& m) { m.WidgetSetup.reset(); }, "WidgetSetup is null. "},
        {"everything", [](auto& m) { m = EventsControllerInitializationManagers{}; },
         "Settings is null. AdapterUi is null. AdapterLevels is null. AdapterTutorial is null. AdapterBanner is null. "
         "AdapterRewards is null. AppController is null. ConfigController is null. AbController is null. "
         "QuillUtils is null. QNetwork is null. Zendesk is null. Awards is null. WidgetSetup is null. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EventsControllerInitializationManagers managers = complete;
        c.Damage(managers);
        // Text from an earlier use must not survive: the complete bundle expects an empty string,
        // which holds only if validation clears the argument first.
        std::string error = "left over";
        // One column serves both results: the bundle counts as valid exactly when no message is
        // expected.
        EXPECT_EQ(EventsController::ValidateManagers(managers, error), c.Error.empty());
        EXPECT_EQ(error, c.Error);
    }
}

TEST_F(EventsControllerTest, AMissingOrIncompleteBundleLeavesTheFrameworkOffAndStartsNothing) {
    auto type = std::make_shared<TestEventType>(106, "bramblerun");
    StartServices(nlohmann::json::object(), {type});
    // One missing item is enough to refuse the bundle; the rest of it stays usable, so nothing
    // else can explain the refusal.
    Bundle->AdapterTutorial.reset();
    for (auto managers : {std::shared_ptr<EventsControllerInitializationManagers>(), Bundle}) {
        EventsController& controller = MakeController();
        controller.Initialize(managers);
        EXPECT_FALSE(EventsController::IsEnabled());
        EXPECT_FALSE(EventsController::IsInitialized());
        // Gives up the Instance so that the second round can claim it. Otherwise its controller
        // would be empty and Initialize would throw instead of returning quietly.
        Controller.reset();
    }
    // Checked after both rounds, since the log and the type are shared by them: a single call in
    // either round would show here.
    EXPECT_TRUE(Log->Calls.empty());
    EXPECT_EQ(Log->TimerHostAsked, 0);
    EXPECT_EQ(type->OnInitializeCalls, 0);
}

TEST_F(EventsControllerTest, OnlyTheValueOneOfTheRemoteSwitchEnablesTheFramework) {
    struct Case {
        const char* Name;
        nlohmann::json Config;
        bool Enabled;
    };
    // The row with 2 shows that the switch is compared with one value and not treated as zero or
    // non-zero. The row without the key shows that the default enables the framework.
    const std::vector<Case> cases = {
        {"absent key", nlohmann::json::object(), true},
        {"1", {{"events_core_enabled", 1}}, true},
        {"0", {{"events_core_enabled", 0}}, false},
        {"2", {{"events_core_enabled", 2}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every row needs fresh statics and services, so the fixture is cycled by hand. The calls
        // still pair up: GoogleTest's own SetUp is closed by the first TearDown here, and the last
        // SetUp by GoogleTest's TearDown.
        TearDown();
        SetUp();
        Log = std::make_shared<StartUpLog>();
        auto type = std::make_shared<TestEventType>(106, "bramblerun");
        StartServices(c.Config, {type});
        MakeController().Initialize(Bundle);
        EXPECT_EQ(EventsController::IsEnabled(), c.Enabled);
        EXPECT_EQ(EventsController::IsInitialized(), c.Enabled);
        EXPECT_EQ(type->OnInitializeCalls, c.Enabled ? 1 : 0);
        // Switched off: no request, no file, no sub-controller, no timer host.
        EXPECT_EQ(Log->Calls.empty(), !c.Enabled);
        // The host is asked for on first need, during the subscription, so a switched-off
        // framework does not bring its persistent object into being.
        EXPECT_EQ(Log->TimerHostAsked, c.Enabled ? 1 : 0);
    }
}

// Initialize needs a usable remote config; called before it, the config's
// own error reaches the caller and nothing starts.
TEST_F(EventsControllerTest, InitializeBeforeTheRemoteConfigIsUsableStartsNothing) {
    Settings.ConfigMatchesAppVersion = false;
    auto type = std::make_shared<TestEventType>(106, "bramblerun");
    // The switch is set to 1 and the bundle is complete, so the refusal of the configuration is
    // the one thing left that can stop the start-up.
    StartServices({{"config_app_version", "1.0.0"}, {"events_core_enabled", 1}}, {type});
    // The exception comes out of the read in CheckIsEnabled, before the enabled flag is assigned
    // and before the timer subscription, which is why the flags below are still false.
    EXPECT_THROW(MakeController().Initialize(Bundle), Native::QuillInitializationException);
    EXPECT_FALSE(EventsController::IsEnabled());
    EXPECT_FALSE(EventsController::IsInitialized());
    EXPECT_TRUE(Log->Calls.empty());
    EXPECT_EQ(type->OnInitializeCalls, 0);
}

TEST_F(EventsControllerTest, StartsSubControllersThenEventTypesInTheirFixedOrder) {
    auto quest = std::make_shared<TestEventType>(106, "bramblerun");
    auto preparation = std::make_shared<TestEventType>(101, "preparation");
    // Registered as 106 and then 101, against numeric order, so the expected list proves that
    // types start in the order of registration and not by id.
    StartServices(nlohmann::json::object(), {quest, preparation});
    Bundle->DisabledNewEventsSubs = std::vector<std::uint32_t>{101};
    EventsController& controller = MakeController();
    for (auto* type : {quest.get(), preparation.get()}) {
        // The types write into the same log as the sub-controllers, which places them in the one
        // sequence compared below. The loop variable is captured by value because the hook runs
        // after the loop has ended.
        type->WhenInitialized = [this, type](TestEventType&) {
            Log->Note("type " + std::to_string(type->EventTypeId()));
            EXPECT_FALSE(EventsController::IsInitialized());
        };
    }
    controller.Initialize(Bundle);

    // Comparing the full list also catches extra calls: RemoveCachedMasterConfig must not appear,
    // as neither the game nor a type asked for it.
    EXPECT_EQ(Log->Calls, (std::vector<std::string>{
                              "Network.Initialize",
                              "MasterConfig.Initialize",
                              "Packages.Initialize",
                              "EventsProcessor.Initialize",
                              "BannersAdapter.Initialize",
                              "Ui.Initialize",
                              "Localization.Initialize",
                              "Themes.Initialize",
                              "StartConditions.Initialize",
                              "SessionProcessor.Initialize",
                              "Awards.SetAwardsManager",
                              "Rewards.SetAdapterRewards",
                              "Client.Initialize",
                              "PublicApi.Initialize",
                              "type 106",
                              "type 101",
                              "EventsProcessor.SendAnalyticsInitialAvailability",
                              "MasterConfig.ReadCachedMasterConfig",
                              "MasterConfig.RequestCachedMasterConfig",
                              "MasterConfig.RequestMasterConfig",
                          }));
    // Recorded at the moment of the cached request, so it pins the flag being set before the
    // requests; the checks below would pass even if it were set after them.
    EXPECT_TRUE(Log->InitializedAtCachedRequest);
    EXPECT_TRUE(EventsController::IsEnabled());
    EXPECT_TRUE(EventsController::IsInitialized());

    // Each sub-controller got the collaborators of its line.
    const auto& m = *Bundle;
    // Arguments are compared by address to prove identity. One Adapters object implements several
    // interfaces, and a base subobject may lie at a different address than the whole, so it is
    // cast to the exact interface before becoming a void pointer.
    EXPECT_EQ(Log->NetworkArgs,
              (std::vector<const void*>{m.QNetwork.get(), m.Settings->Network(), m.AppController.get(),
                                        m.AbController.get(), static_cast<IEventsAdapterBannerType*>(Adapters.get())}));
    EXPECT_EQ(Log->PackagesArgs, (std::vector<const void*>{m.AppController.get(), m.QuillUtils.get()}));
    EXPECT_EQ(Log->UiArgs, (std::vector<const void*>{m.Settings->Scene(), m.Settings->Ui(),
                                                     static_cast<IEventsAdapterUi*>(Adapters.get()), m.Zendesk.get()}));
    const void* levels = static_cast<IEventsAdapterLevels*>(Adapters.get());
    EXPECT_EQ(Log->StartConditionsArgs,
              (std::vector<const void*>{m.AppController.get(), static_cast<IEventsAdapterTutorial*>(Adapters.get()),
                                        levels}));
    // The events processor is not part of the bundle; it has to be the sub-controller this same
    // controller owns.
    EXPECT_EQ(Log->SessionArgs, (std::vector<const void*>{m.AppController.get(), controller.EventsProcessor()}));
    EXPECT_EQ(Log->AwardsManager, m.Awards.get());
    EXPECT_EQ(Log->AdapterRewards, static_cast<IEventsAdapterRewards*>(Adapters.get()));
    EXPECT_EQ(Log->ClientLevels, levels);
    EXPECT_EQ(Log->PublicApiLevels, levels);
    EXPECT_EQ(Log->RegisteredTypes, 2u);
    EXPECT_EQ(Log->DisabledNew, (std::vector<std::uint32_t>{101}));
    // The list was left unset in the bundle and must arrive as absent, not as an empty list.
    EXPECT_FALSE(Log->TemporarilyDisabled.has_value());

    // The event types' bundle points at the controller's sub-controllers.
    const auto& data = quest->CoreInitializationData();
    EXPECT_EQ(data.Packages, controller.Packages());
    EXPECT_EQ(data.Ui, controller.Ui());
    EXPECT_EQ(data.Localization, controller.Localization());
    EXPECT_EQ(data.Themes, controller.Themes());
    EXPECT_EQ(data.StartConditions, controller.StartConditions());
    EXPECT_EQ(data.Awards, controller.Awards());
    EXPECT_EQ(data.Rewards, controller.Rewards());
    EXPECT_EQ(data.Client, controller.Client());
    EXPECT_FALSE(data.IsSupportAvatars);
}

TEST_F(EventsControllerTest, TheCachedConfigurationIsDroppedWhenTheGameOrAnyEventTypeAsks) {
    struct Case {
        const char* Name;
        bool ClearCachedConfig;
        bool FirstTypeNeedsClear;
        bool SecondTypeNeedsClear;
        std::vector<std::string> CacheCalls;  // the master-config calls other than Initialize and requests
    };
    // The two ways of asking differ. A request by the game removes the cache up front and the read
    // still follows, while a request by an event type replaces the read. The rows with one asking
    // type, first or second, show that neither answer overrides the other.
    const std::vector<Case> cases = {
        {"nobody", false, false, false, {"MasterConfig.ReadCachedMasterConfig"}},
        {"the game, before the sub-controllers start",
         true,
         false,
         false,
         {"MasterConfig.RemoveCachedMasterConfig", "MasterConfig.ReadCachedMasterConfig"}},
        {"the second type only", false, false, true, {"MasterConfig.RemoveCachedMasterConfig"}},
        {"the first type only", false, true, false, {"MasterConfig.RemoveCachedMasterConfig"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        Log = std::make_shared<StartUpLog>();
        auto first = std::make_shared<TestEventType>(106, "bramblerun");
        auto second = std::make_shared<TestEventType>(101, "preparation");
        first->NeedClearConfig = c.FirstTypeNeedsClear;
        second->NeedClearConfig = c.SecondTypeNeedsClear;
        StartServices(nlohmann::json::object(), {first, second});
        Bundle->ClearCachedConfig = c.ClearCachedConfig;
        MakeController().Initialize(Bundle);

        // Picks out just the two calls that touch the cache, in their order. The position within
        // the whole start-up is lost by this, so the game's case is checked against the full log
        // afterwards.
        std::vector<std::string> cacheCalls;
        for (const auto& call : Log->Calls) {
            if (call == "MasterConfig.RemoveCachedMasterConfig" || call == "MasterConfig.ReadCachedMasterConfig") {
                cacheCalls.push_back(call);
            }
        }
        EXPECT_EQ(cacheCalls, c.CacheCalls);
        if (c.ClearCachedConfig) {
            EXPECT_EQ(Log->Calls.front(), "MasterConfig.RemoveCachedMasterConfig");  // before Network.Initialize
        }
    }
}

TEST_F(EventsControllerTest, EnabledTypesWithTheWidgetsFeatureGetTheGamesWidgetSetUp) {
    auto widgets = std::make_shared<Widgets>();
    auto disabledWidgets = std::make_shared<Widgets>();
    auto unlisted = std::make_shared<Widgets>();
    auto quest = std::make_shared<TestEventType>(106, "bramblerun");
    auto preparation = std::make_shared<TestEventType>(101, "preparation");
    auto third = std::make_shared<TestEventType>(7, "third");
    // The feature appears only while the type initializes, so the widgets receive their list only
    // if the controller looks for the feature after that step.
    quest->WhenInitialized = [&](TestEventType& t) { t.AddFeature<IEventTypeFeatureWinScreenWidgets>(widgets); };
    preparation->Enabled = false;  // would register its feature if it initialized
    preparation->WhenInitialized = [&](TestEventType& t) {
        t.AddFeature<IEventTypeFeatureWinScreenWidgets>(disabledWidgets);
    };
    third->WhenInitialized = [&](TestEventType& t) { t.AddFeature<IEventTypeFeatureWinScreenWidgets>(unlisted); };
    // The null entry sits in the middle on purpose: the types behind it must still be processed.
    StartServices(nlohmann::json::object(), {quest, nullptr, preparation, third});
    // Type 106 gets two entries and type 101 one, while type 7 has none. As 101 is listed, only
    // its being disabled can explain that its widgets hear nothing.
    Bundle->WidgetSetup = WidgetSetupMap{{106, {Ui::Widgets::QuillWidgetSetup{}, Ui::Widgets::QuillWidgetSetup{}}},
                                         {101, {Ui::Widgets::QuillWidgetSetup{}}}};
    MakeController().Initialize(Bundle);

    // A vector with the single element 2, meaning one call with a list of two set-ups, not two
    // calls.
    EXPECT_EQ(widgets->SetupSizes, std::vector<std::size_t>{2});
    EXPECT_TRUE(disabledWidgets->SetupSizes.empty());
    EXPECT_TRUE(unlisted->SetupSizes.empty());  // no list for its id
    EXPECT_TRUE(EventsController::IsInitialized());
}

TEST_F(EventsControllerTest, TheTimerHostHearsEverySessionStateOfTheAppController) {
    StartServices(nlohmann::json::object());
    MakeController().Initialize(Bundle);
    // Asked once, before any session message: the subscription keeps the reference, and later
    // states go straight to that host.
    EXPECT_EQ(Log->TimerHostAsked, 1);
    SendSession("started");
    SendSession("merged");
    // Comparing the whole list checks that both states arrive unchanged, once and in the order
    // sent.
    EXPECT_EQ(Log->TimerStates, (std::vector<Native::QuillSessionState>{Native::QuillSessionState::started,
                                                                        Native::QuillSessionState::merged}));
}

// The framework's own network, packages, start-conditions and timer-host
// sub-controllers take their place in the start-up order and are handed
// the bundle's collaborators; the rest stay recording contracts.
TEST_F(EventsControllerTest, TheBuiltSubControllersRunInTheStartUpOrder) {
    Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
    // The directories are cached, so after the paths have moved to this test's folder the old
    // values must be dropped before a sub-controller asks for them.
    Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    Engine::FramePump pump;
    Testing::EventsClock clock{pump, Engine::DateTime(2024, 3, 1, 12, 0, 0)};
    StartServices(nlohmann::json::object());

    // A second, typed way to the sub-controller, needed because GetConditions is called on the
    // concrete class below. The controller owns the object, so this pointer is valid only until
    // Controller is reset.
    SubControllers::SubControllerStartConditions* startConditions = nullptr;
    Controller = std::make_unique<EventsController>([this, &startConditions](EventsController& controller) {
        // Begins with the full recording set and swaps four entries, so the places not replaced
        // keep writing to the log.
        EventsSubControllers sub = Testing::RecordingSubControllers(Log)(controller);
        sub.Network = std::make_unique<SubControllerNetwork>(RegisteredEventTypes{}, "2.0.0");
        sub.Packages = std::make_unique<SubControllers::SubControllerPackages>(
            std::make_shared<EventsCorePackagesReporter>(), nullptr);
        auto conditions = std::make_unique<SubControllers::SubControllerStartConditions>();
        // The address is taken before the move, which leaves the local pointer empty.
        startConditions = conditions.get();
        sub.StartConditions = std::move(conditions);
        // The return type is spelled out because a lambda would otherwise deduce a value and try
        // to copy the host instead of returning a reference to it.
        sub.TimerHost = []() -> IEventsTimerHost& { return *EventsTimerBehaviour::Instance(); };
        return sub;
    });
    Controller->Initialize(Bundle);

    EXPECT_TRUE(EventsController::IsInitialized());
    EXPECT_NE(dynamic_cast<SubControllerNetwork*>(Controller->Network()), nullptr);
    EXPECT_NE(dynamic_cast<SubControllers::SubControllerPackages*>(Controller->Packages()), nullptr);
    EXPECT_EQ(Controller->StartConditions(), startConditions);
    // The usual start-up list without the Network, Packages and StartConditions lines, as the real
    // classes do not write to the log. The remaining entries must keep their order around those
    // gaps.
    EXPECT_EQ(Log->Calls, (std::vector<std::string>{
                              "MasterConfig.Initialize",
                              "EventsProcessor.Initialize",
                              "BannersAdapter.Initialize",
                              "Ui.Initialize",
                              "Localization.Initialize",
                              "Themes.Initialize",
                              "SessionProcessor.Initialize",
                              "Awards.SetAwardsManager",
                              "Rewards.SetAdapterRewards",
                              "Client.Initialize",
                              "PublicApi.Initialize",
                              "EventsProcessor.SendAnalyticsInitialAvailability",
                              "MasterConfig.ReadCachedMasterConfig",
                              "MasterConfig.RequestCachedMasterConfig",
                              "MasterConfig.RequestMasterConfig",
                          }));

    // The start conditions read the game's adapters they were handed: no
    // games won, so a count of none is reached and a count of one is not.
    std::optional<SubControllers::StartConditionMap> unknown;
    const SubControllers::StartConditionMap map{{static_cast<std::uint32_t>(EventConditionType::Levels), 0}};
    auto reached = startConditions->GetConditions(&map, unknown);
    const SubControllers::StartConditionMap later{{static_cast<std::uint32_t>(EventConditionType::Levels), 1}};
    auto waiting = startConditions->GetConditions(&later, unknown);
    // Stops the test here if a list is absent or has the wrong size, since calling front() on an
    // empty list is undefined.
    ASSERT_TRUE(reached && reached->size() == 1 && waiting && waiting->size() == 1);
    // Both conditions are started before they are asked for their state, so the difference between
    // them comes from the required count alone.
    reached->front()->Start();
    waiting->front()->Start();
    EXPECT_TRUE(reached->front()->IsReached());
    EXPECT_FALSE(waiting->front()->IsReached());

    // The timer host hears the app controller's session start: its update
    // pass fires a timer the clock has passed without a frame running.
    bool fired = false;
    // The clock starts at 12:00:00, so the timer is due at 12:01:00. The jump of 120 seconds moves
    // it to 12:02:00, one minute past due, and the session message is then what triggers the
    // update pass.
    ASSERT_TRUE(EventsTimerBehaviour::Instance()->SetupTimer(clock.Now().AddSeconds(60), [&fired] { fired = true; }));
    clock.Jump(120);
    SendSession("started");
    EXPECT_TRUE(fired);

    // Destroyed while the clock, the pump and the local variables still exist. The cached
    // directories point into this test's folder and are dropped so that the next test does not
    // inherit them.
    Controller.reset();
    Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
}

TEST_F(EventsControllerTest, OnlyTheFirstControllerBecomesTheInstance) {
    StartServices(nlohmann::json::object());
    EventsController& first = MakeController();
    // Receives a factory that would work, so the null sub-controllers below show that it was not
    // called.
    EventsController second(Testing::RecordingSubControllers(Log));
    EXPECT_EQ(EventsController::Instance(), &first);
    EXPECT_NE(first.Network(), nullptr);
    EXPECT_EQ(second.Network(), nullptr);
    EXPECT_EQ(second.PublicApi(), nullptr);
    // The bundle is complete, so the exception can come only from not being the Instance. The
    // first controller must still start normally after this misuse.
    EXPECT_THROW(second.Initialize(Bundle), std::logic_error);

    first.Initialize(Bundle);
    EXPECT_TRUE(EventsController::IsInitialized());
    // The second controller is still alive here but does not move up: Instance becomes null, and
    // its own destructor later leaves the statics alone.
    Controller.reset();  // the Instance goes, and its state with it
    EXPECT_EQ(EventsController::Instance(), nullptr);
    EXPECT_FALSE(EventsController::IsEnabled());
    EXPECT_FALSE(EventsController::IsInitialized());
}

}  // namespace
}  // namespace Quillfern::Events::Core
