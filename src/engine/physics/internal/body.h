#pragma once

#include <vector>

#include "engine/core/rotation.h"
#include "engine/physics/internal/fixture.h"

namespace engine {

class RigidBody2D;
class SceneObject;

/// One body of the solver: a RigidBody2D with its colliders, or a lone solid collider. The solver's bodies only move
/// and turn, so an object's scale and mirroring go into the shapes and anchors.
class Body {
public:
    /// `rigid` is none for a lone collider.
    Body(b2World& solver, SceneObject& frame, RigidBody2D* rigid);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    bool IsRigid() const { return rigid != nullptr; }
    SceneObject& Object() const { return object; }
    /// None until the first Refresh.
    b2Body* Solved() const { return body; }

    const std::vector<Collider2D*>& Colliders() const { return colliders; }
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    /// Takes over the object's pose, the shapes, the mass and the materials. A body that is not dynamic gets the
    /// velocity that brings it to its new pose in the next step, unless it may not `glide` or that pose is far away.
    /// Returns whether its joints came loose, to be measured anew.
    bool Refresh(bool glide);
    bool IsGliding() const { return gliding; }
    void StopGliding();

    /// Hand a rigid body's velocity and force to the solver, and its pose and velocity back.
    void BeforeStep();
    void AfterStep();

    /// Whether it is waiting for a Refresh.
    bool stale = false;
    /// Whether a rigid body's object has left the pose that the solver gave it.
    bool moved = false;

private:
    bool IsDynamic() const;
    void SetType(b2BodyType type);
    void Create(Vec2 position, float angle);
    void MoveTo(Vec2 position, float angle, bool glide);
    bool FitShapes(const Affine& worldToBody);
    void ApplyMass();
    void LoosenJoints();

    b2World& world;
    SceneObject& object;
    RigidBody2D* rigid;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    std::vector<Fixture> fixtures;
    std::vector<Vec2> scratch;

    Affine objectToBody;
    Rotation tilt;        // what there is of the object's rotation besides the body's angle
    Vec3 writtenPose{0};  // x, y and angle
    bool massStale = true;
    bool gliding = false;
};

}  // namespace engine
