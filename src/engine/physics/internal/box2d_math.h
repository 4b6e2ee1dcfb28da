/*
 * Converts vectors between the engine's and Box2D's types, component by component.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
