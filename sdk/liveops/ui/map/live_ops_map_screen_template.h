#pragma once
// The map event screen's window template, made in code over a map look:
// a vertical scroll view over the map holder (with the background layer as
// its first child), the map component, and the header with the back and
// info buttons, the title and the event timer. One template serves phones
// and tablets; its parts are anchored to the screen's edges. The scroll
// view's viewport starts below the header (and the top inset), so the
// map's positions are worked out over the part of the screen it shows, and
// what the map scrolls to the top of the view is never under the header.
//
//   auto screens = MakeLiveOpsMapScreenSceneSettings(MakeDefaultMapLook());
//   liveOpsWindows.AddUiSceneSettings(screens.Settings);

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "sdk/liveops/ui/map/map_types.h"
#include "sdk/liveops/ui/map/map_visual_settings.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace LiveOps {

// The window template (inactive, on the template shelf).
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeLiveOpsMapScreenTemplate(
    std::shared_ptr<const Map::MapVisualSettings> look, Map::MapType mapType = Map::MapType::WithBackObjects);

struct LiveOpsMapScreenSceneSettings {
    std::shared_ptr<Quillfern::UI::UiSceneSettings> Settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    // The template, kept as long as the settings.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
};

[[nodiscard]] LiveOpsMapScreenSceneSettings MakeLiveOpsMapScreenSceneSettings(
    std::shared_ptr<const Map::MapVisualSettings> look, Map::MapType mapType = Map::MapType::WithBackObjects);

}  // namespace LiveOps
