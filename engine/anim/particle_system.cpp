/*
 * Runs a particle emitter on the CPU and turns its live particles into one mesh of quads. Update
 * hands the frame's time to Simulate, which first ages, moves and removes particles and then,
 * while emission is on, calls Emit for bursts and the steady rate. Submit only reads the particle
 * list and the look settings. Play, Stop and Pause steer this through _playing, _paused and
 * _emitting; emission can be off while particles are still alive.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace Engine::Anim {

// Copies the settings and the random state but not the live particles, the clock or the play
// flags, so a copy starts stopped and empty. The list is kept by hand: a new setting left out here
// would silently take its default in the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer2D(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      endColor(other.endColor),
      gravityModifier(other.gravityModifier),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      maxParticles(other.maxParticles),
      shapeAngle(other.shapeAngle),
      shapeRadius(other.shapeRadius),
      shapeScale(other.shapeScale),
      simulationSpace(other.simulationSpace),
      sizeOverLifetime(other.sizeOverLifetime),
      useUnscaledTime(other.useUnscaledTime),
      sprite(other.sprite),
      _random(other._random) {
    // The copy is drawn by whatever holds it now: a canvas above it claims it
    // again, and outside any canvas the cameras draw it.
    SetDrawingCanvas(nullptr);
}

// A paused system resumes where it was, a running one is left alone, and a stopped one restarts
// its cycle at time 0. Particles left from an earlier run stay.
void ParticleSystem::Play() {
    if (_paused) {
        _paused = false;
        return;
    }
    if (_playing) return;
    _playing = true;
    _emitting = true;
    _time = 0;
    _emitDebt = 0;
}

// After StopEmitting the remaining particles keep moving and age out, because Simulate handles
// them before it looks at _emitting.
void ParticleSystem::Stop(StopBehavior behavior) {
    _playing = false;
    _paused = false;
    _emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::Pause() {
    if (_playing) _paused = true;
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
}

void ParticleSystem::Emit(int count) {
    const float pi = std::numbers::pi_v<float>;
    const Transform& t = GetTransform();
    const Vector3 origin = t.Position();
    const Vector3 scale = t.LossyScale();
    const float spin = t.EulerAngles().z * pi / 180;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        const float a = Uniform(0, 2 * pi);
        // The square root spreads the points evenly over the disc's area: a draw of 0.25 lands at
        // half the radius, which encloses a quarter of the area. Without it they would crowd at
        // the centre.
        const float r = shapeRadius * std::sqrt(_random.NextFloat());
        Vector2 local{std::cos(a) * r * shapeScale.x, std::sin(a) * r * shapeScale.y};
        const float spread = shapeAngle * pi / 180;
        const float dir = pi / 2 + spin + Uniform(-spread, spread);
        const float speed = Uniform(startSpeed.min, startSpeed.max);
        p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed};
        // Submit divides by the lifetime, so it must stay above 0.
        p.lifetime = std::max(0.0001f, startLifetime);
        p.size = startSize;
        if (simulationSpace == Space::World) {
            p.position = {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
        } else {
            p.position = local;
        }
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (_paused || dt <= 0) return;
    // Age and move what exists.
    const float gravity = -9.81f * gravityModifier;
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Expired particles go before emission, so their places under maxParticles are free again in
    // this step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_emitting) return;
    // Emit for the passed time: bursts whose time falls in (t, t + dt], then the rate.
    float remaining = dt;
    // Each pass stops at the end of the cycle at the latest. With duration 5, _time 4.9 and dt
    // 0.3, a looping system takes a step of 0.1, wraps to 0 and then takes the other 0.2.
    while (remaining > 0 && _emitting) {
        const float cycleLeft = duration - _time;
        const float step = duration > 0 ? std::min(remaining, cycleLeft) : remaining;
        for (const auto& b : bursts) {
            // The window excludes its start, so a burst that falls exactly on the end of one step
            // is not fired again by the next. A burst at time 0 has no earlier step to fall in and
            // needs its own test.
            if ((b.time > _time || (b.time == 0 && _time == 0)) && b.time <= _time + step) Emit(b.count);
        }
        // The fraction carries over between steps: at 10 a second and dt 0.016 each step adds
        // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
        _emitDebt += rateOverTime * step;
        // An infinite debt would turn into NaN at the subtraction below and stay there.
        if (!std::isfinite(_emitDebt) || _emitDebt < 0) _emitDebt = 0;
        // What does not fit under maxParticles is dropped, not owed for later
        // (and a huge rate never reaches the int conversion).
        const float due = std::floor(_emitDebt);
        _emitDebt -= due;
        const float room = static_cast<float>(std::max(0, maxParticles - static_cast<int>(_particles.size())));
        Emit(static_cast<int>(std::min(due, room)));
        _time += step;
        remaining -= step;
        if (duration > 0 && _time >= duration) {
            if (loop) {
                _time = 0;
                // A burst at time 0 of the next cycle fires when that cycle starts.
                for (const auto& b : bursts) {
                    if (b.time == 0 && remaining > 0) Emit(b.count);
                }
                if (remaining <= 0) break;
            } else {
                _emitting = false;
                _playing = false;
            }
        }
        if (duration <= 0) break;
    }
}

namespace {

// The look of a particle without a sprite: a round dot, soft at its rim.
std::shared_ptr<const Texture> RoundDot() {
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int Size = 32;
        auto texture = Texture::Create(Size, Size, "particle-dot");
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2 - 1;
                // Opaque up to three quarters of the radius, then fading to 0 at the rim: at 0.875
                // the value is 0.5. The corners come out negative and are clamped.
                const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 4.0f, 0.0f, 1.0f);
                texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(edge * 255)});
            }
        }
        return std::shared_ptr<const Texture>(std::move(texture));
    }();
    return dot;
}

}  // namespace

void ParticleSystem::Submit(const CameraView& view, DrawList& list) {
    if (_particles.empty()) return;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    const Vector3 origin = GetTransform().Position();
    const Vector3 scale = GetTransform().LossyScale();
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    // A mirrored emitter has a negative scale.x; without abs its particles would get a negative
    // half size and be skipped below.
    const float sizeScale = simulationSpace == Space::Local ? std::abs(scale.x) : 1.0f;
    for (const auto& p : _particles) {
        const float life = p.age / p.lifetime;
        const float sizeFactor = sizeOverLifetime.Keys().empty() ? 1.0f : sizeOverLifetime.Evaluate(life);
        // In Local space sizes are in the emitter's units, like positions.
        const float half = p.size * sizeFactor * sizeScale / 2;
        if (half <= 0) continue;
        Vector2 at = p.position;
        if (simulationSpace == Space::Local) at = {origin.x + at.x * scale.x, origin.y + at.y * scale.y};
        const Color c{
            startColor.r + (endColor.r - startColor.r) * life, startColor.g + (endColor.g - startColor.g) * life,
            startColor.b + (endColor.b - startColor.b) * life, startColor.a + (endColor.a - startColor.a) * life};
        const Color32 color = (c * MaterialColor()).ToColor32();
        // Taken from the vertex count rather than the particle index, since skipped particles add
        // no vertices.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({view.ToScreen({at.x - half, at.y - half}), {uv.x, uv.y + uv.height}, color});
        vertices.push_back({view.ToScreen({at.x - half, at.y + half}), {uv.x, uv.y}, color});
        vertices.push_back({view.ToScreen({at.x + half, at.y + half}), {uv.x + uv.width, uv.y}, color});
        vertices.push_back({view.ToScreen({at.x + half, at.y - half}), {uv.x + uv.width, uv.y + uv.height}, color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    DrawItem item;
    item.key = KeyFor(view);
    item.texture = sprite ? sprite->GetTexture() : RoundDot();
    item.name = GetGameObject().Name();
    item.objectId = GetGameObject().GetInstanceID();
    item.space = DrawSpace::World;
    list.Add(std::move(item), vertices, indices);
}

}  // namespace Engine::Anim
