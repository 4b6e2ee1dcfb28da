/*
 * Lists the joints' fields with their ranges and enters active joints in the simulation, which
 * sets and clears their link. Setters go through Retune and reach a fastened joint at once; fields
 * that are read while fastening, such as anchors and distances, count from the next time it takes
 * hold.
 */
#include "engine/physics/joint_2d.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/internal/joint_link.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace engine {

void Joint2D::Describe(Fields<Joint2D>& fields) {
    fields.Add("connectedBody", &Joint2D::connectedBody);
    fields.Add("anchor", &Joint2D::anchor);
    fields.Add("connectedAnchor", &Joint2D::connectedAnchor);
    fields.Add("autoConnectedAnchor", &Joint2D::autoConnectedAnchor);
    fields.Add("enableCollision", &Joint2D::enableCollision);
    fields.Check([](const Joint2D& joint) {
        const auto* own = joint.Object().GetComponent<RigidBody2D>();
        // Has to come first: with neither an own nor a connected body, the comparison below would
        // find none equal to none.
        if (!own) return "its object needs a RigidBody2D";
        return own == joint.connectedBody ? "it cannot tie a body to itself" : "";
    });
}

// Without a link the value is only stored, and fastening applies it later. A negative value
// becomes 0.
void Joint2D::Retune(float& field, float value) {
    field = std::max(value, 0.0f);
    if (link) link->Retune();
}

void Joint2D::OnActivate() {
    The<PhysicsWorld2D>().Simulated().Add(*this);
}

void Joint2D::OnDeactivate() {
    The<PhysicsWorld2D>().Simulated().Remove(*this);
}

void SpringJoint2D::Describe(Fields<SpringJoint2D>& fields) {
    fields.Include<Joint2D>();
    fields.Add("frequency", &SpringJoint2D::frequency).Range(0, 1000);
    fields.Add("dampingRatio", &SpringJoint2D::dampingRatio).Range(0, 1);
    fields.Add("distance", &SpringJoint2D::distance);
}

void FrictionJoint2D::Describe(Fields<FrictionJoint2D>& fields) {
    fields.Include<Joint2D>();
    fields.Add("maxForce", &FrictionJoint2D::maxForce).Range(0);
    fields.Add("maxTorque", &FrictionJoint2D::maxTorque).Range(0);
}

void DistanceJoint2D::Describe(Fields<DistanceJoint2D>& fields) {
    fields.Include<Joint2D>();
    fields.Add("distance", &DistanceJoint2D::distance);
    fields.Add("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}

}  // namespace engine
