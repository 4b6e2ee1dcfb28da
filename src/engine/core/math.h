#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From `from` at t = 0 to `to` at t = 1; t is not clamped.
template <class V>
constexpr V Lerp(const V& from, const V& to, float t) {
    return from + (to - from) * t;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `v` turned anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
