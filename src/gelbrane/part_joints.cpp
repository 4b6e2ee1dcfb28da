/*
 * Creates and tunes the joints between parts. The functions that add a joint connect it to the
 * other part's rigid body, so both parts need one beforehand, and AddSpring and AddFriction return
 * the joint for the caller to set anchors and collision.
 */
#include "gelbrane/part_joints.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

using namespace engine;

Vec2 ColliderCentre(const SceneObject& part) {
    const Ref<Collider2D> collider = part.GetComponent<Collider2D>();
    // The bounds are in world space, while anchors are given in the part's own.
    return part.WorldToLocal().Point(collider->Bounds().Center());
}

SpringJoint2D& AddSpring(SceneObject& part, const SceneObject& other, float frequency, float dampingRatio) {
    auto& spring = part.AddComponent<SpringJoint2D>();
    spring.connectedBody = other.GetComponent<RigidBody2D>();
    spring.SetFrequency(frequency);
    spring.SetDampingRatio(dampingRatio);
    return spring;
}

FrictionJoint2D& AddFriction(SceneObject& part, const SceneObject& other, float friction) {
    auto& joint = part.AddComponent<FrictionJoint2D>();
    joint.connectedBody = other.GetComponent<RigidBody2D>();
    joint.autoConnectedAnchor = true;
    SetFriction(joint, friction);
    return joint;
}

void AddSegmentFriction(SceneObject& segment, const SceneObject& vertebra, float friction) {
    FrictionJoint2D& joint = AddFriction(segment, vertebra, friction);
    joint.anchor = ColliderCentre(segment);
    joint.enableCollision = true;
}

void SetFriction(FrictionJoint2D& joint, float friction) {
    joint.SetMaxForce(friction);
    // Torque follows force at twice its value: friction 5 allows force 5 and torque 10.
    joint.SetMaxTorque(friction * 2);
}
