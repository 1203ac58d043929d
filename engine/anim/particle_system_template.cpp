/*
 * Reads and writes the settings of a ParticleSystem as JSON through one table, Fields, whose
 * entries pair a JSON name with a reader and a writer. ReadParticleSystem runs Apply on a copy
 * and, if nothing is refused, again on the real system; Apply looks up each member with FindField
 * and calls its reader. WriteParticleSystem walks the same table, so a field added there is both
 * read and written. Readers return a Refusal, which is empty on success and otherwise holds the
 * text for the user, with the callers putting the field name or entry index in front.
 */
#include "engine/anim/particle_system_template.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/json_number.h"

namespace Engine::Anim {

namespace {

using nlohmann::json;
using Refusal = std::optional<std::string>;

// Positions, speeds and sizes beyond this are refused: they would only draw
// far off any screen, and their squares would overflow a float.
constexpr float MaxMagnitude = 1e6f;
// Upper bound for the cycle duration, the particle lifetime and the time of a burst.
constexpr float MaxSeconds = 3600;
// Applies to both lists a component can hold, the bursts and the size curve's keys.
constexpr std::size_t MaxListSize = 256;

// The %g format keeps the text short, so limits of 0 and 3600 read "a number from 0 to 3600 is
// expected" and a million reads 1e+06.
std::string RangeText(float min, float max) {
    char text[96];
    std::snprintf(text, sizeof text, "a number from %g to %g is expected", static_cast<double>(min),
                  static_cast<double>(max));
    return text;
}

// Note the sense of the result: a returned value means failure, so a plain "if (ReadNumber(...))"
// is the error branch. Both limits are allowed values, a number inside a string is refused, and
// out is written only on success.
Refusal ReadNumber(const json& j, float min, float max, float& out) {
    const auto value = j.is_number() ? JsonNumberAs<float>(j) : std::nullopt;
    if (!value || !std::isfinite(*value) || *value < min || *value > max) return RangeText(min, max);
    out = *value;
    return std::nullopt;
}

// Same contract as ReadNumber, for integers.
Refusal ReadCount(const json& j, int min, int max, int& out) {
    const auto value = j.is_number() ? JsonNumberAs<int>(j) : std::nullopt;
    if (!value || *value < min || *value > max) {
        return "a whole number from " + std::to_string(min) + " to " + std::to_string(max) + " is expected";
    }
    out = *value;
    return std::nullopt;
}

Refusal ReadFlag(const json& j, bool& out) {
    if (!j.is_boolean()) return "true or false is expected";
    out = j.get<bool>();
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
Refusal ReadHexColor(const json& j, Color& out) {
    static const std::string expected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected";
    if (!j.is_string()) return expected;
    // get_ref throws on any other JSON type, so the string check has to come first.
    const auto& text = j.get_ref<const std::string&>();
    // The length is tested before text[0], which keeps an empty string from being indexed. Both
    // lengths are odd, so after the '#' the digits always form whole pairs.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return expected;
    // Alpha starts at 255, so the short form gives an opaque colour.
    std::array<std::uint8_t, 4> bytes{255, 255, 255, 255};
    // Seven characters give i = 0 to 2, nine give 0 to 3; the bound therefore never passes the
    // four bytes.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars accepts a valid prefix: "1G" yields 1 without an error but stops one
        // character early. Comparing end catches that.
        if (error != std::errc{} || end != first + 2) return expected;
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    out = Color::From({bytes[0], bytes[1], bytes[2], bytes[3]});
    return std::nullopt;
}

// Writes the long form even for opaque colours. Channels are reduced to 8 bits here, so a colour
// set in code may come back slightly different after a round trip. The buffer fits exactly: '#',
// eight digits and the terminator.
json WriteHexColor(Color c) {
    const Color32 b = c.ToColor32();
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return text;
}

// A list of at most MaxListSize entries, each read by `item`; all or nothing.
template <typename T, typename ReadItem>
Refusal ReadList(const json& j, const char* expected, ReadItem item, std::vector<T>& out) {
    if (!j.is_array()) return std::string(expected);
    // Tested before any entry is read, so an oversized list costs no parsing.
    if (j.size() > MaxListSize) return "at most " + std::to_string(MaxListSize) + " entries are expected";
    std::vector<T> values;
    for (std::size_t i = 0; i < j.size(); ++i) {
        T value{};
        // Prefixes build up on the way out: a bad count in the third burst reads "bursts: entry 2:
        // count: ..." once Apply has added the field name.
        if (auto refused = item(j[i], value)) return "entry " + std::to_string(i) + ": " + *refused;
        values.push_back(value);
    }
    // The caller's list is replaced only here, after every entry was accepted, which is why
    // readers may pass a live field as out.
    out = std::move(values);
    return std::nullopt;
}

Refusal ReadBurst(const json& j, ParticleSystem::Burst& out) {
    if (!j.is_object()) return std::string("{\"time\": seconds, \"count\": particles} is expected");
    // Members that are absent keep the struct's defaults, so an empty object is a valid burst of
    // 10 particles at time 0.
    ParticleSystem::Burst burst;
    for (const auto& [key, value] : j.items()) {
        Refusal refused;
        if (key == "time") {
            refused = ReadNumber(value, 0, MaxSeconds, burst.time);
        } else if (key == "count") {
            refused = ReadCount(value, 0, MaxParticlesLimit, burst.count);
        } else {
            // Unknown members are refused rather than ignored, so a misspelt "cuont" is reported
            // instead of leaving the default count in place.
            return "unknown member \"" + key + "\"";
        }
        if (refused) return key + ": " + *refused;
    }
    out = burst;
    return std::nullopt;
}

Refusal ReadKey(const json& j, Keyframe& out) {
    static const std::string expected = "[time, value] or [time, value, inTangent, outTangent] is expected";
    if (!j.is_array() || (j.size() != 2 && j.size() != 4)) return expected;
    // Zeroed because the two-number form fills only time and value; its tangents stay 0, which
    // makes the curve flat at that key.
    std::array<float, 4> v{};
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The range message is dropped in favour of the general shape of a key; ReadList still
        // adds the index of the entry.
        if (ReadNumber(j[i], -MaxMagnitude, MaxMagnitude, v[i])) return expected;
    }
    out = {v[0], v[1], v[2], v[3]};
    return std::nullopt;
}

// The member's name also becomes the JSON name through #field, so renaming a member of
// ParticleSystem that uses one of these macros changes the format, and existing data with the old
// name would be refused as unknown.
#define HD_NUMBER_FIELD(field, min, max)                                                                            \
    ParticleSystemField {                                                                                           \
#field, [](ParticleSystem & s,                                                                              \
                   const json& j) { return ReadNumber(j, min, max, s.field); }, [](const ParticleSystem&            \
                                                                                       s) { return json(s.field); } \
    }
#define HD_FLAG_FIELD(field)                                                                                           \
    ParticleSystemField {                                                                                              \
#field, [](ParticleSystem & s,                                                                                 \
                   const json& j) { return ReadFlag(j, s.field); },                                                    \
                                                                 [](const ParticleSystem& s) { return json(s.field); } \
    }
