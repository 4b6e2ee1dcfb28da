#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

namespace engine {

class Body;
class PhysicsMaterial2D;

/// Lets the physics move its object. Its shape is the colliders on and below that object, down to the next rigid body:
/// a nested body moves on its own. Moving the object by hand puts the body there, along with those below it.
/// Without a solid collider it does not turn.
class RigidBody2D final : public SceneComponent {
public:
    static void Describe(Fields<RigidBody2D>& fields);

    Vec2 Position() const;
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity);

    /// Acts on the centre of mass during the next step. Like an impulse, it is dropped while stepping is off.
    void AddForce(Vec2 added);
    /// Changes the velocity at once.
    void AddImpulse(Vec2 impulse);
    /// A body at rest falls asleep. Forces, impulses and every setter here wake it by themselves.
    void WakeUp() { wakeRequested = true; }

    float Mass() const { return mass; }
    void SetMass(float newMass);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    /// A kinematic body follows its velocity or its transform, and nothing pushes it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);
    /// For those of its colliders that have none.
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> newMaterial);

    // Read when the body enters the simulation.

    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    /// Never passes through other moving bodies, at some cost. No body passes through those that stand still.
    bool bullet = false;

private:
    friend class Body;
    friend class JointLink;
    friend class Simulation;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnMoved() override;
    void OnParentChanged() override;
    bool RunsWhileEditing() const override { return true; }

    void Changed();

    float mass = 1;
    float gravityScale = 1;
    bool kinematic = false;
    std::shared_ptr<PhysicsMaterial2D> material;

    Vec2 velocity{0};
    Vec2 force{0};
    bool wakeRequested = false;
    Body* body = nullptr;
};

}  // namespace engine
