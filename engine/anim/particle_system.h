#pragma once
// ParticleSystem: a small CPU particle emitter drawn as one mesh of quads by
// the cameras, or, inside a UI canvas, by that canvas.
//
// Emission: `rateOverTime` particles a second while playing plus bursts at
// given times of each cycle of `duration` seconds (repeating when `loop`).
// Each particle starts at a random point of the shape (a circle of
// `shapeRadius`, scaled by `shapeScale`) moving at a random speed in
// [startSpeed.min, startSpeed.max] in a random direction within `shapeAngle`
// degrees of the emitter's up axis; it lives `startLifetime` seconds, falls
// by gravityModifier x 9.81 units/s^2, and its size and colour follow
// sizeOverLifetime (a multiplier curve over 0..1 of its life) and the
// start-to-end colour blend. In World space particles stay where they were
// emitted when the emitter moves; in Local space they move with it, and
// positions, speeds and sizes are in the emitter's scaled units. The
// random source is seeded, so a run repeats exactly.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/render/color.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/sprite.h"

namespace Engine::Anim {

struct Particle {
    Vector2 position;  // world or local, per the simulation space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
};

class ParticleSystem : public Renderer2D {
public:
    enum class Space { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Range {
        float min = 5, max = 5;
    };
    struct Burst {
        float time = 0;
        int count = 10;
    };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    Range startSpeed;
    float startSize = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float gravityModifier = 0;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    float shapeAngle = 25;
    float shapeRadius = 0;
    Vector3 shapeScale{1, 1, 1};
    Space simulationSpace = Space::Local;
    AnimationCurve sizeOverLifetime;  // empty: constant 1
    bool useUnscaledTime = false;
    std::shared_ptr<const Sprite> sprite;  // null: a round, soft-edged dot

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void SetSeed(std::uint64_t seed) { _random.Seed(seed); }
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause();
    void Clear() { _particles.clear(); }
    [[nodiscard]] bool IsPlaying() const { return _playing && !_paused; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool IsAlive() const { return IsPlaying() || !_particles.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    [[nodiscard]] float Time() const { return _time; }

    // Advances the simulation by `dt` seconds (Update does it each frame).
    void Simulate(float dt);

    void Submit(const CameraView& view, DrawList& list) override;

protected:
    void Awake() override {
        if (playOnAwake) Play();
    }
    void Update() override;

private:
    void Emit(int count);
    [[nodiscard]] float Uniform(float min, float max) { return min + (max - min) * _random.NextFloat(); }
    std::vector<Particle> _particles;
    Random _random{1};
    float _time = 0;
    float _emitDebt = 0;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
};

}  // namespace Engine::Anim
