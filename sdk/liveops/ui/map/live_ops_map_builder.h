#pragma once
// LiveOpsMapBuilder: turns an event's stage sizes into the pieces of a map,
// stacked from the bottom: a bottom piece, the nodes of stage 1, a bridge,
// the nodes of stage 2, ... and a top piece above the last stage. Lays the
// background behind the map, the decorative sprites beside the nodes and
// the medal badges of the levels.
//
// Build throws std::invalid_argument("LevelsByStage<=0") when the stages
// hold no level; nothing is built then.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/liveops/ui/map/map_elements.h"
#include "sdk/liveops/ui/map/map_level.h"
#include "sdk/liveops/ui/map/map_stage_bridge.h"
#include "sdk/liveops/ui/map/map_types.h"
#include "sdk/liveops/ui/map/map_visual_settings.h"

namespace LiveOps::Map {

struct MapBuildResult {
    std::vector<MapLevel*> Levels;                             // in level order
    std::vector<MapNode*> Nodes;                               // in stacking order
    std::vector<MapStageBridge*> StageBridges;                 // bridge b sits above stage b
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;  // to destroy with the map
};

class LiveOpsMapBuilder : public Engine::Behaviour {
public:
    MapBuildResult Build(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                         MapBackgroundController& backgroundController, Engine::UI::RectTransform& holder,
                         Engine::UI::ScrollRect& scrollView, bool isTablet, bool isLandscape, LevelTapCallback onClick);
    // A progress ring inside the level's state parent, or null.
    LiveOpsRadialProgressBar* CreateProgressBar(MapLevel& level);

    [[nodiscard]] float Width() const { return _width; }

private:
    void CreateStage(int levelsCount, int startIndex);
    void SetupTemplates(int levelsCount);
    int CreateNode(MapNodeType type, int end, int index);
    void CreateLevels(MapNode& node, int& index);
    void CreateBack(MapNode& node);
    [[nodiscard]] Engine::UI::SpritePtr GetBackSprite(MapNodeBackgroundObject::PositionType type);
    void SetCorrectPositionAndBackground(MapElementWithBackground& piece);

    bool _isTablet = false;
    bool _isLandscape = false;
    float _width = 0;
    float _offset = 0;
    MapBuildResult _out;
    LevelTapCallback _onClickCallback;
    const MapBuildSettings* _buildSettings = nullptr;
    Engine::UI::RectTransform* _holder = nullptr;
    const MapVisualSettings* _visualSettings = nullptr;
    MapBackgroundController* _backgroundController = nullptr;
    MapNode* _internalTemplateStart = nullptr;
    MapNode* _internalTemplateMiddle = nullptr;
    MapNode* _internalTemplateFinish = nullptr;
    std::map<int, Engine::UI::SpritePtr> _medals;
    int _backIndexerBottom = 0;
    int _backIndexerLeft = 0;
    int _backIndexerRight = 0;
};

}  // namespace LiveOps::Map
