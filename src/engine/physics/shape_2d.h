#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// A solid region: all that lies within `radius` of one point, or of a polygon. The polygon runs anticlockwise and may
/// be concave. The corners are borrowed.
struct Shape2D {
    struct SurfacePoint {
        Vec2 point;
        /// Out of the shape.
        Vec2 normal;
        float distance;
    };

    Rect Bounds() const;
    /// The point of the surface that is nearest to `from`. From inside, its distance is negative.
    SurfacePoint Nearest(Vec2 from) const;
    bool Overlaps(const Shape2D& other) const;
    /// Where `mover`, which starts clear of this shape, first touches it on its way along a unit direction.
    std::optional<SurfacePoint> FirstTouch(const Shape2D& mover, Vec2 direction, float reach) const;

    std::span<const Vec2> corners;
    float radius = 0;
};

/// Anticlockwise. The angle is in degrees.
std::array<Vec2, 4> BoxCorners(Vec2 center, Vec2 size, float angle = 0);
/// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> corners);
/// Whether two edges that are not neighbours meet.
bool CrossesItself(std::span<const Vec2> corners);

}  // namespace engine
