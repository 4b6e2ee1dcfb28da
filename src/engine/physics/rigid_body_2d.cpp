/*
 * Holds a body's settings and its velocity and force, and tells the simulation when they change in
 * a way it must act on. Activation adds the component to the simulation and deactivation removes
 * it. In between, `body` may be null, so whatever needs it tests for it first.
 */
#include "engine/physics/rigid_body_2d.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {
namespace {

// Describe and SetMass share these limits. The lower one also keeps AddImpulse from dividing by
// zero.
constexpr float kLeastMass = 1e-4f;
constexpr float kMostMass = 1e6f;

}  // namespace

void RigidBody2D::Describe(Fields<RigidBody2D>& fields) {
    fields.Add("mass", &RigidBody2D::mass).Range(kLeastMass, kMostMass);
    fields.Add("gravityScale", &RigidBody2D::gravityScale);
    fields.Add("linearDamping", &RigidBody2D::linearDamping).Range(0);
    fields.Add("angularDamping", &RigidBody2D::angularDamping).Range(0);
    fields.Add("kinematic", &RigidBody2D::kinematic);
    fields.Add("fixedRotation", &RigidBody2D::fixedRotation);
    fields.Add("bullet", &RigidBody2D::bullet);
    fields.Add("physicsMaterial", &RigidBody2D::material);
}

Vec2 RigidBody2D::Position() const {
    return Object().Position();
}

void RigidBody2D::SetVelocity(Vec2 newVelocity) {
    velocity = newVelocity;
}

void RigidBody2D::AddForce(Vec2 added) {
    // Without a body the force is dropped, whereas an impulse goes into the stored velocity and
    // needs none.
    if (!kinematic && body && The<PhysicsWorld2D>().IsAutoStepping()) force += added;
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
    // With mass 2, an impulse of (6, 0) adds (3, 0) to the velocity.
    if (!kinematic && The<PhysicsWorld2D>().IsAutoStepping()) velocity += impulse / mass;
}

void RigidBody2D::SetMass(float newMass) {
    // Clamped before the comparison, so that asking for 2e6 at the greatest mass counts as no
    // change.
    newMass = glm::clamp(newMass, kLeastMass, kMostMass);
    if (std::exchange(mass, newMass) != newMass) Changed();
}

void RigidBody2D::SetGravityScale(float scale) {
    // The exchange gives the old scale, so setting the same one again does not wake the body.
    if (std::exchange(gravityScale, scale) != scale) WakeUp();
}

void RigidBody2D::SetKinematic(bool isKinematic) {
    if (std::exchange(kinematic, isKinematic) != isKinematic) Changed();
}

void RigidBody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> newMaterial) {
    material = std::move(newMaterial);
    Changed();
}

void RigidBody2D::OnActivate() {
    WatchMoves();
    The<PhysicsWorld2D>().Simulated().Add(*this);
}

void RigidBody2D::OnDeactivate() {
    The<PhysicsWorld2D>().Simulated().Remove(*this);
}

void RigidBody2D::OnMoved() {
    if (body) The<PhysicsWorld2D>().Simulated().Moved(*body);
}

void RigidBody2D::OnParentChanged() {
    if (body) The<PhysicsWorld2D>().Simulated().NestingChanged();
}

void RigidBody2D::Changed() {
    WakeUp();
    if (body) The<PhysicsWorld2D>().Simulated().Changed(*body);
}

}  // namespace engine
