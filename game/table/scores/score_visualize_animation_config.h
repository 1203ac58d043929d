#pragma once
// The timings of the floating score points.

namespace Harrowdeck::GameView {

struct ScoreVisualizeAnimationConfig {
    // Seconds before a taken view shows (the caller's extra delay comes on top).
    float AppearDelay = 0.15f;
    // Seconds of rising at full speed.
    float MoveTime = 0.45f;
    // World units per second while rising at full speed.
    float MoveSpeed = 1.6f;
    // Seconds of slowing down and fading out.
    float DisappearTime = 0.45f;
};

}  // namespace Harrowdeck::GameView