#define HD_COLOR_FIELD(field)                                                                                        \
    ParticleSystemField {                                                                                            \
#field, [](ParticleSystem & s,                                                                               \
                   const json& j) { return ReadHexColor(j, s.field); }, [](const ParticleSystem&                     \
                                                                               s) { return WriteHexColor(s.field); } \
    }

// The order of entries does not matter to readers, since FindField searches by name. A reader
// should judge a value by the JSON alone and not by the state of the system, because
// ReadParticleSystem relies on the second Apply accepting whatever the first did.
const ParticleSystemField Fields[] = {
    ParticleSystemField{"duration",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            float d = 0;
                            if (auto refused = ReadNumber(j, 0, MaxSeconds, d)) return refused;
                            // 0 means one endless cycle and is allowed, but a tiny positive
                            // duration is not: Simulate makes one pass per cycle, so a duration of
                            // 0.001 would need about 1000 passes for a dt of 1.
                            if (d > 0 && d < MinCycleSeconds) return "0 or " + RangeText(MinCycleSeconds, MaxSeconds);
                            s.duration = d;
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) { return json(s.duration); }},
    HD_FLAG_FIELD(loop),
    ParticleSystemField{"playOnAwake",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            if (auto refused = ReadFlag(j, s.playOnAwake)) return refused;
                            // The flag itself is looked at only in Awake, so on a system that
                            // already plays, clearing it would change nothing without this Stop.
                            // Setting it to true does not start a system that is already awake.
                            if (!s.playOnAwake) s.Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) { return json(s.playOnAwake); }},
    HD_NUMBER_FIELD(startLifetime, 0.001f, MaxSeconds),
    ParticleSystemField{"startSpeed",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            static const std::string expected = "a speed or [min, max] is expected";
                            ParticleSystem::Range r;
                            if (j.is_number()) {
                                if (auto refused = ReadNumber(j, -MaxMagnitude, MaxMagnitude, r.min)) return refused;
                                // A single speed fills both ends: 3 is stored as [3, 3] and is
                                // written back in that array form.
                                r.max = r.min;
                            } else if (!j.is_array() || j.size() != 2 ||
                                       ReadNumber(j[0], -MaxMagnitude, MaxMagnitude, r.min) ||
                                       ReadNumber(j[1], -MaxMagnitude, MaxMagnitude, r.max)) {
                                // The conditions above run left to right, so the entries are
                                // indexed only once j is known to be an array of two.
                                return expected;
                            }
                            // The order of the two is not checked. Uniform interpolates from min
                            // to max, so [8, 3] covers the same speeds as [3, 8].
                            s.startSpeed = r;
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) {
                            return json::array({s.startSpeed.min, s.startSpeed.max});
                        }},
    HD_NUMBER_FIELD(startSize, 0, MaxMagnitude),
    HD_COLOR_FIELD(startColor),
    HD_COLOR_FIELD(endColor),
    HD_NUMBER_FIELD(gravityModifier, -MaxMagnitude, MaxMagnitude),
    HD_NUMBER_FIELD(rateOverTime, 0, static_cast<float>(MaxParticlesLimit)),
    ParticleSystemField{"bursts",
                        [](ParticleSystem& s, const json& j) {
                            return ReadList<ParticleSystem::Burst>(j, "a list of bursts is expected", ReadBurst,
                                                                   s.bursts);
                        },
                        [](const ParticleSystem& s) {
                            // Starts as an explicit array so that a system without bursts writes
                            // [] and not null, which ReadList would refuse.
                            json list = json::array();
                            for (const auto& b : s.bursts) list.push_back({{"time", b.time}, {"count", b.count}});
                            return list;
                        }},
    ParticleSystemField{
        "maxParticles",
        [](ParticleSystem& s, const json& j) { return ReadCount(j, 0, MaxParticlesLimit, s.maxParticles); },
        [](const ParticleSystem& s) { return json(s.maxParticles); }},
    HD_NUMBER_FIELD(shapeAngle, -360, 360),
    HD_NUMBER_FIELD(shapeRadius, 0, MaxMagnitude),
    ParticleSystemField{"shapeScale",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            // Read into a local first, so a bad third entry does not leave x and y
                            // already changed.
                            Vector3 v;
                            if (!j.is_array() || j.size() != 3 || ReadNumber(j[0], -MaxMagnitude, MaxMagnitude, v.x) ||
                                ReadNumber(j[1], -MaxMagnitude, MaxMagnitude, v.y) ||
                                ReadNumber(j[2], -MaxMagnitude, MaxMagnitude, v.z)) {
                                return std::string("[x, y, z] is expected");
                            }
                            s.shapeScale = v;
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) {
                            return json::array({s.shapeScale.x, s.shapeScale.y, s.shapeScale.z});
                        }},
    ParticleSystemField{"simulationSpace",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            // Comparing a JSON value of another type with a string is simply
                            // false, so numbers or null end in the refusal without a type check.
                            // Case matters: "local" is refused.
                            if (j == "Local") {
                                s.simulationSpace = ParticleSystem::Space::Local;
                            } else if (j == "World") {
                                s.simulationSpace = ParticleSystem::Space::World;
                            } else {
                                return std::string("\"Local\" or \"World\" is expected");
                            }
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) {
                            return json(s.simulationSpace == ParticleSystem::Space::World ? "World" : "Local");
                        }},
    ParticleSystemField{"sizeOverLifetime",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            std::vector<Keyframe> keys;
                            // An empty list is accepted; Submit treats a curve without keys as a
                            // constant 1.
                            if (auto refused = ReadList<Keyframe>(j, "a list of keys is expected", ReadKey, keys))
                                return refused;
                            s.sizeOverLifetime = AnimationCurve(std::move(keys));
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) {
                            json list = json::array();
                            // Tangents are written even when they are 0, so keys read in the
                            // two-number form come back with four.
                            for (const auto& k : s.sizeOverLifetime.Keys())
                                list.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
                            return list;
                        }},
    HD_FLAG_FIELD(useUnscaledTime),
    ParticleSystemField{"sortingLayerName",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            // The type test must stay on the left, as get_ref throws when the
                            // value is not a string.
                            if (!j.is_string() || j.get_ref<const std::string&>().empty())
                                return std::string("a layer name is expected");
                            s.SetSortingLayerName(j.get<std::string>());
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) { return json(s.SortingLayerName()); }},
    ParticleSystemField{"sortingOrder",
                        [](ParticleSystem& s, const json& j) -> Refusal {
                            // Goes through a local because the order is set by a method and cannot
                            // be handed to ReadCount as a reference.
                            int order = 0;
                            if (auto refused = ReadCount(j, -32768, 32767, order)) return refused;
                            s.SetSortingOrder(order);
                            return std::nullopt;
                        },
                        [](const ParticleSystem& s) { return json(s.SortingOrder()); }},
};

