#pragma once
// DebugMapsBuilder: a component for trying maps out by hand. It builds a
// map from its own settings, marks the first 49 levels done, scrolls to a
// bridge or a level, and plays a level's win when a level is tapped (with
// the unlock of bridge 0 at the end of a stage).

#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/liveops/ui/map/map_controller.h"

namespace LiveOps::Map {

class DebugMapsBuilder : public Engine::Behaviour {
public:
    MapController* _mapController = nullptr;
    MapBuildSettings _buildSettings;
    bool _isTablet = false;
    bool _isLandscape = false;
    int _goToLevel = 0;
    int _goToStage = 0;

    void Build();
    // Levels 0 to 48 done, level 49 current; needs 50 levels.
    void Complete49();
    void GoToBridge();
    void GoToLevel();
    void DoAll();
    void OnLevelTapped(int index);

    [[nodiscard]] const std::vector<int>& StageEnds() const { return _stageEnds; }
    [[nodiscard]] int LastTapped() const { return _lastTapped; }

private:
    std::vector<int> _stageEnds;
    int _lastTapped = -1;
};

}  // namespace LiveOps::Map
