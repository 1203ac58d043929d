#include "game/adapters/liveops/live_ops_event_screens.h"

#include "game/rules/model/rules_services.h"
#include "sdk/core/exceptions.h"

namespace Harrowdeck::Adapters::LiveOps {

using ::LiveOps::LiveOpsScreenPlacement;
using ::LiveOps::OpenPlacement;

OpenPlacement OpenPlacementOf(LiveOpsScreenPlacement placement) {
    switch (placement) {
        case LiveOpsScreenPlacement::Tutorial:
        case LiveOpsScreenPlacement::RewardPopup:
            return OpenPlacement::none;
        case LiveOpsScreenPlacement::GameScreen:
            return OpenPlacement::g_event_gamescreen;
        case LiveOpsScreenPlacement::WinScreen:
            return OpenPlacement::g_event_winscreen;
        case LiveOpsScreenPlacement::Banner:
            return OpenPlacement::g_event_banner_active;
        case LiveOpsScreenPlacement::LoseScreen:
            return OpenPlacement::g_event_losescreen;
        case LiveOpsScreenPlacement::Deeplink:
            return OpenPlacement::g_event_deeplink;
        default:
            throw Quillfern::Core::ArgumentOutOfRangeException("placement");
    }
}

LiveOpsEventScreens LiveOpsEventScreens::Default() {
    LiveOpsEventScreens screens;
    // One line per event screen the app carries, e.g.
    //   screens.Register(::LiveOps::LiveOpsEventType::map, OpenerOf<::LiveOps::Map::MapEventScreen>());
    // A kind without a line opens nothing and is reported.
    return screens;
}

void LiveOpsEventScreens::Register(::LiveOps::LiveOpsEventType kind, Opener opener) {
    _screens[static_cast<int>(kind)] = std::move(opener);
}

bool LiveOpsEventScreens::Open(int eventType, Quillfern::UI::WindowsManager& windows, LiveOpsScreenPlacement placement,
                               Core::IGameAnalytics* reporter) const {
    const auto screen = _screens.find(eventType);
    if (screen == _screens.end() || !screen->second) {
        if (reporter) {
            reporter->SendGameHandledException("liveops", Core::ExceptionReason::invalid_usage, "event_screen",
                                               "no event screen for the event type " + std::to_string(eventType));
        }
        return false;
    }
    ::LiveOps::EventScreenSettings settings;
    settings.CurrentPage = -1;
    settings.Placement = OpenPlacementOf(placement);
    settings.OpenPlacement = static_cast<std::int32_t>(placement);
    return screen->second(windows, settings);
}

}  // namespace Harrowdeck::Adapters::LiveOps
