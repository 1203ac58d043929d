/*
 * Holds the default delays, durations, angles and curves from which the win effects build their
 * tween sequences. An effect reads the values while it builds a sequence, so a change made during
 * a run shows from the next play on. Delays and durations add up along each sequence, which means
 * that changing one shifts whatever is appended after it.
 */
#pragma once
// The timings, angles and curves of the win animations and the table's
// effects (the win part of the card animation settings). Seconds unless
// noted; curves are timing curves from four control values.

#include "engine/anim/ease.h"

namespace Harrowdeck::GameView {

struct WinAnimationSettings {
    float AutoMoveDelay = 0.1f;

    float WinMoveToCenterDuration = 0.35f;
    float WinRotateAroundCenterDuration = 0.45f;
    float WinRotateAroundCenterAngle = 120;  // degrees
    float WinMoveToWasteDuration = 0.35f;
    float WinDelayBetweenCards = 0.06f;
    float winDelayBeforeRotate = 0.05f;

    float NewWinMoveToCenterDuration = 0.35f;
    float NewWinRotateAroundCenterDuration = 0.5f;
    float NewWinRotateAroundCenterAngle = -150;  // degrees
    float NewWinMoveToWasteDuration = 0.45f;
    float NewWinDelayBetweenCards = 0.06f;
    float NewWinDelayBeforeRotate = 0.05f;
    float NewWinDelayAfterRotate = 0.05f;
    Engine::Anim::CubicBezier NewWinRotateAroundCenterCurve{0.01f, 0, 0.25f, 1};
    Engine::Anim::CubicBezier NewWinMoveToCenterCurve{0, 1, 1, 0};
    Engine::Anim::CubicBezier NewWinMoveToWasteCurve{0, 1, 1, 0};

    // With these values the big glow starts at 0.2 s, is full at 0.6 s, holds until 2.1 s and is
    // gone at 2.7 s.
    float BigGlowStartDelay = 0.2f;
    float BigGlowFadeOnDuration = 0.4f;
    float BigGlowFadeOffDuration = 0.6f;
    float BigGlowBeteenFadeDelay = 1.5f;

    float WasteGlowStartDelay = 0.1f;
    float WasteCardFadeOnDuration = 0.2f;
    float WasteCardAfterFadeDelay = 0.1f;
    float WasteGlowFirstFadeDuration = 0.15f;
    float WasteGlowSecondFadeDuration = 0.15f;
    float WasteGlowThirdDuration = 0.2f;
    float WasteGlowBeteenFistFadeDelay = 0.05f;
    float WasteGlowBeteenSecondFadeDelay = 0.05f;
    float WasteGlowBeteenThirdFadeDelay = 0.05f;
    float WasteGlowBeteenFistSecondFadeDelay = 0.1f;
    float WasteGlowBeteenSecondThirdFadeDelay = 0.1f;

    float ParticleStartDelay = 0.3f;
    // The sign is the right-handed turn; a left-handed player gets the absolute value, so -150
    // becomes 150. A positive value would turn both hands the same way.
    float ParticleRotationAngle = -150;  // degrees
    float ParticleRotateAroundCenterDuration = 0.5f;
    float ParticleMoveToWasteDuration = 0.45f;
    Engine::Anim::CubicBezier ParticleRotateAroundCenterCurve{0.01f, 0, 0.25f, 1};
    Engine::Anim::CubicBezier ParticleMoveToWasteCurve{0, 1, 1, 0};

    float TrailGlowStartDelay = 0.35f;
    float TrailGlowFadeOnDuration = 0.1f;
    float TrailGlowFadeDuration = 0.4f;
    // Counted from the end of the turn: 0.35 + 0.1 + 0.5 + 0.1 starts the fade-out at 1.05 s.
    float TrailEndDelay = 0.1f;
    float TrailEndDuration = 0.3f;
    float TrailGlowRotationAngle = -150;  // degrees
    float TrailGlowAroundCenterDuration = 0.5f;
    Engine::Anim::CubicBezier TrailGlowAroundCenterCurve{0.01f, 0, 0.25f, 1};
    Engine::Anim::CubicBezier TrailGlowFadeCurve{0, 1, 1, 0};

    float FramePart1Duration = 0.3f;
    float FramePart2Duration = 0.2f;
    float FramePart3Duration = 0.3f;
};

}  // namespace Harrowdeck::GameView
