#pragma once
// What the card mover needs to show the points a move scored: a floating
// "+N" over the table.

#include "game/rules/model/game_view_data.h"

namespace Harrowdeck::GameView {

class IScoresVisualizer {
public:
    virtual ~IScoresVisualizer() = default;
    // Shows `numOfPoints` at the world point `atPosition` once `additionalDelay` seconds (on top
    // of the visualizer's own appear delay) have passed; nothing for points below 1.
    virtual void VisualizePoints(Core::Vector3 atPosition, int numOfPoints, float additionalDelay) = 0;
};

}  // namespace Harrowdeck::GameView
