#pragma once

#include <vector>

#include <box2d/b2_body.h>

#include "engine/physics/shape_2d.h"

namespace engine {

class Collider2D;
class PhysicsMaterial2D;

/// The solver's shape for one solid collider. Whoever owns the body must Release it, or destroy the whole body.
class Fixture {
public:
    explicit Fixture(Collider2D& solid) : collider(&solid) {}

    Collider2D& Collider() const { return *collider; }

    /// Takes this shape, in the body's space, unless it has it already. Returns whether it changed. A shape that is
    /// too small for the solver, such as one scaled to nothing, blocks nothing.
    bool Fit(b2Body& body, const Shape2D& shape);
    void SetMaterial(const PhysicsMaterial2D* material);
    void Release();

    /// At a density of 1, with the inertia about the body's origin.
    b2MassData MassData() const;

private:
    bool Has(const Shape2D& shape) const;

    Collider2D* collider;
    b2Fixture* fixture = nullptr;
    std::vector<Vec2> corners;
    float radius = 0;
};

}  // namespace engine
