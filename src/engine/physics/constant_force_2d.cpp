/*
 * Registers with the simulation while active and, on Apply, adds its force to the rigid body of
 * its object.
 */
#include "engine/physics/constant_force_2d.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace engine {

void ConstantForce2D::Describe(Fields<ConstantForce2D>& fields) {
    fields.Add("force", &ConstantForce2D::force);
}

void ConstantForce2D::OnActivate() {
    The<PhysicsWorld2D>().Simulated().Add(*this);
}

void ConstantForce2D::OnDeactivate() {
    The<PhysicsWorld2D>().Simulated().Remove(*this);
}

void ConstantForce2D::Apply() {
    // Looked up on first use and then kept; while there is none, each call tries again and pushes
    // nothing.
    if (!body) body = Object().GetComponent<RigidBody2D>();
    if (body) body->AddForce(force);
}

}  // namespace engine
