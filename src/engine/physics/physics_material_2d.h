#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A surface. Two that touch rub with the geometric mean of their frictions, and bounce like the bouncier one.
class PhysicsMaterial2D final : public DataAsset {
public:
    /// Also that of a collider without a material.
    static constexpr float kDefaultFriction = 0.4f;

    static void Describe(Fields<PhysicsMaterial2D>& fields);

    float friction = kDefaultFriction;
    float bounciness = 0;
};

}  // namespace engine
