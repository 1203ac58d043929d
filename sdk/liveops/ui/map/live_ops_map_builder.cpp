/*
 * Builds a map by copying templates into the holder and placing each piece at a running offset.
 * Build keeps its arguments in members for the helpers to read, and collects the pieces in _out,
 * which it moves to the caller at the end. CreateStage picks the templates for a stage, then adds
 * nodes until the level index reaches the stage's end; the index runs on across stages.
 * CreateProgressBar reads the settings of the last Build, so those must still exist when it is
 * called.
 */
#include "sdk/liveops/ui/map/live_ops_map_builder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/game_object.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"

namespace LiveOps::Map {

namespace {
using Orientation = Quillfern::UI::QuillScreenOrientation;
using Position = MapNodeBackgroundObject::PositionType;

Engine::Color C(Engine::Color32 c) {
    return Engine::Color::From(c);
}

float HeightOf(const Engine::UI::RectTransform& rect) {
    return rect.GetRect().height;
}

// A copy of a template component's object under `parent`: the object (to
// keep) and its component.
template <typename T>
std::pair<std::shared_ptr<Engine::GameObject>, T*> Copy(const T& original, Engine::Transform* parent) {
    auto object = Engine::Instantiate(original.GetGameObject(), parent);
    object->SetActive(true);
    return {object, object->template GetComponent<T>().get()};
}
}  // namespace

MapBuildResult LiveOpsMapBuilder::Build(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                                        MapBackgroundController& backgroundController,
                                        Engine::UI::RectTransform& holder, Engine::UI::ScrollRect& scrollView,
                                        bool isTablet, bool isLandscape, LevelTapCallback onClick) {
    const auto& stages = buildSettings.LevelsByStage;
    // Checks the sum before any member changes. An empty stage beside a filled one passes and gets
    // no nodes, though its bridge or top piece can still be added.
    if (stages.empty() || std::accumulate(stages.begin(), stages.end(), 0) <= 0)
        throw std::invalid_argument("LevelsByStage<=0");

    _offset = 0;
    _isTablet = isTablet;
    _isLandscape = isLandscape;
    _buildSettings = &buildSettings;
    _visualSettings = &visualSettings;
    _backgroundController = &backgroundController;
    _holder = &holder;
    _onClickCallback = std::move(onClick);
    _out = {};
    _medals.clear();
    _backIndexerBottom = _backIndexerLeft = _backIndexerRight = 0;

    const auto& v = visualSettings;
    backgroundController.Setup(buildSettings.MapType, C(v.GradientTop), C(v.GradientBottom), v.SingleBack,
                               C(v.BackColor));

    // A holder 700 wide with an indent of 50 leaves 600; a PathMaxWidth of 500 would then hold the
    // path at 500.
    _width = std::min(v.PathMaxWidth, holder.GetRect().width - 2 * v.PathMinIndent);

    const auto& medals = buildSettings.MedalsByIncreasing;
    if (!v.MapMedals.empty()) {
        // With three sprites, medal levels 5, 10, 20 and 30 get sprites 0, 1, 2 and 2, as the last
        // sprite serves the rest. A repeated level keeps its first sprite, because emplace does
        // not overwrite.
        for (std::size_t i = 0; i < medals.size(); ++i)
            _medals.emplace(medals[i], v.MapMedals[std::min(i, v.MapMedals.size() - 1)]);
    }

    const int count = static_cast<int>(stages.size());
    int startIndex = 0;
    for (int s = 0; s < count; ++s) {
        if (s == 0 && v._templateBeforeStart) {
            auto [object, bottom] = Copy(*v._templateBeforeStart, &holder);
            bottom->Setup(buildSettings.MapType == MapType::WithBackObjects, C(v.BottomObjectTop),
                          C(v.BottomObjectBottom));
            SetCorrectPositionAndBackground(*bottom);
            _out.Objects.push_back(object);
        }
        CreateStage(stages[static_cast<std::size_t>(s)], startIndex);
        startIndex += stages[static_cast<std::size_t>(s)];

        MapElementWithBackground* piece = nullptr;
        std::shared_ptr<Engine::GameObject> object;
        if (s == count - 1) {
            if (v._templateAfterFinish) std::tie(object, piece) = Copy(*v._templateAfterFinish, &holder);
        } else if (v._stageBridgeTemplate) {
            auto [bridgeObject, bridge] = Copy(*v._stageBridgeTemplate, &holder);
            object = bridgeObject;
            // Stages count from zero here and from one in the text, so the bridge above stage 0
            // passes 2, the number of the stage it leads to.
            bridge->Setup(s, Localization::LiveOpsLocalization::FormatMapStageLocker(s + 2, count), false, isTablet,
                          isLandscape, C(v.CloudsTransparentColor), C(v.CloudsSolidColor));
            _out.StageBridges.push_back(bridge);
            piece = bridge;
        }
        if (piece) {
            SetCorrectPositionAndBackground(*piece);
            _out.Objects.push_back(object);
        }
    }

    // Has to come before the bridges get their scroll values, which depend on the height of the
    // whole map.
    holder.SetSizeDelta({holder.SizeDelta().x, _offset});

    auto& viewport =
        scrollView.viewport ? *scrollView.viewport : static_cast<Engine::UI::RectTransform&>(scrollView.GetTransform());
    const float vh = HeightOf(viewport);
    const float ch = HeightOf(holder);
    for (auto* bridge : _out.StageBridges) bridge->ApplyScrollRectValues(vh, ch);
    return std::move(_out);
}

// Reads the height before the anchors change, because a size delta is relative to them; with both
// y anchors at 0 it is the plain height. The bottom pivot makes _offset the piece's lower edge.
// The next piece starts MapElementHeight higher, which need not equal the rect's height.
void LiveOpsMapBuilder::SetCorrectPositionAndBackground(MapElementWithBackground& piece) {
    auto& rect = piece.SelfRectTransform();
    const float height = HeightOf(rect);
    // Each piece goes in at slot 1, so the child at slot 0 stays put and the sibling order runs
    // opposite to the stacking order.
    rect.SetSiblingIndex(1);
    rect.SetPivot({0.5f, 0});
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetAnchoredPosition({0, _offset});
    rect.SetSizeDelta({0, height});
    _offset += piece.MapElementHeight;
    _backgroundController->AddBackgroundElement(piece);
    if (auto* content = piece.ScalableContentRectTransform()) content->SetSizeDelta({_width, content->SizeDelta().y});
}

// Looks for the smallest finish template that holds what the start and the full middles leave
// over. With 20 levels, a start of 6 and middles of 5, 14 % 5 leaves 4, so a finish for at least 4
// is wanted. With 16 levels the remainder is 0, which stands for a full 5 and not for an empty
// node.
void LiveOpsMapBuilder::SetupTemplates(int levelsCount) {
    const auto& v = *_visualSettings;
    _internalTemplateStart = v._templateStart.get();
    _internalTemplateMiddle = v._templateMiddle.get();
    std::vector<MapNode*> finish;
    for (const auto& f : v._templatesFinish)
        if (f) finish.push_back(f.get());
    std::stable_sort(finish.begin(), finish.end(),
                     [](const MapNode* a, const MapNode* b) { return a->LevelsCapacity() < b->LevelsCapacity(); });
    const int cs = _internalTemplateStart ? _internalTemplateStart->LevelsCapacity() : 0;
    const int cm = _internalTemplateMiddle ? _internalTemplateMiddle->LevelsCapacity() : 0;
    if (cs >= levelsCount) {
        if (!finish.empty()) _internalTemplateFinish = finish.front();
        return;
    }
    if (cm <= 0) return;
    int q = (levelsCount - cs) % cm;
    if (q == 0) q = cm;
    const auto it =
        std::find_if(finish.begin(), finish.end(), [q](const MapNode* f) { return f->LevelsCapacity() >= q; });
    if (it != finish.end()) _internalTemplateFinish = *it;
}

// For those 20 levels and a finish of 5, nodes begin at 0 (Start), 6 and 11 (Middle) and 16
// (Finish, as 16 >= 20 - 5 - 1). The extra 1 makes a single last level count as Finish even
// without a finish template.
void LiveOpsMapBuilder::CreateStage(int levelsCount, int startIndex) {
    SetupTemplates(levelsCount);
    if (!_internalTemplateStart) return;
    const int f = _internalTemplateFinish ? _internalTemplateFinish->LevelsCapacity() : 0;
    const int e = startIndex + levelsCount;
    int r = startIndex;
    while (r < e) {
        const MapNodeType type = r == startIndex  ? MapNodeType::Start
                                 : r >= e - f - 1 ? MapNodeType::Finish
                                                  : MapNodeType::Middle;
        const int next = CreateNode(type, e, r);
        if (next <= r) break;  // a node without places would never finish the stage
        r = next;
    }
}

// Returns the index after the node's last level, or the same index when no level was made, which
// ends CreateStage's loop.
int LiveOpsMapBuilder::CreateNode(MapNodeType type, int end, int index) {
    MapNode* nodeTemplate = _internalTemplateMiddle;
    if (type == MapNodeType::Start) nodeTemplate = _internalTemplateStart;
    if (type == MapNodeType::Finish && _internalTemplateFinish) nodeTemplate = _internalTemplateFinish;
    if (!nodeTemplate) return index;
    auto [object, node] = Copy(*nodeTemplate, _holder);
    const int left = end - index;
    const int capacity = node->LevelsCapacity();
    // Must run before CreateLevels reads the capacity. A start node that would fit exactly takes
    // one level less, leaving the last one for a finish node: 6 levels with a start of 6 split
    // into 5 and 1.
    if (left < capacity)
        node->DecreaseCapacity(left);
    else if (type == MapNodeType::Start && left == capacity)
        node->DecreaseCapacity(left - 1);
    SetCorrectPositionAndBackground(*node);
    node->SetPathColor(C(_visualSettings->PathColor));
    CreateBack(*node);
    CreateLevels(*node, index);
    _out.Nodes.push_back(node);
    _out.Objects.push_back(object);
    return index;
}

// Moves the caller's index on by the levels made. A holder that yields no level uses up no index,
// so the numbering has no gaps. Medals are keyed by level number from one, hence index + 1.
void LiveOpsMapBuilder::CreateLevels(MapNode& node, int& index) {
    const auto& levelTemplate = _visualSettings->_levelTemplate;
    if (!levelTemplate) return;
    const int holders = node.LevelsCapacity();
    for (int h = 0; h < holders; ++h) {
        auto* level = node.CreateLevelObject(*levelTemplate, h);
        if (!level) continue;
        const auto medal = _medals.find(index + 1);
        // Only the first level of the whole map starts as Current; the first levels of later
        // stages are locked.
        const auto state = (h == 0 && index == 0) ? MapLevelStateType::Current : MapLevelStateType::Locked;
        level->Setup(&node, index, state, medal == _medals.end() ? nullptr : medal->second, _onClickCallback);
        _out.Levels.push_back(level);
        ++index;
    }
}

void LiveOpsMapBuilder::CreateBack(MapNode& node) {
    if (_buildSettings->MapType == MapType::WithBackImage) return;
    const auto orientation = _isLandscape ? Orientation::Landscape : Orientation::Portrait;
    for (auto* place : node.BackgroundObjects())
        place->Setup(GetBackSprite(place->Positioning()), orientation, !_isTablet);
}

// Side sprites repeat in a cycle: three left ones go out as 0, 1, 2, 0. The counters last for a
// whole Build, so the rotation carries on from node to node. The bottom sprite is given once per
// map, and later bottom places get null.
Engine::UI::SpritePtr LiveOpsMapBuilder::GetBackSprite(Position type) {
    const auto& v = *_visualSettings;
    auto cycle = [](const std::vector<Engine::UI::SpritePtr>& list, int& counter) -> Engine::UI::SpritePtr {
        const int c = counter++;
        if (list.empty()) return nullptr;
        return list[static_cast<std::size_t>(c) % list.size()];
    };
    switch (type) {
        case Position::Left:
            return cycle(v.BackgroundObjectsLeft, _backIndexerLeft);
        case Position::Right:
            return cycle(v.BackgroundObjectsRight, _backIndexerRight);
        case Position::Bottom:
            return _backIndexerBottom++ == 0 ? v.BackgroundBottomObject : nullptr;
    }
    return nullptr;
}

LiveOpsRadialProgressBar* LiveOpsMapBuilder::CreateProgressBar(MapLevel& level) {
    const auto& ring = _visualSettings ? _visualSettings->_levelProgressBarTemplate : nullptr;
    auto* parent = level.GetProgressBarParent();
    if (!ring || !parent) return nullptr;
    return Copy(*ring, parent).second;
}

}  // namespace LiveOps::Map
