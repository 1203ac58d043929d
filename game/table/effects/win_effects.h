#pragma once
// The effects of the new win animation: a glowing trail that sweeps around
// a card (WinGlow), particle streams that ride a card and fly to the waste
// (WinParticles), a double glow over the card area (CardsGlowWinAnimation)
// and a card back that fades in on the waste and pulses three times
// (WasteGlowWinAnimation). Each builds one sequence from the win settings and
// reports its end through its completion callback; killing it without
// completing never calls that callback.

#include <array>
#include <functional>
#include <memory>

#include "engine/anim/particle_system.h"
#include "game/table/effects/effect_object.h"
#include "game/table/effects/win_animation_settings.h"

namespace Harrowdeck::GameView {

// The curve from the middle of the table to the waste pile: its first
// control point lies above the table (per hand), its second beside the
// waste. The defaults are the original table's world points; the win
// animation sets them from the table it plays on.
struct WinPath {
    Engine::Vector3 FirstControlRight{5.27f, 23.27f, 0};
    Engine::Vector3 FirstControlLeft{10.6f, 23.6f, 0};
    float SideOffset = 4.5f;
    // The path's end followed by its two control points.
    [[nodiscard]] std::array<Engine::Vector3, 3> GetWaypoint(Engine::Vector3 finishPosition, bool isLeftHand) const;
};
// A point of a cubic Bézier curve at t in [0, 1].
[[nodiscard]] Engine::Vector3 Bezier(Engine::Vector3 p0, Engine::Vector3 c1, Engine::Vector3 c2, Engine::Vector3 p3,
                                     float t);

class WinGlow final : public EffectObject {
public:
    WinGlow(const EffectSprites& sprites, Engine::Transform* parent);

    // The host has put the glow on a card. After its delay the trail fades
    // in, rides `parent` while it turns (by the absolute angle for a
    // left-handed player), moves to `gcParent` and fades out.
    void PlayTrail(const WinAnimationSettings& settings, Engine::Transform& parent, Engine::Transform& gcParent,
                   bool isLeftHand, std::function<void()> onComplete);
    // Hides the trail.
    void Complete();
    // While the sequence runs: hides the trail and pauses.
    void Pause();
    void PauseTrail();
    void ResumeTrail();
    [[nodiscard]] bool TrailShown() const;
    [[nodiscard]] float TrailTime() const { return _trail->startLifetime; }

    float trailTime = 3;
    double pauseTime = 0;
    double resumeTime = 0;

private:
    void SetTrailAlpha(float alpha);
    std::shared_ptr<Engine::Anim::ParticleSystem> _trail;
};

class WinParticles final : public EffectObject {
public:
    WinParticles(const EffectSprites& sprites, Engine::Transform* parent);

    // After its delay the streams start on the card, ride `parent` while it
    // turns, then fly along a curve to `waste` and just past it.
    void PlayParticles(const WinAnimationSettings& settings, Engine::Transform& parent, Engine::Transform& parentGC,
                       bool isLeftHand, Engine::Vector3 waste, std::function<void()> onComplete);
    [[nodiscard]] std::array<Engine::Vector3, 3> GetWaypoint(Engine::Vector3 finishPosition, bool isLeftHand) const {
        return Path.GetWaypoint(finishPosition, isLeftHand);
    }
    WinPath Path;
    void Complete();
    // Pauses the streams (only when started) and the sequence.
    void Pause();
    void Play();
    [[nodiscard]] bool Started() const { return isParticleStarting; }
    [[nodiscard]] const Engine::Anim::ParticleSystem& Left() const { return *_particleSystemLeft; }

private:
    void ShowAll(bool shown);
    std::shared_ptr<Engine::Anim::ParticleSystem> _particleSystemLeft;
    std::shared_ptr<Engine::Anim::ParticleSystem> _particleSystemRight;
    std::shared_ptr<Engine::SpriteRenderer> _sprite;
    bool isParticleStarting = false;
};

class CardsGlowWinAnimation final : public EffectObject {
public:
    CardsGlowWinAnimation(const EffectSprites& sprites, Engine::Transform* parent);
    void PlayAnimation(const WinAnimationSettings& settings, std::function<void()> onComplete);
    [[nodiscard]] float GlowAlpha() const { return _glowOut->GetColor().a; }

private:
    std::shared_ptr<Engine::SpriteRenderer> _glowOut;
    std::shared_ptr<Engine::SpriteRenderer> _glowIn;
};

class WasteGlowWinAnimation final : public EffectObject {
public:
    WasteGlowWinAnimation(const EffectSprites& sprites, Engine::Transform* parent);
    // `sprite` is the card back to show; it fades in once the old win
    // animation's three durations and the glow's start delay have passed.
    void PlayAnimation(const WinAnimationSettings& settings, std::shared_ptr<const Engine::Sprite> sprite,
                       std::function<void()> onComplete);
    [[nodiscard]] float BackAlpha() const { return _cardBack->GetColor().a; }
    [[nodiscard]] float GlowAlpha() const { return _glow->GetColor().a; }

private:
    std::shared_ptr<Engine::SpriteRenderer> _glow;
    std::shared_ptr<Engine::SpriteRenderer> _cardBack;
};

}  // namespace Harrowdeck::GameView
