#pragma once

#include "engine/core/math.h"

namespace engine {

/// A rotation in space, as a unit quaternion. All angles are in degrees, anticlockwise.
struct Rotation {
    float x = 0, y = 0, z = 0, w = 1;

    static Rotation AboutZ(float degrees);
    /// Turns about z, then about x, then about y.
    static Rotation FromEuler(Vec3 degrees);

    /// The angles that FromEuler takes, each from 0 up to 360.
    Vec3 Euler() const;
    Rotation Inverse() const { return {-x, -y, -z, w}; }

    /// `first`, then this one.
    Rotation operator*(const Rotation& first) const;
    Vec3 operator*(Vec3 v) const;
    bool operator==(const Rotation&) const = default;
};

/// Maps one space into another: three axes and an origin.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0};

    static Affine From(Vec3 position, const Rotation& rotation, Vec3 scale);

    Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Vector(p); }
    Vec2 Vector(Vec2 v) const { return Vec2(x) * v.x + Vec2(y) * v.y; }
    Vec2 Point(Vec2 p) const { return Vec2(origin) + Vector(p); }
    /// Whether the plane is seen from behind, as after a half turn about y.
    bool Mirrors() const { return Cross(x, y) < 0; }
    /// A map that flattens space has no inverse; everything then maps to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
    }
};

}  // namespace engine
