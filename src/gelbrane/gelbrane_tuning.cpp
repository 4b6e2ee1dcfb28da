// Gelbrane's retuning of the parts that are already built.

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "gelbrane/gelbrane.h"
#include "gelbrane/part_joints.h"

using namespace engine;

namespace {

void Weigh(const SceneObject& part, float mass) {
    if (auto* body = part.GetComponent<RigidBody2D>()) {
        body->SetMass(mass);
        // A sleeping body would not react to the new values until something else woke it.
        body->WakeUp();
    }
}

void Tune(SpringJoint2D& spring, float frequency, float dampingRatio) {
    spring.SetFrequency(frequency);
    spring.SetDampingRatio(dampingRatio);
}

}  // namespace

void Gelbrane::updateValues() {
    if (!picture) return;
    if (picAnchor) picAnchor->WakeUp();
    if (children.empty()) return;
    for (int vertex : innerVerts) RetuneVertebra(*children[vertex]);
    for (int vertex : sortedSkinInds) RetuneSegment(*children[vertex]);
}

void Gelbrane::RetuneVertebra(SceneObject& part) {
    Weigh(part, vertebraeMass());
    // The first spring is the one to the anchor; those of the spine stay as they were built.
    if (auto* spring = part.GetComponent<SpringJoint2D>()) Tune(*spring, spineStrength, spineDampening);
    if (auto* circle = part.GetComponent<CircleCollider2D>()) circle->SetRadius(skinThickness * 0.5f);

    // An existing joint stays even at friction 0 and is only given the new value; a missing one is
    // added only when friction is on.
    if (auto* friction = part.GetComponent<FrictionJoint2D>()) {
        SetFriction(*friction, internalFriction);
    } else if (frictionEnabled()) {
        AddFriction(part, *picture, internalFriction);
    }
}

void Gelbrane::RetuneSegment(SceneObject& part) {
    Weigh(part, skinSegMass());
    for (const auto& component : part.Components()) {
        auto* spring = dynamic_cast<SpringJoint2D*>(component.get());
        // Springs above the limit hold the ring itself and are passed over. The tuned ones must
        // stay at or below it, or the next pass would no longer find them.
        if (spring && spring->Frequency() <= kMaxSpringStrength) Tune(*spring, springStrength, bounceDampening);
    }

    if (auto* box = part.GetComponent<BoxCollider2D>()) {
        const bool rounded = box->EdgeRadius() > 0;
        const bool flattened = box->Size().y < skinThickness * 0.5f;
        // With a skin of 0.1, a rounded box is 0.05 high, and its edge radius of 0.025 adds the
        // rest on both sides. A square one gets the full 0.1. A flattened box keeps its size.
        if (!flattened) box->SetSize({box->Size().x, rounded ? skinThickness * 0.5f : skinThickness});
        if (rounded) box->SetEdgeRadius(squarEdgeRad());
        box->SetSharedMaterial(physicsMaterial);
    }

    if (auto* friction = part.GetComponent<FrictionJoint2D>()) {
        SetFriction(*friction, internalFriction);
    } else if (frictionEnabled()) {
        // Picked by where the segment is now, not by where it was built.
        const int vertebra = closestVertebrae(part.LocalToWorld().Point(ColliderCentre(part)));
        AddSegmentFriction(part, *children[vertebra], internalFriction);
    }
}
