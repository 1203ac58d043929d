#pragma once
// MapVisualSettings: one event look of the map — the templates of its
// pieces, nodes, bridge, level button and progress ring, the decorative
// and medal sprites, and its colours and offsets. The template objects wait
// inactive and are copied into each map that is built.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/map/map_elements.h"
#include "sdk/liveops/ui/map/map_level.h"
#include "sdk/liveops/ui/map/map_stage_bridge.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"

namespace LiveOps::Map {

struct MapVisualSettings {
    std::shared_ptr<MapBottomObject> _templateBeforeStart;
    std::shared_ptr<MapNode> _templateStart;
    std::shared_ptr<MapNode> _templateMiddle;
    std::vector<std::shared_ptr<MapNode>> _templatesFinish;
    std::shared_ptr<MapElementWithBackground> _templateAfterFinish;
    std::shared_ptr<MapStageBridge> _stageBridgeTemplate;
    std::shared_ptr<MapLevel> _levelTemplate;
    std::shared_ptr<LiveOpsRadialProgressBar> _levelProgressBarTemplate;
    std::vector<Engine::UI::SpritePtr> BackgroundObjectsLeft;
    std::vector<Engine::UI::SpritePtr> BackgroundObjectsRight;
    Engine::UI::SpritePtr BackgroundBottomObject;
    Engine::UI::SpritePtr SingleBack;
    float PathMinIndent = 16;
    float PathMaxWidth = 324;
    std::vector<Engine::UI::SpritePtr> MapMedals;
    Engine::Color32 GradientTop{255, 255, 255, 255};
    Engine::Color32 GradientBottom{255, 255, 255, 255};
    Engine::Color32 BottomObjectTop{255, 255, 255, 255};
    Engine::Color32 BottomObjectBottom{255, 255, 255, 255};
    Engine::Color32 PathColor{255, 255, 255, 255};
    Engine::Color32 BackColor{255, 255, 255, 255};
    Engine::Color32 CloudsSolidColor{255, 255, 255, 255};
    Engine::Color32 CloudsTransparentColor{255, 255, 255, 128};
    float BridgeVerticalOffset = 30;
    float BridgeVerticalOffset2 = 100;

    // The template objects, kept as long as the settings.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
};

}  // namespace LiveOps::Map
