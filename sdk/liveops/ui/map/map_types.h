#pragma once
// The map event screen's small shared types: the state a level shows, the
// kinds of map and node, the build settings a map is made from, and the
// mapping from a level's progress state to the state it shows.

#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

namespace LiveOps::Map {

enum class MapLevelStateType : std::int32_t { Hidden = 0, Locked = 1, Current = 2, Done = 3 };

// WithBackObjects: a colour gradient behind the map and decorative sprites
// beside the nodes. WithBackImage: one picture behind the whole map.
enum class MapType : std::int32_t { WithBackObjects = 0, WithBackImage = 1 };

// The role of a node within its stage.
enum class MapNodeType : std::int32_t { Start = 0, Middle = 1, Finish = 2 };

struct MapBuildSettings {
    // Levels of each stage, in stage order.
    std::vector<int> LevelsByStage;
    // 1-based numbers of the levels that carry a medal, in award order.
    std::vector<int> MedalsByIncreasing;
    ::LiveOps::Map::MapType MapType = ::LiveOps::Map::MapType::WithBackObjects;
};

// Sets one coordinate of a rectangle's anchored position, keeping the other.
struct Exts {
    static void SetAnchoredPositionX(Engine::UI::RectTransform& rect, float x) {
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
    static void SetAnchoredPositionY(Engine::UI::RectTransform& rect, float y) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }
};

}  // namespace LiveOps::Map

namespace LiveOps {

struct MapExtensions {
    // Locked shows locked, Unlocked and Played show current, Complete shows
    // done; any other value shows locked.
    [[nodiscard]] static Map::MapLevelStateType ToMapType(LiveOpsLevelState state) {
        switch (state) {
            case LiveOpsLevelState::Unlocked:
            case LiveOpsLevelState::Played:
                return Map::MapLevelStateType::Current;
            case LiveOpsLevelState::Complete:
                return Map::MapLevelStateType::Done;
            default:
                return Map::MapLevelStateType::Locked;
        }
    }
};

}  // namespace LiveOps