#undef HD_NUMBER_FIELD
#undef HD_FLAG_FIELD
#undef HD_COLOR_FIELD

// Exact, case-sensitive match by linear search. The pointer refers to the static table and stays
// valid; null means there is no such field.
const ParticleSystemField* FindField(const std::string& name) {
    for (const auto& f : Fields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// Applies every member of `component` to `system`; the first refusal.
Refusal Apply(const json& component, ParticleSystem& system) {
    // Members read before a refusal stay applied, so on its own this can leave a system half
    // changed; ReadParticleSystem runs it on a copy first for that reason. Fields missing from the
    // component keep their current values.
    for (const auto& [key, value] : component.items()) {
        if (key == "type") {
            // The type is checked only if present, so a component without one is accepted.
            if (value != ParticleSystemTypeName) return "type: \"ParticleSystem\" is expected";
            continue;
        }
        const auto* field = FindField(key);
        if (!field) return "unknown field \"" + key + "\"";
        if (auto refused = field->read(system, value)) return key + ": " + *refused;
    }
    return std::nullopt;
}

}  // namespace

std::span<const ParticleSystemField> ParticleSystemFields() {
    return Fields;
}

Result<void> ReadParticleSystem(const json& component, ParticleSystem& system) {
    if (!component.is_object()) return Result<void>::Fail("ParticleSystem: an object is expected");
    // Checked on a detached copy first, so that a refused member leaves the system as it was.
    ParticleSystem trial(system);
    // The copy carries no particles or play state, so the Stop that playOnAwake may trigger
    // touches nothing real in this pass. Each reader runs twice on success and must therefore have
    // no effect beyond the system it is given.
    if (auto refused = Apply(component, trial)) return Result<void>::Fail("ParticleSystem." + *refused);
    (void)Apply(component, system);
    return {};
}

// Writes every field in the table, including those still at their defaults, so the result does not
// depend on defaults staying the same.
json WriteParticleSystem(const ParticleSystem& system) {
    json out = {{"type", ParticleSystemTypeName}};
    for (const auto& f : Fields) out[f.name] = f.write(system);
    return out;
}

}  // namespace Engine::Anim
