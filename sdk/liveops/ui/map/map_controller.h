#pragma once
// MapController: the map component of the map event screen. It has the
// builder make a new map and keeps what it returns, sets level states and
// progress rings, scrolls to a level or a bridge, plays a bridge's unlock
// animation, keeps the clouds of open bridges in step with the scroll and
// re-applies its layout after a rotation.
//
// Scroll positions are normalized vertical positions (0 the bottom of the
// map, 1 the top); content y is measured upwards from the holder's bottom.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/liveops/ui/map/live_ops_map_builder.h"
#include "sdk/liveops/ui/map/map_parts.h"
#include "sdk/ui/windows/window_types.h"

namespace LiveOps::Map {

class MapController : public Engine::Behaviour {
public:
    float _scrollAnimationDuration = 1.5f;
    Engine::Anim::Ease _scrollAnimationEase = Engine::Anim::Ease::InOutCubic;

    // The parts the map works with; the screen wires them before the first map.
    void Wire(LiveOpsMapBuilder* builder, std::shared_ptr<const MapVisualSettings> visualSettings,
              Engine::UI::RectTransform* holder, MapBackgroundController* background,
              Engine::UI::ScrollRect* scrollRect);

    // Destroys the previous map and builds a new one; throws as the
    // builder does.
    void CreateMap(const MapBuildSettings& buildSettings, LevelTapCallback onClick, bool isTablet, bool isLandscape);
    void Clear();

    [[nodiscard]] int LevelsCount() const { return static_cast<int>(_levels.size()); }
    [[nodiscard]] MapLevel* GetLevel(int index) const;
    void SetLevelState(int index, MapLevelStateType state, bool animated, std::function<void()> done);
    void SetLevelProgress(int index, float progress, MapLevelStateType state);
    [[nodiscard]] MapStageBridge* GetBridgeByIndex(int index) const;
    [[nodiscard]] int BridgesCount() const { return static_cast<int>(_stageBridges.size()); }
    [[nodiscard]] bool IsUnlockAnimation(int index) const {
        return index >= 0 && index < static_cast<int>(_stageBridges.size());
    }
    // False (and nothing else) while an unlock animation runs.
    bool RunUnlockAnimation(int index, std::function<void()> done);
    void GoToLevel(int index, int stage, bool animated, std::function<void()> done);
    void GoToBridge(int stage);
    [[nodiscard]] float GetBridgeY(int stage) const;
    void OnRotate(Quillfern::UI::QuillScreenOrientation orientation, std::function<void()> done);
    void OnScrolled(Engine::Vector2 position);
    void SetBridgesPercent(float position, bool animated);
    void ApplyBridges();
    void ApplyBackgrounds(Quillfern::UI::QuillScreenOrientation orientation);

    [[nodiscard]] bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    [[nodiscard]] Engine::UI::ScrollRect* ScrollView() const { return _scrollRect; }
    [[nodiscard]] Engine::UI::RectTransform* Holder() const { return _holder; }
    [[nodiscard]] const std::vector<MapNode*>& Nodes() const { return _nodes; }
    [[nodiscard]] float ViewportHeight() const;
    [[nodiscard]] float ContentHeight() const;

protected:
    void OnDestroy() override { Clear(); }

private:
    void OnAnimationStateChanged(MapStageBridge::StageBridgeAnimationState state);
    [[nodiscard]] float ScrollRange() const { return ContentHeight() - ViewportHeight(); }
    [[nodiscard]] float VerticalPosition() const;

    bool _isAnimationPlaying = false;
    std::function<void()> _onAnimationUnlockDone;
    Fresh<Engine::Anim::Tween> _animationSequence;
    float _bridgePosTopY = 0;
    MapStageBridge* _bridge = nullptr;
    LiveOpsMapBuilder* _builder = nullptr;
    std::shared_ptr<const MapVisualSettings> _visualSettings;
    Engine::UI::RectTransform* _holder = nullptr;
    MapBackgroundController* _background = nullptr;
    Engine::UI::ScrollRect* _scrollRect = nullptr;
    bool _isSubscribed = false;
    std::vector<MapLevel*> _levels;
    std::vector<MapNode*> _nodes;
    Engine::Vector3 _normalizedScrollPosition{};
    std::vector<std::shared_ptr<Engine::GameObject>> _objects;
    std::vector<MapStageBridge*> _stageBridges;
    bool _isRotation = false;
};

}  // namespace LiveOps::Map
