#pragma once
// Small value types of the scene: 2D and 3D vectors and an axis-aligned
// rectangle. Plain aggregates with the usual arithmetic; floats as the scene
// stores them.

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static Vector3 One() { return {1, 1, 1}; }
};

// Rectangle from its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const Rect& a, const Rect& b) = default;
    [[nodiscard]] float XMax() const { return x + width; }
    [[nodiscard]] float YMax() const { return y + height; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
};

}  // namespace Engine
