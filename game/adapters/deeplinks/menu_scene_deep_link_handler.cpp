/*
 * Opens the feature behind a deep link, looking it up through the callbacks in _menu for every
 * link instead of keeping a pointer to it. An unset callback counts the same as one that returns
 * null: the link is refused with false. The base class's ProcessDeepLink picks which Execute
 * method runs.
 */
#include "game/adapters/deeplinks/menu_scene_deep_link_handler.h"

#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_events.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::Deeplinks {

// Without an IsMainScreen callback no window counts as the main screen, so links are refused.
bool MenuSceneDeepLinkHandler::IsOpenedScreenWorksWithDeeplink() {
    auto* windows = _menu.Windows ? _menu.Windows() : nullptr;
    auto* top = windows ? windows->GetTop() : nullptr;
    return top && top->IsShown() && _menu.IsMainScreen && _menu.IsMainScreen(*top);
}

bool MenuSceneDeepLinkHandler::ExecuteEventsCore(const std::string& link) {
    const auto wrapper = _menu.EventsCore ? _menu.EventsCore() : nullptr;
    auto* api = wrapper ? wrapper->PublicApi() : nullptr;
    auto* events = api ? api->Events() : nullptr;
    return events && events->TryOpenByDeeplink(link);
}

bool MenuSceneDeepLinkHandler::ExecuteLiveOps(const std::string& link) {
    const auto controller = _menu.LiveOps ? _menu.LiveOps() : nullptr;
    const auto* event = controller ? controller->CurrentEvent().get() : nullptr;
    if (!event || event->State() != ::LiveOps::LiveOpsEventState::Started) return false;
    // The state alone is not enough: an event may still read Started when its time is up. The
    // comparison is strict, so a link at the finish moment itself is refused.
    if (!(::LiveOps::LiveOpsTimeManager::Now() < event->FinishDate())) return false;
    if (!controller->OpenLiveOpsScreenFromDeeplink(link)) return false;
    // Closed only after the screen opened, so a refused link leaves the player's windows as they
    // were. A missing windows manager does not turn the result into a failure.
    if (auto* windows = _menu.Windows ? _menu.Windows() : nullptr) windows->CloseAll();
    return true;
}

bool MenuSceneDeepLinkHandler::ExecuteTournament(const std::string& link) {
    const auto wrapper = _menu.Tournaments ? _menu.Tournaments() : nullptr;
    if (!wrapper) return false;
    // The order matters: the tournament is queried only once the wrapper has been initialised.
    if (!wrapper->IsInited() || !wrapper->HasActiveAndVisibleTournament()) return false;
    const auto& controller = wrapper->TournamentsController();
    return controller && controller->OpenTournamentsScreenFromDeeplink(link);
}

}  // namespace Harrowdeck::Adapters::Deeplinks
