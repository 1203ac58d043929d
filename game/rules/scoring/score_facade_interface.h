#pragma once
// The one entry point through which the rules engine turns game events into points.

#include "game/rules/model/game_event_type.h"

namespace Harrowdeck::Core::Score {

class IScoreFacade {
public:
    virtual ~IScoreFacade() = default;
    // Scores the event and returns the points applied (for a reversal, the points taken back).
    virtual int OnGameEvent(GameEventType type) = 0;
};

}  // namespace Harrowdeck::Core::Score
