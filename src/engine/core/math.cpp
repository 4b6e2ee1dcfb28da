/*
 * Rotates a vector by sine and cosine: (1, 0) by 90 degrees gives about (0, 1).
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace engine
