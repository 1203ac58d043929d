/*
 * Drives a map controller directly, so that a map's states and animations can be tried without an
 * event. Build has to come first, since it fills the stage ends that OnLevelTapped looks up;
 * without a controller no map call is made.
 */
#include "sdk/liveops/ui/map/debug_maps_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/handle.h"

namespace LiveOps::Map {

void DebugMapsBuilder::Build() {
    if (!_mapController) return;
    // The map may keep the tap callback longer than this component lives, so the callback holds a
    // handle.
    Engine::Handle<DebugMapsBuilder> self(*this);
    _mapController->CreateMap(
        _buildSettings,
        [self](int index, Engine::UI::RectTransform&) {
            if (auto debug = self.Get()) debug->OnLevelTapped(index);
        },
        _isTablet, _isLandscape);
    _stageEnds.clear();
    int sum = 0;
    // Turns stage sizes into the index of each stage's last level: 10, 15 and 25 give 9, 24 and
    // 49.
    for (const int levels : _buildSettings.LevelsByStage) {
        sum += levels;
        _stageEnds.push_back(sum - 1);
    }
}

void DebugMapsBuilder::Complete49() {
    if (!_mapController) return;
    if (_mapController->LevelsCount() < 50) throw std::logic_error("Complete49 needs at least 50 levels");
    for (int i = 0; i < 49; ++i) _mapController->SetLevelState(i, MapLevelStateType::Done, false, nullptr);
    _mapController->SetLevelState(49, MapLevelStateType::Current, false, nullptr);
}

void DebugMapsBuilder::GoToBridge() {
    if (_mapController) _mapController->GoToBridge(0);
}

void DebugMapsBuilder::GoToLevel() {
    if (_mapController) _mapController->GoToLevel(_goToLevel, _goToStage, false, nullptr);
}

// Complete49 throws on a map of fewer than 50 levels, and then GoToBridge is not reached.
void DebugMapsBuilder::DoAll() {
    Build();
    Complete49();
    GoToBridge();
}

void DebugMapsBuilder::OnLevelTapped(int index) {
    _lastTapped = index;
    if (!_mapController) return;
    _mapController->SetLevelState(index, MapLevelStateType::Done, true, nullptr);
    if (index + 1 < _mapController->LevelsCount())
        _mapController->SetLevelState(index + 1, MapLevelStateType::Current, false, nullptr);
    if (std::find(_stageEnds.begin(), _stageEnds.end(), index) != _stageEnds.end())
        _mapController->RunUnlockAnimation(0, nullptr);
}

}  // namespace LiveOps::Map
