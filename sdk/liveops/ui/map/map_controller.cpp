/*
 * Runs a built map: it keeps the levels, nodes and bridges the builder returns, moves the scroll
 * view to a stage or level, and plays the unlock of a bridge. Wire has to come first, because
 * CreateMap throws without the parts; each CreateMap then clears the old map before building the
 * new one. Scroll changes arrive in OnScrolled, which records the position for OnRotate to restore
 * and passes it on to the bridges. An unlock runs in two steps, first the bridge's own animation
 * and then a scroll that starts when the locker opens. Callbacks that can outlive the map hold
 * handles and do nothing once their target is gone.
 */
#include "sdk/liveops/ui/map/map_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "sdk/liveops/core/settings/live_ops_log.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"

namespace LiveOps::Map {

namespace {
using BridgeState = MapStageBridge::StageBridgeAnimationState;

float HeightOf(const Engine::UI::RectTransform& rect) {
    return rect.GetRect().height;
}
}  // namespace

void MapController::Wire(LiveOpsMapBuilder* builder, std::shared_ptr<const MapVisualSettings> visualSettings,
                         Engine::UI::RectTransform* holder, MapBackgroundController* background,
                         Engine::UI::ScrollRect* scrollRect) {
    _builder = builder;
    _visualSettings = std::move(visualSettings);
    _holder = holder;
    _background = background;
    _scrollRect = scrollRect;
}

// Without a separate viewport the scroll rect itself is the visible area; without a scroll rect
// the height is 0.
float MapController::ViewportHeight() const {
    if (!_scrollRect) return 0;
    if (_scrollRect->viewport) return HeightOf(*_scrollRect->viewport);
    return HeightOf(static_cast<Engine::UI::RectTransform&>(_scrollRect->GetTransform()));
}

float MapController::ContentHeight() const {
    return _holder ? HeightOf(*_holder) : 0;
}

float MapController::VerticalPosition() const {
    return _scrollRect ? _scrollRect->NormalizedPosition().y : 0;
}

void MapController::CreateMap(const MapBuildSettings& buildSettings, LevelTapCallback onClick, bool isTablet,
                              bool isLandscape) {
    // Checked before Clear, so a call on an unwired map throws without touching the map that is
    // already there.
    if (!_builder || !_visualSettings || !_holder || !_background || !_scrollRect)
        throw std::logic_error("MapController: the map's parts are not wired");
    // CreateMap runs again for each rebuild, while the scroll rect stays. Without this flag every
    // rebuild would add another listener and one scroll would be handled several times.
    if (!_isSubscribed) {
        _isSubscribed = true;
        Engine::Handle<MapController> self(*this);
        _scrollRect->onValueChanged.Add([self](Engine::Vector2 position) {
            if (auto map = self.Get()) map->OnScrolled(position);
        });
    }
    Clear();
    auto built = _builder->Build(buildSettings, *_visualSettings, *_background, *_holder, *_scrollRect, isTablet,
                                 isLandscape, std::move(onClick));
    _levels = std::move(built.Levels);
    _nodes = std::move(built.Nodes);
    _stageBridges = std::move(built.StageBridges);
    _objects = std::move(built.Objects);
}

void MapController::Clear() {
    if (_objects.empty() && _levels.empty() && _stageBridges.empty()) return;
    // Stops the scroll without completing it, so its completion handler cannot call the unlock
    // callback for a map that is going away.
    _animationSequence->Kill(Engine::Anim::Complete::No);
    _animationSequence.value = {};
    // An interrupted unlock gives the player the scroll back; its completion
    // is dropped with the map.
    if (_isAnimationPlaying && _scrollRect) _scrollRect->SetEnabled(true);
    _isAnimationPlaying = false;
    _onAnimationUnlockDone = nullptr;
    _bridge = nullptr;
    // Bridges and levels are closed while their objects still exist; the objects are destroyed
    // after that, and the lists that point to them are emptied last.
    for (auto* bridge : _stageBridges)
        if (bridge && !bridge->IsDestroyed()) bridge->CloseLogic();
    for (auto* level : _levels)
        if (level && !level->IsDestroyed()) level->CloseLogic();
    for (const auto& object : _objects)
        if (object && !object->IsDestroyed()) Engine::Destroy(*object);
    _objects.clear();
    _levels.clear();
    _nodes.clear();
    _stageBridges.clear();
}

MapLevel* MapController::GetLevel(int index) const {
    if (index < 0 || index >= static_cast<int>(_levels.size())) return nullptr;
    return _levels[static_cast<std::size_t>(index)];
}

// An index outside the map changes nothing and drops done without calling it.
void MapController::SetLevelState(int index, MapLevelStateType state, bool animated, std::function<void()> done) {
    if (auto* level = GetLevel(index)) level->SetState(state, animated, std::move(done));
}

void MapController::SetLevelProgress(int index, float progress, MapLevelStateType state) {
    // Only the current level gets a progress ring; for other states the call does nothing. A
    // progress of 0 leaves the ring hidden.
    if (state != MapLevelStateType::Current || !_builder) return;
    auto* level = GetLevel(index);
    if (!level) return;
    if (auto* ring = _builder->CreateProgressBar(*level)) {
        ring->Setup();
        ring->SetActive(progress > 0);
        ring->SetProgress(progress);
    }
}

MapStageBridge* MapController::GetBridgeByIndex(int index) const {
    if (!IsUnlockAnimation(index)) return nullptr;
    return _stageBridges[static_cast<std::size_t>(index)];
}

// Gives the height at which a stage begins. Stage 0 begins at 0, and stage n just above bridge n -
// 1: a bridge at 900 with height 200 and offset 100 gives 1200. A stage without a bridge below it
// gives the content's end, so GetBridgeY(stage + 1) also serves as the upper limit of the last
// stage.
float MapController::GetBridgeY(int stage) const {
    if (stage == 0) return 0;
    auto* bridge = GetBridgeByIndex(stage - 1);
    if (!bridge) return ContentHeight();
    const float offset = _visualSettings ? _visualSettings->BridgeVerticalOffset2 : 100;
    return bridge->RT().AnchoredPosition().y + HeightOf(bridge->RT()) + offset;
}

void MapController::GoToBridge(int stage) {
    if (!_scrollRect) return;
    const float vh = ViewportHeight();
    // Subtracting the view's height puts the line above the bridge at the top edge of the view,
    // not at the bottom.
    _scrollRect->SetVerticalNormalizedPosition((GetBridgeY(stage) - vh) / ScrollRange());
    // Read back from the scroll rect, not taken from the target, so that a rotation restores the
    // place the view really has.
    const auto now = _scrollRect->NormalizedPosition();
    _normalizedScrollPosition = {now.x, now.y, 0};
}

// Centres the level in the view but stays within its stage. done is called at the end of an
// animated move only; an immediate move returns without calling it.
void MapController::GoToLevel(int index, int stage, bool animated, std::function<void()> done) {
    auto* level = GetLevel(index);
    if (!level || !_scrollRect) return;
    auto* node = level->Parent();
    auto* holder = level->RT().ParentRect();
    float y = 0;
    if (node && holder) {
        const auto& nodeRect = node->SelfRectTransform();
        y = nodeRect.AnchoredPosition().y + holder->AnchoredPosition().y + HeightOf(nodeRect) * holder->AnchorMin().y;
    }
    const float vh = ViewportHeight();
    y -= vh / 2;
    y = std::max(y, GetBridgeY(stage));
    // With a level at 840, a view of 800 and stage 0 ending at 1200, the centred view starts at
    // 440 and is cut to 1200 - 800 = 400. The upper limit is applied last, so it wins when a stage
    // is shorter than the view.
    y = std::min(y, GetBridgeY(stage + 1) - vh);
    const float target = y / ScrollRange();
    if (animated) {
        auto* scroll = _scrollRect;
        Engine::Handle<Engine::UI::ScrollRect> weak(*scroll);
        const float x = scroll->NormalizedPosition().x;
        Engine::Anim::To<float>(
            [weak] {
                auto s = weak.Get();
                return s ? s->NormalizedPosition().y : 0.0f;
            },
            [weak, x](float v) {
                if (auto s = weak.Get()) s->SetNormalizedPosition({x, v});
            },
            target, 0.3f)
            .SetLink(GetGameObject())
            .OnComplete([done = std::move(done)] {
                if (done) done();
            });
        return;
    }
    _scrollRect->SetVerticalNormalizedPosition(target);
    const auto now = _scrollRect->NormalizedPosition();
    _normalizedScrollPosition = {now.x, now.y, 0};
    SetBridgesPercent(now.y, false);
}

void MapController::OnScrolled(Engine::Vector2 position) {
    // Position changes during a rotation come from the new layout, not from the player; recording
    // them would overwrite the place OnRotate is about to restore. The bridges still follow them.
    if (!_isRotation) {
        _normalizedScrollPosition = {position.x, position.y, 0};
        LiveOpsLog::Log(fmt::format("[CheckScroll] {:.2f}", position.y));
    }
    SetBridgesPercent(position.y, true);
}

void MapController::SetBridgesPercent(float position, bool animated) {
    for (auto* bridge : _stageBridges) bridge->SetPercent(position, animated);
}

// Returns false when an unlock is already playing or the index has no bridge. done is then neither
// kept nor called, so the caller has to carry on by itself.
bool MapController::RunUnlockAnimation(int index, std::function<void()> done) {
    if (_isAnimationPlaying) return false;
    auto* bridge = GetBridgeByIndex(index);
    if (!bridge) return false;
    _isAnimationPlaying = true;
    if (_scrollRect) _scrollRect->SetEnabled(false);
    // These fields are set before the bridge starts, because OnAnimationStateChanged reads them.
    _onAnimationUnlockDone = std::move(done);
    _bridge = bridge;
    _bridgePosTopY = bridge->RT().AnchoredPosition().y + HeightOf(bridge->RT());
    Engine::Handle<MapController> self(*this);
    bridge->SetState(true, true, nullptr, [self](BridgeState state) {
        if (auto map = self.Get()) map->OnAnimationStateChanged(state);
    });
    return true;
}

void MapController::OnAnimationStateChanged(BridgeState state) {
    // The other states of the bridge's animation are ignored; the scroll starts only when the
    // locker opens.
    if (state != BridgeState::LockerUnlock || !_scrollRect || !_bridge) return;
    const float offset = _visualSettings ? _visualSettings->BridgeVerticalOffset : 30;
    // Leaves the bridge's top a little above the lower edge of the view: a top of 1100, an offset
    // of 30 and a range of 1600 give about 0.67. The limit of 1 keeps the target inside the
    // content.
    const float target = std::min((_bridgePosTopY - offset) / ScrollRange(), 1.0f);
    Engine::Handle<MapController> self(*this);
    Engine::Handle<Engine::UI::ScrollRect> weak(*_scrollRect);
    Engine::Handle<MapStageBridge> bridge(*_bridge);
    const float from = VerticalPosition();
    auto shared = std::make_shared<float>(from);
    auto scroll = Engine::Anim::To<float>(
                      [weak] {
                          auto s = weak.Get();
                          return s ? s->NormalizedPosition().y : 0.0f;
                      },
                      [weak](float v) {
                          if (auto s = weak.Get()) s->SetVerticalNormalizedPosition(v);
                      },
                      target, _scrollAnimationDuration)
                      .SetEase(_scrollAnimationEase)
                      .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    // Runs on its own value with the same start, target, duration and ease as the scroll, so the
    // bridge keeps step with the view.
    auto clouds = Engine::Anim::To<float>([shared] { return *shared; },
                                          [shared, bridge](float v) {
                                              *shared = v;
                                              if (auto b = bridge.Get()) b->SetPercentAnimated(v);
                                          },
                                          target, _scrollAnimationDuration)
                      .SetEase(_scrollAnimationEase)
                      .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(scroll).Join(clouds);
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
    sequence.OnComplete([self] {
        auto map = self.Get();
        if (!map) return;
        // The state is reset and the callback moved out before it is called, so done may itself
        // start another unlock or rebuild the map.
        map->_isAnimationPlaying = false;
        if (map->_scrollRect) map->_scrollRect->SetEnabled(true);
        auto done = std::move(map->_onAnimationUnlockDone);
        map->_onAnimationUnlockDone = nullptr;
        map->_animationSequence.value = {};
        if (done) done();
    });
    _animationSequence.value = sequence;
}

void MapController::ApplyBridges() {
    const float vh = ViewportHeight();
    const float ch = ContentHeight();
    for (auto* bridge : _stageBridges) bridge->ApplyScrollRectValues(vh, ch);
}

void MapController::ApplyBackgrounds(Quillfern::UI::QuillScreenOrientation orientation) {
    for (auto* node : _nodes) node->OnOrientationChanged(orientation);
}

void MapController::OnRotate(Quillfern::UI::QuillScreenOrientation orientation, std::function<void()> done) {
    _isRotation = true;
    ApplyBridges();
    ApplyBackgrounds(orientation);
    // The normalized position keeps its meaning when the heights change. It is set at once and
    // again two frames later, when the new layout has had time to settle.
    if (_scrollRect) _scrollRect->SetNormalizedPosition({_normalizedScrollPosition.x, _normalizedScrollPosition.y});
    Engine::Handle<MapController> self(*this);
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self, done = std::move(done)] {
            auto map = self.Get();
            if (!map) return;
            // Cleared before the position is set again, so OnScrolled records from here on.
            map->_isRotation = false;
            if (map->_scrollRect)
                map->_scrollRect->SetNormalizedPosition(
                    {map->_normalizedScrollPosition.x, map->_normalizedScrollPosition.y});
            if (done) done();
        },
        2);
}

}  // namespace LiveOps::Map
