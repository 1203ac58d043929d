#pragma once
// The UI animation settings the configs holder carries for the game screen.

namespace Harrowdeck::Session {

// The floating score points: seconds before a view shows, seconds of rising
// at full speed, the rising speed in world units per second, and seconds of
// slowing and fading.
struct ScoreVisualizeAnimationConfig {
    float AppearDelay = 0.15f;
    float MoveTime = 0.35f;
    float MoveSpeed = 1.2f;
    float DisappearTime = 0.4f;
    [[nodiscard]] float NHSDelay() const { return AppearDelay + MoveTime; }
};

struct UIAnimationsSettings {
    ScoreVisualizeAnimationConfig ScoreVisualize;
};

}  // namespace Harrowdeck::Session
