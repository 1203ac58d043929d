#pragma once
// The window templates an event's resource pack carries: the "Template"
// assets its bundle data names (UiScreenSettings, per device kind), made
// inactive under one holder object and served as scene settings of the
// module's windows manager. A name the pack lacks, or a template that does
// not make a window, is left out and reported as a handled exception. The
// templates are made once per bundle and put first in the windows' settings,
// so a package screen wins over the app's of the same type.

#include <memory>

#include "engine/core/game_object.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace LiveOps {

class LiveOpsBundleData;
class LiveOpsResourceManager;

struct LiveOpsEventWindows {
    // Null when the bundle names no template that made a window.
    std::shared_ptr<Quillfern::UI::UiSceneSettings> Settings;
    // The inactive parent of the templates; destroying it drops them.
    std::shared_ptr<Engine::GameObject> Holder;
};

[[nodiscard]] LiveOpsEventWindows MakeLiveOpsEventWindows(LiveOpsResourceManager& resources, int packId,
                                                          const LiveOpsBundleData& bundle, Engine::Transform& parent);

}  // namespace LiveOps
