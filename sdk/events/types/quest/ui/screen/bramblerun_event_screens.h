#pragma once
// The quest event screen for the game: its components under their template
// names, its window template (data/templates/events/quest/
// BramblerunEventScreen.json) as a scene settings entry of the windows
// manager, and BramblerunEventScreens, the IBramblerunEventScreens the
// quest's UI sub-controller opens the screen through.
//
//   auto screen = MakeBramblerunEventScreenSceneSettings(dataDir + "/templates/events/quest");
//   windows.Initialize({..., screen.Settings}, ...);
//   BramblerunEventScreens screens;
//   type.Ui.SetEventScreens(&screens);

#include <functional>
#include <memory>
#include <string>

#include "sdk/events/types/quest/controller/bramblerun_event_screens.h"
#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Events::Bramblerun {

inline constexpr const char* BramblerunEventScreenTemplate = "BramblerunEventScreen";

// Registering twice changes nothing.
void RegisterBramblerunEventScreenComponents(Engine::Assets::ComponentRegistry& registry);

// The screen's window template for phones and tablets from `templatesFolder`;
// a bad or missing template is left out and named in Error.
[[nodiscard]] BramblerunSceneSettings MakeBramblerunEventScreenSceneSettings(const std::string& templatesFolder);

class BramblerunEventScreens final : public IBramblerunEventScreens {
public:
    // The settings asset of an event opened without one (null: the screen
    // does not open). The quest's UI sub-controller always hands the asset it
    // read from the event's resources package.
    using ScriptableLoader =
        std::function<std::shared_ptr<const BramblerunEventScreenSettingsScriptable>(BramblerunEvent&)>;

    // Without a loader such an event gets the asset's default values.
    explicit BramblerunEventScreens(ScriptableLoader loader = nullptr);

    // Where the screen hands over to the tutorial and the rewards popup
    // (either may stay empty: the screen then goes on without them).
    void SetTutorialOpener(BramblerunTutorialOpener opener) { _tutorial = std::move(opener); }
    void SetRewardsPopupOpener(BramblerunRewardsPopupOpener opener) { _rewards = std::move(opener); }

    // False without a windows manager, an event or its settings asset.
    bool OpenEventScreen(UI::IWindowsManager* windows, const BramblerunEventScreenSettings& settings) override;
    // Goes back from the screen when it is the top window.
    void CloseEventScreen(UI::IWindowsManager* windows) override;

private:
    ScriptableLoader _loader;
    BramblerunTutorialOpener _tutorial;
    BramblerunRewardsPopupOpener _rewards;
};

}  // namespace Quillfern::Events::Bramblerun
