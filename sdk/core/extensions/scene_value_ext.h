/*
 * Offers stateless helpers that read a whole vector or colour, change part of a copy and hand it
 * back. Transform helpers write the copy through the transform's setter, whereas colour helpers
 * return it and leave the caller's colour as it was. Position helpers use Position(), but scale
 * helpers use the local scale.
 */
#pragma once
// Helpers over scene values: one coordinate of a transform, vector
// comparisons within a tolerance, axis-aligned boxes in the x-y plane,
// colour channels and hexadecimal colour text, and component clones and
// destruction. Main thread for anything touching scene objects.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace Quillfern::Extensions {

// An axis-aligned box by its centre and half sizes.
struct Box {
    Engine::Vector3 Center;
    // Half the size on each axis, so a box from 2 to 4 has 1 here.
    Engine::Vector3 Extents;
    [[nodiscard]] Engine::Vector3 Min() const { return Center - Extents; }
    [[nodiscard]] Engine::Vector3 Max() const { return Center + Extents; }
    // Corners (2,0,0) and (4,1,0) give centre (3,0.5,0) and extents (1,0.5,0). `min` must not
    // exceed `max` on an axis, or that extent turns negative and Min() and Max() swap there.
    static Box FromMinMax(Engine::Vector3 min, Engine::Vector3 max) { return Box{(min + max) / 2, (max - min) / 2}; }
};

struct TransformExt {
    // Changing `p` alone would not move the transform; writing the whole vector back keeps y and z
    // as they were read.
    static void SetPositionX(Engine::Transform& t, float value) {
        auto p = t.Position();
        p.x = value;
        t.SetPosition(p);
    }
    static void SetPositionY(Engine::Transform& t, float value) {
        auto p = t.Position();
        p.y = value;
        t.SetPosition(p);
    }
    static void SetPositionZ(Engine::Transform& t, float value) {
        auto p = t.Position();
        p.z = value;
        t.SetPosition(p);
    }
    // Reads the position twice: here for the sum, then in the setter for the other two
    // coordinates.
    static void AddPositionX(Engine::Transform& t, float value) { SetPositionX(t, t.Position().x + value); }
    static void AddPositionY(Engine::Transform& t, float value) { SetPositionY(t, t.Position().y + value); }
    static void AddPositionZ(Engine::Transform& t, float value) { SetPositionZ(t, t.Position().z + value); }
    static void SetScaleX(Engine::Transform& t, float value) {
        auto s = t.LocalScale();
        s.x = value;
        t.SetLocalScale(s);
    }
    static void SetScaleY(Engine::Transform& t, float value) {
        auto s = t.LocalScale();
        s.y = value;
        t.SetLocalScale(s);
    }
    static void SetScaleZ(Engine::Transform& t, float value) {
        auto s = t.LocalScale();
        s.z = value;
        t.SetLocalScale(s);
    }
    // Negates the current scale rather than setting a fixed sign, so a second flip undoes the
    // first: 2, -2, 2.
    static void FlipX(Engine::Transform& t) { SetScaleX(t, -t.LocalScale().x); }
    static void FlipY(Engine::Transform& t) { SetScaleY(t, -t.LocalScale().y); }
    static void FlipZ(Engine::Transform& t) { SetScaleZ(t, -t.LocalScale().z); }
};

struct Vector2Ext {
    static constexpr float Epsilon = 0.00001f;
    // Each axis is compared on its own, not by distance. The comparison is strict, so a difference
    // equal to `epsilon` fails, and an `epsilon` of 0 makes even identical vectors unequal.
    static bool EqualsXY(Engine::Vector2 v, Engine::Vector2 target, float epsilon = Epsilon) {
        return std::fabs(v.x - target.x) < epsilon && std::fabs(v.y - target.y) < epsilon;
    }
};

struct Vector3Ext {
    static constexpr float Epsilon = 0.00001f;
    static bool EqualsXYZ(Engine::Vector3 v, Engine::Vector3 t, float epsilon = Epsilon) {
        return EqualsXY(v, t, epsilon) && EqualsZ(v, t, epsilon);
    }
    // Ignores z: (0,0,5) and (0,0,-5) match here but not in EqualsXYZ.
    static bool EqualsXY(Engine::Vector3 v, Engine::Vector3 t, float epsilon = Epsilon) {
        return EqualsX(v, t, epsilon) && EqualsY(v, t, epsilon);
    }
    static bool EqualsX(Engine::Vector3 v, Engine::Vector3 t, float epsilon = Epsilon) {
        return std::fabs(v.x - t.x) < epsilon;
    }
    static bool EqualsY(Engine::Vector3 v, Engine::Vector3 t, float epsilon = Epsilon) {
        return std::fabs(v.y - t.y) < epsilon;
    }
    static bool EqualsZ(Engine::Vector3 v, Engine::Vector3 t, float epsilon = Epsilon) {
        return std::fabs(v.z - t.z) < epsilon;
    }
};

// Colour helpers for any colour with float channels r, g, b, a (not clamped).
struct ColorExt {
    template <typename C>
    static C SetR(C c, float v) {
        c.r = v;
        return c;
    }
    template <typename C>
    static C SetG(C c, float v) {
        c.g = v;
        return c;
    }
    template <typename C>
    static C SetB(C c, float v) {
        c.b = v;
        return c;
    }
    template <typename C>
    static C SetA(C c, float v) {
        c.a = v;
        return c;
    }
    // Alpha stays that of `c`; `other` supplies the remaining three channels.
    template <typename C>
    static C SetRGB(C c, const C& other) {
        c.r = other.r;
        c.g = other.g;
        c.b = other.b;
        return c;
    }
    // Scales without limiting the result, so a channel of 2 with `coef` 2 becomes 4; alpha is
    // kept.
    template <typename C>
    static C MultiplayRGB(C c, float coef) {
        c.r *= coef;
        c.g *= coef;
        c.b *= coef;
        return c;
    }
    // "#RRGGBBAA": each channel times 255, rounded half to even, as at least
    // two uppercase hex digits of a 32-bit integer (so out-of-range channels
    // give longer text).
    template <typename C>
    static std::string ToStringHexRGBA(const C& c) {
        return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b) + Hex(c.a);
    }
    template <typename C>
    static std::string ToStringHexRGB(const C& c) {
        return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b);
    }

    // Going through a signed integer gives negative channels their two's complement form: -0.1
    // gives -25.5, rounds to -26 and prints as FFFFFFE6. That is the longest case, eight digits,
    // and fits the buffer with its terminator.
    static std::string Hex(float channel) {
        const auto value = static_cast<std::int32_t>(std::nearbyint(channel * 255.0f));
        char text[16];
        std::snprintf(text, sizeof text, "%02X", static_cast<std::uint32_t>(value));
        return text;
    }
};

}  // namespace Quillfern::Extensions
