#pragma once
// EventsController: the root of the live-event framework. The game makes
// one, hands it everything the framework needs in one bundle and calls
// Initialize once during start-up, after the remote configuration and the
// A/B groups are available. Initialize validates the bundle, reads the
// remote switch "events_core_enabled", then starts the sub-controllers and
// the registered event types in a fixed order, loads the cached master
// configuration and asks for a fresh one.
//
//   EventsController controller(createSubControllers);
//   controller.Initialize(managers);
//   if (EventsController::IsEnabled() && EventsController::IsInitialized()) { ... }
//
// The static state is what the rest of the framework and the game consult.
// The first controller constructed becomes Instance; later ones stay empty
// and must not be initialized. The decision is made once per process: there
// is no shutdown. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/subscription.h"
#include "sdk/events/core/controller/events_controller_initialization_managers.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/event/event_initialization_data.h"

namespace Quillfern::Events::Core {

class EventsController;

// The fourteen sub-controllers and the timer host. Network, MasterConfig,
// Packages, EventsProcessor, BannersAdapter, Ui and PublicApi are made
// knowing their controller.
struct EventsSubControllers {
    std::unique_ptr<ISubControllerNetwork> Network;
    std::unique_ptr<ISubControllerMasterConfig> MasterConfig;
    std::unique_ptr<ISubControllerPackages> Packages;
    std::unique_ptr<ISubControllerEventsProcessor> EventsProcessor;
    std::unique_ptr<ISubControllerBannersAdapter> BannersAdapter;
    std::unique_ptr<ISubControllerUi> Ui;
    std::unique_ptr<ISubControllerLocalization> Localization;
    std::unique_ptr<ISubControllerThemes> Themes;
    std::unique_ptr<ISubControllerStartConditions> StartConditions;
    std::unique_ptr<ISubControllerSessionProcessor> SessionProcessor;
    std::unique_ptr<ISubControllerAwards> Awards;
    std::unique_ptr<ISubControllerRewards> Rewards;
    std::unique_ptr<ISubControllerClient> Client;
    std::unique_ptr<ISubControllerPublicApi> PublicApi;
    // Answers the timer host, making its persistent object on first use.
    std::function<IEventsTimerHost&()> TimerHost;
};

// Makes the sub-controllers, in the order of the fields above.
using EventsSubControllersFactory = std::function<EventsSubControllers(EventsController&)>;

class EventsController {
public:
    // Becomes Instance and makes the sub-controllers, unless an Instance
    // exists: then this controller stays empty.
    explicit EventsController(const EventsSubControllersFactory& createSubControllers);
    // Destroying the Instance clears the static state with it, so that no
    // one reaches a destroyed controller.
    ~EventsController();
    EventsController(const EventsController&) = delete;
    EventsController& operator=(const EventsController&) = delete;

    [[nodiscard]] static EventsController* Instance() { return _instance; }
    [[nodiscard]] static bool IsEnabled() { return _isEnabled; }
    [[nodiscard]] static bool IsInitialized() { return _isInitialized; }

    // The single start-up entry; the outcome is visible through IsEnabled
    // and IsInitialized. A missing or invalid bundle leaves the framework
    // disabled without a word; so does the remote switch. Throws
    // std::logic_error on a controller that is not the Instance.
    void Initialize(std::shared_ptr<EventsControllerInitializationManagers> managers);

    // True when every checked item of the bundle is present; `error` holds
    // one message per missing item, in the order of the checks.
    [[nodiscard]] static bool ValidateManagers(const EventsControllerInitializationManagers& managers,
                                               std::string& error);

    // The sub-controllers; null on an empty controller.
    [[nodiscard]] ISubControllerNetwork* Network() const { return _sub.Network.get(); }
    [[nodiscard]] ISubControllerMasterConfig* MasterConfig() const { return _sub.MasterConfig.get(); }
    [[nodiscard]] ISubControllerPackages* Packages() const { return _sub.Packages.get(); }
    [[nodiscard]] ISubControllerEventsProcessor* EventsProcessor() const { return _sub.EventsProcessor.get(); }
    [[nodiscard]] ISubControllerBannersAdapter* BannersAdapter() const { return _sub.BannersAdapter.get(); }
    [[nodiscard]] ISubControllerUi* Ui() const { return _sub.Ui.get(); }
    [[nodiscard]] ISubControllerLocalization* Localization() const { return _sub.Localization.get(); }
    [[nodiscard]] ISubControllerThemes* Themes() const { return _sub.Themes.get(); }
    [[nodiscard]] ISubControllerStartConditions* StartConditions() const { return _sub.StartConditions.get(); }
    [[nodiscard]] ISubControllerSessionProcessor* SessionProcessor() const { return _sub.SessionProcessor.get(); }
    [[nodiscard]] ISubControllerAwards* Awards() const { return _sub.Awards.get(); }
    [[nodiscard]] ISubControllerRewards* Rewards() const { return _sub.Rewards.get(); }
    [[nodiscard]] ISubControllerClient* Client() const { return _sub.Client.get(); }
    [[nodiscard]] ISubControllerPublicApi* PublicApi() const { return _sub.PublicApi.get(); }

private:
    bool CheckIsEnabled();
    void SubscribeTimerUpdater();
    void CreateEventInitializationData();
    void InitializeSubControllers();
    void InitializeEvents(bool& needClearConfig);

    static EventsController* _instance;
    static bool _isEnabled;
    static bool _isInitialized;

    EventsSubControllers _sub;
    std::shared_ptr<EventsControllerInitializationManagers> _managers;
    EventInitializationData _initializationData;
    Quillfern::Core::Subscription _timerSubscription;
};

}  // namespace Quillfern::Events::Core
