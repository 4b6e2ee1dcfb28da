#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider2D;

/// Where a cast met a collider. A cast that starts on one hits it at distance 0, at the point of its surface that is
/// nearest to the cast's origin.
struct CastHit2D {
    /// None for a miss. Good until the end of the frame.
    Collider2D* collider = nullptr;
    Vec2 point{0};
    /// Of unit length, out of the collider's surface.
    Vec2 normal{0};
    /// Where the centre of the cast shape was.
    Vec2 centroid{0};
    float distance = 0;
    /// `distance` over the length of the cast.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    bool operator==(const CastHit2D&) const = default;
};

}  // namespace engine
