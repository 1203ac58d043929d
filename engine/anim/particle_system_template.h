#pragma once
// The template form of a ParticleSystem: the fields a window template may set
// on a "ParticleSystem" component, each with its reader and writer, and the
// whole component read from or written to one JSON object
// ({"type": "ParticleSystem", "rateOverTime": 20, ...}).
//
// Field forms: numbers for the scalars; "startSpeed" a number or [min, max];
// "shapeScale" [x, y, z]; colours "#RRGGBB" or "#RRGGBBAA"; "bursts" a list of
// {"time": seconds, "count": particles}; "sizeOverLifetime" a list of keys
// [time, value] or [time, value, inTangent, outTangent]; "simulationSpace"
// "Local" or "World"; "sortingLayerName" and "sortingOrder" of the renderer.
//
// Templates come with event packages, so every value is checked: a value of
// the wrong form, not finite, or out of its field's range is refused with a
// text naming what was expected, never cast or clamped. The ranges keep a
// system's work per frame bounded (at most MaxParticlesLimit particles, a
// cycle no shorter than MinCycleSeconds).

#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/result.h"

namespace Engine::Anim {

inline constexpr const char* ParticleSystemTypeName = "ParticleSystem";
// The most particles a template's system may hold, and emit per second or per burst.
inline constexpr int MaxParticlesLimit = 20000;
// A cycle ("duration") is 0 (endless, no cycles) or at least this long.
inline constexpr float MinCycleSeconds = 0.01f;

struct ParticleSystemField {
    const char* name;
    // Sets the field from `value`; the reason when the value is refused (the
    // field is then left as it was).
    std::optional<std::string> (*read)(ParticleSystem& system, const nlohmann::json& value);
    nlohmann::json (*write)(const ParticleSystem& system);
};

// Every field of the template form, in the order WriteParticleSystem writes them.
[[nodiscard]] std::span<const ParticleSystemField> ParticleSystemFields();

// Reads a component object onto `system`: all of it, or nothing when any
// member is unknown or refused (the message names the member). "type", when
// present, must be "ParticleSystem". "playOnAwake": false also stops a system
// that started when it was added (AddComponent wakes it before the template's
// fields are read).
Result<void> ReadParticleSystem(const nlohmann::json& component, ParticleSystem& system);

// The component object of `system` with every field; ReadParticleSystem of it
// gives a system with the same settings.
[[nodiscard]] nlohmann::json WriteParticleSystem(const ParticleSystem& system);

}  // namespace Engine::Anim
