#pragma once
// EventsControllerInitializationManagers: everything the game hands the live
// event framework, in one bundle. The events controller keeps it for the
// run of the app.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/settings/event_core_settings_scriptable.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Native {
class IConfigController;
class IQuillUtils;
class IQuillZendesk;
}  // namespace Quillfern::Native

namespace Quillfern::Events::Core {

// The game's win-screen widget set-up per event type id.
using WidgetSetupMap = std::map<std::uint32_t, std::vector<Ui::Widgets::QuillWidgetSetup>>;

struct EventsControllerInitializationManagers {
    // The registration order used everywhere; empty means no event types.
    EventTypeControllerList EventTypeControllers;
    std::shared_ptr<EventCoreSettingsScriptable> Settings;
    std::shared_ptr<IEventsAdapterUi> AdapterUi;
    std::shared_ptr<IEventsAdapterLevels> AdapterLevels;
    std::shared_ptr<IEventsAdapterTutorial> AdapterTutorial;
    std::shared_ptr<IEventsAdapterBannerType> AdapterBanner;
    std::shared_ptr<IEventsAdapterRewards> AdapterRewards;
    std::shared_ptr<Native::IQuillAppController> AppController;
    std::shared_ptr<Native::IConfigController> ConfigController;
    std::shared_ptr<Native::IQuillAbController> AbController;
    std::shared_ptr<Native::IQuillUtils> QuillUtils;
    std::shared_ptr<Quillfern::Network::QNetwork> QNetwork;
    std::shared_ptr<Native::IQuillZendesk> Zendesk;
    std::shared_ptr<Quillfern::Awards::AwardsManager> Awards;
    // Drop the cached master configuration before starting.
    bool ClearCachedConfig = false;
    std::optional<WidgetSetupMap> WidgetSetup;  // may be empty, not absent
    // Types for which new events are not allowed; nullopt means none.
    EventTypeIds DisabledNewEventsSubs;
    // Types that are temporarily switched off; nullopt means none.
    EventTypeIds TemporarilyDisabledSubs;
};

}  // namespace Quillfern::Events::Core
