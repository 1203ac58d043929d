#pragma once
// The one entry point through which the rules engine turns game events into points.

#include "game/rules/model/game_event_type.h"

namespace Harrowdeck::Core::Score {

class IScoreProvider;

class IScoreFacade {
public:
    virtual ~IScoreFacade() = default;
    // Scores the event and returns the points applied (for a reversal, the points taken back).
    virtual int OnGameEvent(GameEventType type) = 0;
    // The keeper the points go to (its total and change event), or null.
    [[nodiscard]] virtual IScoreProvider* ScoreKeeper() const { return nullptr; }
};

}  // namespace Harrowdeck::Core::Score
