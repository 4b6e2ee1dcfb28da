/*
 * Makes and unmakes the solver's joint for a component. Fasten may be called again and again: it
 * does nothing while the joint holds, and leaves it loose until both solver bodies exist. It
 * measures both anchors in the world, creates the Box2D joint that fits the component's class and
 * ends with Retune, which can also run later on its own. Both choose by the component's class,
 * which is what makes Retune's static casts right.
 */
#include "engine/physics/internal/joint_link.h"

#include <box2d/box2d.h>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/box2d_math.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

JointLink& JointLink::Of(b2Joint& joint) {
    // Box2D keeps user data as an integer.
    return *reinterpret_cast<JointLink*>(joint.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void JointLink::Fasten(b2Body& ground) {
    if (joint) return;
    const auto solved = [](const RigidBody2D* rigid) { return rigid && rigid->body ? rigid->body->Solved() : nullptr; };
    const Ref<RigidBody2D>& connected = authored.connectedBody;
    b2Body* own = solved(authored.Object().GetComponent<RigidBody2D>());
    // A tied reference whose body is not in the solver yields none here, so the joint waits
    // instead of holding on to the ground.
    b2Body* other = connected.Life().Tied() ? solved(connected) : &ground;
    if (!own || !other || own == other) return;

    const Vec2 ownEnd = authored.Object().LocalToWorld().Point(authored.anchor);
    Vec2 otherEnd = authored.connectedAnchor;
    if (connected) otherEnd = connected->Object().LocalToWorld().Point(otherEnd);
    if (authored.autoConnectedAnchor) otherEnd = ownEnd;
    const float separation = glm::distance(ownEnd, otherEnd);

    const auto create = [&](auto definition) {
        definition.bodyA = own;
        definition.bodyB = other;
        // Goes through world points because the solver's bodies know no scale.
        definition.localAnchorA = own->GetLocalPoint(ToBox2D(ownEnd));
        definition.localAnchorB = other->GetLocalPoint(ToBox2D(otherEnd));
        definition.collideConnected = authored.enableCollision;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        joint = world.CreateJoint(&definition);
    };
    b2DistanceJointDef span;  // starts without limits
    if (const auto* spring = dynamic_cast<SpringJoint2D*>(&authored)) {
        span.length = spring->distance.value_or(separation);
        create(span);
    } else if (const auto* rod = dynamic_cast<DistanceJoint2D*>(&authored)) {
        span.length = span.maxLength = rod->distance.value_or(separation);
        // At a length of 2, a rod keeps its ends 2 apart and a rope lets them be 0 to 2 apart.
        if (!rod->maxDistanceOnly) span.minLength = span.length;
        create(span);
    } else if (dynamic_cast<FrictionJoint2D*>(&authored)) {
        create(b2FrictionJointDef());
    } else {
        create(b2RevoluteJointDef());
    }
    Retune();
}

void JointLink::Loosen() {
    if (joint) world.DestroyJoint(std::exchange(joint, nullptr));
}

void JointLink::Retune() {
    if (!joint) return;
    b2Body* own = joint->GetBodyA();
    b2Body* other = joint->GetBodyB();
    if (const auto* spring = dynamic_cast<SpringJoint2D*>(&authored)) {
        float stiffness = 0, damping = 0;
        // Stiffness is the effective mass times (2 pi f) squared: two bodies of mass 2 count as 1,
        // so 1 hertz gives about 39.5.
        b2LinearStiffness(stiffness, damping, spring->Frequency(), spring->DampingRatio(), own, other);
        static_cast<b2DistanceJoint*>(joint)->SetStiffness(stiffness);
        static_cast<b2DistanceJoint*>(joint)->SetDamping(damping);
    } else if (const auto* friction = dynamic_cast<FrictionJoint2D*>(&authored)) {
        static_cast<b2FrictionJoint*>(joint)->SetMaxForce(friction->MaxForce());
        static_cast<b2FrictionJoint*>(joint)->SetMaxTorque(friction->MaxTorque());
    }
    // A sleeping body would not feel the new strength.
    own->SetAwake(true);
    other->SetAwake(true);
}

}  // namespace engine
