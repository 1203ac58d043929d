#pragma once
// LiveOpsEventScreens: the game's opener of the current live-ops event's
// screen, chosen by the event's screen kind (its seasonal type: map,
// postcard) from a small table. The root installs it as the module's
// EventScreenOpener. A kind with no screen in the app opens nothing and is
// reported as a handled error ("liveops", invalid_usage, "event_screen").
// Main thread only.
//
//   auto screens = LiveOpsEventScreens::Default();
//   screens.Register(LiveOps::LiveOpsEventType::map, LiveOpsEventScreens::OpenerOf<MapScreen>());
//   controller->EventScreenOpener = [&](auto placement) { return screens.Open(*event, windows, placement); };

#include <functional>
#include <map>
#include <string>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/screens/event_screen_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Core {
class IGameAnalytics;
}

namespace Harrowdeck::Adapters::LiveOps {

// The analytics open placement of a screen placement: none for the tutorial and the reward popup, the
// matching "g_event_*" placement for the others. Throws Quillfern::Core::ArgumentOutOfRangeException
// "placement" for any other value (the lose-placement mask among them).
[[nodiscard]] ::LiveOps::OpenPlacement OpenPlacementOf(::LiveOps::LiveOpsScreenPlacement placement);

class LiveOpsEventScreens {
public:
    // Opens one kind's screen in the live-ops windows manager as a full window; false when it did not open.
    using Opener = std::function<bool(Quillfern::UI::WindowsManager&, const ::LiveOps::EventScreenSettings&)>;

    template <typename Screen>
    [[nodiscard]] static Opener OpenerOf() {
        return [](Quillfern::UI::WindowsManager& windows, const ::LiveOps::EventScreenSettings& settings) {
            return windows.Open<Screen, ::LiveOps::EventScreenSettings>(settings, false) != nullptr;
        };
    }

    // The screens the app has, one entry per screen kind.
    [[nodiscard]] static LiveOpsEventScreens Default();

    // Adds or replaces the screen of `kind`.
    void Register(::LiveOps::LiveOpsEventType kind, Opener opener);
    [[nodiscard]] bool Has(int kind) const { return _screens.count(kind) != 0; }

    // Opens the screen of `eventType` (an event's seasonal type) with the settings of `placement`
    // (no page chosen). False when the kind has no screen, reported to `reporter` when there is one,
    // or when the screen would not open.
    bool Open(int eventType, Quillfern::UI::WindowsManager& windows, ::LiveOps::LiveOpsScreenPlacement placement,
              Core::IGameAnalytics* reporter) const;

private:
    std::map<int, Opener> _screens;
};

}  // namespace Harrowdeck::Adapters::LiveOps
