#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

namespace engine {

class JointLink;
class RigidBody2D;

/// Ties the rigid body of its object to another, or to the world. It takes hold in the first step in which both bodies
/// are active; whatever is measured or placed automatically is taken from their poses and scales at that moment, as are
/// the public fields.
class Joint2D : public SceneComponent {
public:
    static void Describe(Fields<Joint2D>& fields);

    /// None for the world.
    Ref<RigidBody2D> connectedBody;
    /// In its own object's space.
    Vec2 anchor{0};
    /// In the space of the connected body's object, or in the world.
    Vec2 connectedAnchor{0};
    /// Puts the connected anchor where the anchor is, instead.
    bool autoConnectedAnchor = false;
    /// Whether the two bodies still collide.
    bool enableCollision = false;

protected:
    /// Sets a field that may change while the joint holds.
    void Retune(float& field, float value);

private:
    friend class Simulation;

    void OnActivate() final;
    void OnDeactivate() final;

    JointLink* link = nullptr;
};

/// Pulls and pushes its anchors towards their rest distance.
class SpringJoint2D final : public Joint2D {
public:
    static void Describe(Fields<SpringJoint2D>& fields);

    /// In swings a second.
    float Frequency() const { return frequency; }
    void SetFrequency(float hertz) { Retune(frequency, hertz); }
    /// From 0 (swings on) to 1 (does not overshoot).
    float DampingRatio() const { return dampingRatio; }
    void SetDampingRatio(float ratio) { Retune(dampingRatio, ratio); }

    /// The rest distance, in the world; measured unless given.
    std::optional<float> distance;

private:
    float frequency = 1;
    float dampingRatio = 0;
};

/// Brakes the motion of the two bodies against each other.
class FrictionJoint2D final : public Joint2D {
public:
    static void Describe(Fields<FrictionJoint2D>& fields);

    float MaxForce() const { return maxForce; }
    void SetMaxForce(float force) { Retune(maxForce, force); }
    float MaxTorque() const { return maxTorque; }
    void SetMaxTorque(float torque) { Retune(maxTorque, torque); }

private:
    float maxForce = 1;
    float maxTorque = 1;
};

/// A pin about which the two bodies turn.
class HingeJoint2D final : public Joint2D {};

/// A rod, or a rope.
class DistanceJoint2D final : public Joint2D {
public:
    static void Describe(Fields<DistanceJoint2D>& fields);

    /// In the world; measured unless given.
    std::optional<float> distance;
    /// Lets the anchors come closer, as a rope does.
    bool maxDistanceOnly = false;
};

}  // namespace engine
