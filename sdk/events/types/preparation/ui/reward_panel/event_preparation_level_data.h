#pragma once
// One entry of the preparation screen's reward panel: a reward and the
// range of levels that earns it, in the look of its state.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Quillfern::Event::Preparation {

// The look of an entry. Values 4, 5 and 7 are not used.
enum class EventPreparationLevelState : std::uint8_t {
    Completed = 0,      // range fully won before the current one
    Current = 1,        // range that holds the current level
    Locked = 2,         // range still ahead of the player
    CompletedLast = 3,  // the current range once the event is won
    CurrentIcon = 6,    // not produced by the panel data; may name graphics
    CurrentEmpty = 8,   // not produced by the panel data; used by the entry transition
};

struct EventPreparationLevelData {
    int RewardIndex = 0;
    EventPreparationLevelState State = EventPreparationLevelState::Locked;
    // Levels of the range already won, and levels in the range.
    int LevelsProgress = 0;
    int LevelsCount = 0;
    std::string Text;
    // The ring's fill, 0..1.
    float Progress = 0;
    // Always null in this game.
    std::shared_ptr<const Engine::Sprite> Icon;

    friend bool operator==(const EventPreparationLevelData&, const EventPreparationLevelData&) = default;
};

}  // namespace Quillfern::Event::Preparation
