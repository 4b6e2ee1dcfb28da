#pragma once

#include <memory>
#include <span>

#include "engine/physics/cast_hit_2d.h"
#include "engine/scene/layer_mask.h"

namespace engine {

class ColliderIndex;
class Simulation;
class TriggerTracker;
class TypeRegistry;

/// The simulation of all active bodies, colliders and joints, and the questions one can ask about the colliders.
/// Reached as `The<PhysicsWorld2D>()`.
///
/// Queries find triggers too, see every collider where its transform now is, and allocate nothing. Where one answer is
/// asked for, it is the nearest: of the colliders that a query starts on, the one whose surface is nearest to its
/// centre, or that holds its centre most deeply. A cast of zero direction or distance is an overlap test with a normal.
/// Angles are in degrees.
class PhysicsWorld2D {
public:
    static constexpr float kGravity = -9.81f;

    PhysicsWorld2D();
    ~PhysicsWorld2D();

    /// While stepping is off there are no steps at all: no step hooks, no motion, no trigger callbacks.
    bool IsAutoStepping() const { return autoStepping; }
    void SetAutoStepping(bool stepping);
    /// Takes over the transforms' present poses. Every query and step begins with this.
    void SyncTransforms();

    Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
    Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask layers = LayerMask::All());

    CastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
    CastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                         LayerMask layers = LayerMask::All());

    /// These fill `hits` with the nearest ones, nearest first and one for each collider, and return that part of it.
    std::span<CastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                       std::span<CastHit2D> hits);
    std::span<CastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                    LayerMask layers, std::span<CastHit2D> hits);

    /// Simulates one fixed step, moves the transforms, and then makes the trigger callbacks.
    void Step();
    /// Real seconds spent inside the solver's own step so far.
    double SolverSeconds() const;

    // For the engine's own components.

    ColliderIndex& Colliders() { return *colliders; }
    Simulation& Simulated() { return *simulation; }

private:
    std::unique_ptr<ColliderIndex> colliders;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<TriggerTracker> triggers;
    bool autoStepping = true;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
