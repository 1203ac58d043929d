/*
 * Builds the sub-controllers of the events controller and connects them. The returned factory
 * makes each one as a local of its concrete type where others need it, passes references on, and
 * then moves ownership into the result. Two links are resolved late, through functions: the list
 * of registered types, which the network asks for, and the timer host. Both are looked up when
 * called, not while the factory runs.
 */
#include "sdk/events/core/factory/framework_sub_controllers.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sdk/events/core/awards/awards_manager_service.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/banners_adapter/sub_controller_banners_adapter.h"
#include "sdk/events/core/client/sub_controller_client.h"
#include "sdk/events/core/config/sub_controller_master_config.h"
#include "sdk/events/core/downloads/packages_downloader.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/public_api/sub_controller_public_api.h"
#include "sdk/events/core/rewards/sub_controller_rewards.h"
#include "sdk/events/core/session_processor/sub_controller_session_processor.h"
#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/sub_controller_ui.h"

namespace Quillfern::Events::Core {

namespace {

// The timer host, asked for once the controller subscribes it; the handle
// keeps the component alive as long as the controller holds the host.
std::function<IEventsTimerHost&()> TimerHost() {
    // A pointer to a shared slot, because std::function may be copied: all copies then see the one
    // host that the first successful call stored.
    auto host = std::make_shared<std::shared_ptr<EventsTimerBehaviour>>();
    return [host]() -> IEventsTimerHost& {
        if (*host == nullptr) {
            *host = EventsTimerBehaviour::Instance();
        }
        if (*host == nullptr) {
            // The slot stays empty after this throw, so a later call asks for the instance again.
            throw std::logic_error("FrameworkSubControllers: the timer host needs a running application");
        }
        return **host;
    };
}

}  // namespace

// The registered types in registration order, read from the controller's
// events processor when a request asks for them.
RegisteredEventTypes RegisteredTypesOf(const EventsController& controller) {
    // Captures the controller by reference, so the function must not be called after the
    // controller is gone. The processor is looked up on each call because the network that
    // receives this function is built before the processor exists.
    return [&controller] {
        std::vector<IEventTypeController*> types;
        // Until the controller has a processor the list is empty. The pointers returned do not own
        // the types.
        if (const auto* processor = controller.EventsProcessor()) {
            for (const auto& type : processor->Subs()) {
                types.push_back(type.get());
            }
        }
        return types;
    };
}

EventsSubControllersFactory FrameworkSubControllers(std::string appVersion, std::string templatesFolder) {
    // The factory owns both texts and only copies from them, so it can be called more than once.
    return [appVersion = std::move(appVersion),
            templatesFolder = std::move(templatesFolder)](EventsController& controller) {
        EventsSubControllers sub;
        // Loaded before anything else is built, so a bad template ends the factory with no
        // sub-controller made.
        auto scene = MakeEventsSceneSettings(templatesFolder);
        if (!scene.Error.empty()) {
            throw std::runtime_error("FrameworkSubControllers: " + scene.Error);
        }
        auto ui = std::make_unique<SubControllerUi>(std::move(scene));
        auto network = std::make_unique<SubControllerNetwork>(RegisteredTypesOf(controller), appVersion);
        auto masterConfig = std::make_unique<SubControllerMasterConfig>(*network);
        sub.Packages = std::make_unique<SubControllers::SubControllerPackages>(
            std::make_shared<EventsCorePackagesReporter>(), std::make_unique<PackagesDownloader>(*network));
        // Made before the public API and the banners adapter, which take a reference to it. Moving
        // the unique_ptr later does not move the object, so those references stay valid.
        auto processor = std::make_unique<SubControllerEventsProcessor>(*masterConfig);
        sub.SessionProcessor = std::make_unique<SubControllerSessionProcessor>();
        auto publicApi = std::make_unique<SubControllerPublicApi>(*processor);
        // Has to come before the two moves below, which leave both local pointers null.
        ui->SetPublicApiUi(publicApi->Ui());
        sub.PublicApi = std::move(publicApi);
        sub.Ui = std::move(ui);
        sub.Themes = std::make_unique<SubControllerThemes>();
        sub.Localization = std::make_unique<SubControllerLocalization>();
        sub.BannersAdapter = std::make_unique<SubControllerBannersAdapter>(*processor);
        sub.StartConditions = std::make_unique<SubControllers::SubControllerStartConditions>();
        sub.Awards = std::make_unique<SubControllerAwards>(BindAwardsManager());
        sub.Rewards = std::make_unique<SubControllerRewards>();
        sub.Client = std::make_unique<SubControllerClient>();
        // Stores only the function; no timer component is asked for here.
        sub.TimerHost = TimerHost();
        // These three are moved last because the lines above still dereference the local pointers.
        sub.EventsProcessor = std::move(processor);
        sub.MasterConfig = std::move(masterConfig);
        sub.Network = std::move(network);
        return sub;
    };
}

}  // namespace Quillfern::Events::Core
