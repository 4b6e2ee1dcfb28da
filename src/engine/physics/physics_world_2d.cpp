/*
 * Joins three parts: an index of colliders that answers the queries, a simulation that moves the
 * bodies, and a tracker that makes the trigger callbacks out of both. The overlap and single-hit
 * queries are narrowed forms of the two casts that return a span, and those hand one shape and its
 * path to the index. The world owns all three parts.
 */
#include "engine/physics/physics_world_2d.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/constant_force_2d.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/internal/trigger_tracker.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace engine {

PhysicsWorld2D::PhysicsWorld2D()
    : colliders(std::make_unique<ColliderIndex>()),
      simulation(std::make_unique<Simulation>(Vec2(0, kGravity))),
      triggers(std::make_unique<TriggerTracker>()) {}

// Defined here, where the three owned types are complete, because unique_ptr needs that to delete
// them.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetAutoStepping(bool stepping) {
    autoStepping = stepping;
    if (!stepping) simulation->Interrupt();
}

void PhysicsWorld2D::SyncTransforms() {
    colliders->CatchUp();
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return CircleCast(center, radius, {}, 0, layers).collider;
}

Collider2D* PhysicsWorld2D::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask layers) {
    CastHit2D hit;
    // The span covers just the one local hit, so the index can give no more than the nearest
    // collider.
    BoxCastAll(center, size, angle, {}, 0, layers, {&hit, 1});
    return hit.collider;
}

CastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

CastHit2D PhysicsWorld2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    CastHit2D hit;
    CircleCastAll(origin, radius, direction, distance, layers, {&hit, 1});
    return hit;
}

std::span<CastHit2D> PhysicsWorld2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask layers, std::span<CastHit2D> hits) {
    // A circle is a single corner with a radius, and a ray is the same with radius 0. The shape
    // borrows `origin`, which lives until the call returns.
    return colliders->All({{{&origin, 1}, radius}, origin, direction, distance, layers}, hits);
}

std::span<CastHit2D> PhysicsWorld2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                                LayerMask layers, std::span<CastHit2D> hits) {
    // A size negative in one direction, such as (-2, 1), would make the corners run clockwise, and
    // Shape2D needs them anticlockwise.
    const std::array corners = BoxCorners(origin, glm::abs(size), angle);
    return colliders->All({{corners}, origin, direction, distance, layers}, hits);
}

void PhysicsWorld2D::Step() {
    simulation->Step();
    triggers->Update(*simulation, *colliders);
}

double PhysicsWorld2D::SolverSeconds() const {
    return simulation->SolverSeconds();
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsMaterial2D, RigidBody2D, ConstantForce2D>();
    types.Add<BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
    types.Add<SpringJoint2D, FrictionJoint2D, HingeJoint2D, DistanceJoint2D>();
}

}  // namespace engine
