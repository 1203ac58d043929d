#pragma once
// LiveOpsEventScreens: the game's opener of the current live-ops event's
// screen, chosen by the event's screen kind (its seasonal type: map,
// postcard) from a small table. The root installs it as the module's
// EventScreenOpener. A kind with no screen in the app opens nothing and is
// reported as a handled error ("liveops", invalid_usage, "event_screen", "no
// event screen for the event type N"). A new screen kind is one Register line
// in Default() (the map and postcard screens are registered).
// Main thread only.
//
//   auto screens = LiveOpsEventScreens::Default();
//   screens.Register(LiveOps::LiveOpsEventType::map, LiveOpsEventScreens::OpenerOf<MapScreen>());
//   controller->EventScreenOpener = [&](auto placement) { return screens.Open(*event, windows, placement); };

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/screens/event_screen_settings.h"
#include "sdk/ui/windows/ui_scene_settings.h"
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

// The event screens' templates for the live-ops windows manager, of the current event's kind only: a
// window opened by the screens' common base (as the event banner's tap opens it) is then the screen of
// the event's kind, whatever other kinds the app carries. A screen copied for one kind stays cached in
// the windows manager, so a change of kind asks the manager to drop it (Follow).
class LiveOpsEventScreenTemplates final : public Quillfern::UI::UiSceneSettingsBase {
public:
    // `currentKind`: the current event's seasonal type, or none without an event.
    explicit LiveOpsEventScreenTemplates(std::function<std::optional<int>()> currentKind)
        : _currentKind(std::move(currentKind)) {}

    void Add(::LiveOps::LiveOpsEventType kind, std::shared_ptr<Quillfern::UI::UiSceneSettingsBase> templates);

    [[nodiscard]] Quillfern::UI::AbstractWindowViewController* GetViewController(std::type_index type,
                                                                                 bool isTablet) const override;
    [[nodiscard]] Quillfern::UI::AbstractWindowView* GetView(
        std::type_index type, bool isTablet, Quillfern::UI::QuillScreenOrientation orientation) const override;

    // Called when the current event may have changed: when screens were copied for another kind than the
    // current event's, `self` is taken out of `windows` (dropping those copies) and put back.
    static void Follow(const std::shared_ptr<LiveOpsEventScreenTemplates>& self,
                       Quillfern::UI::WindowsManager& windows);

private:
    [[nodiscard]] const Quillfern::UI::UiSceneSettingsBase* Current() const;

    std::function<std::optional<int>()> _currentKind;
    std::map<int, std::shared_ptr<Quillfern::UI::UiSceneSettingsBase>> _templates;
    // The kind whose templates the windows manager has copied, until a change of kind drops the copies.
    mutable std::optional<int> _servedKind;
};

}  // namespace Harrowdeck::Adapters::LiveOps
