/*
 * Turns angles in degrees into quaternions and back, leaving products and matrices to GLM.
 * FromEuler and Euler share one order of turns, so a change to the product in one needs other
 * matrix entries in the other.
 */
#include "engine/core/rotation.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::quat ToGlm(const Rotation& r) {
    // GLM's constructor takes w first, though Rotation stores it last.
    return {r.w, r.x, r.y, r.z};
}

/// Sine and cosine of half the angle, exact for half turns so that mirroring stays in the plane.
Vec2 HalfAngle(float degrees) {
    if (std::abs(degrees) == 180) return {std::copysign(1.0f, degrees), 0};
    return {std::sin(Radians(degrees) / 2), std::cos(Radians(degrees) / 2)};
}

float WithinOneTurn(float radians) {
    // Euler passes angles from -180 to 180 degrees, so -90 becomes 270. A tiny negative rounds to
    // 360 in the sum and comes out as 0.
    const float degrees = Degrees(radians) + (radians < 0 ? 360.0f : 0.0f);
    return degrees < 360 ? degrees : 0;
}

}  // namespace

Rotation Rotation::AboutZ(float degrees) {
    const Vec2 half = HalfAngle(degrees);
    return {0, 0, half.x, half.y};
}

Rotation Rotation::FromEuler(Vec3 degrees) {
    const Vec2 pitch = HalfAngle(degrees.x);
    const Vec2 yaw = HalfAngle(degrees.y);
    return Rotation{0, yaw.x, 0, yaw.y} * Rotation{pitch.x, 0, 0, pitch.y} * AboutZ(degrees.z);
}

Vec3 Rotation::Euler() const {
    const glm::mat3 m = glm::mat3_cast(ToGlm(*this));
    // In this order of turns m[2].y is minus the sine of the pitch. Rounding can push it past 1,
    // where asin gives NaN.
    const float pitch = std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f));
    const bool locked = std::abs(m[2].y) > 0.99999f;  // y and z turn about the same line
    // When locked, m[0].y and m[1].y are both near zero and give no usable roll, so yaw takes the
    // whole turn.
    const float yaw = locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = locked ? 0 : std::atan2(m[0].y, m[1].y);
    return {WithinOneTurn(pitch), WithinOneTurn(yaw), WithinOneTurn(roll)};
}

Rotation Rotation::operator*(const Rotation& first) const {
    const glm::quat q = ToGlm(*this) * ToGlm(first);
    return {q.x, q.y, q.z, q.w};
}

Vec3 Rotation::operator*(Vec3 v) const {
    return ToGlm(*this) * v;
}

Affine Affine::From(Vec3 position, const Rotation& rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(ToGlm(rotation));
    return {m[0] * scale.x, m[1] * scale.y, m[2] * scale.z, position};
}

Affine Affine::Inverse() const {
    const glm::mat3 m(x, y, z);
    if (std::abs(glm::determinant(m)) < 1e-20f) return {Vec3(0), Vec3(0), Vec3(0), Vec3(0)};
    const glm::mat3 inverse = glm::inverse(m);
    // The origin goes through the inverse axes too, so that Point(origin) of the result is zero.
    return {inverse[0], inverse[1], inverse[2], -(inverse * origin)};
}

}  // namespace engine
