/*
 * Ties a scene object to a Box2D body. Refresh carries the object's pose, shapes and mass into the
 * solver and creates the body on first use; BeforeStep hands over force and velocity, and
 * AfterStep writes the solved pose back to the object. Both step methods need a rigid body. A body
 * without one is static, but turns kinematic to glide when its object is moved a little. Box2D
 * knows only position and angle, so scale and tilt are kept here and put back.
 */
#include "engine/physics/internal/body.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_math.h"
#include "engine/physics/internal/joint_link.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A longer move in one step, in units and in radians, is a jump: nothing is swept along.
constexpr float kLongestGlide = 1;
constexpr float kWidestTurn = 0.5f;
constexpr float kStepsPerSecond = 1 / Clock::kStep;

/// Taken from the y axis, which a half turn about y leaves as it is.
float AngleOf(const Affine& pose) {
    // After a turn by a, the y axis is (-sin a, cos a), which gives atan2(sin a, cos a) = a. A
    // quarter turn has the y axis at (-1, 0) and yields 90 degrees, in radians.
    return std::atan2(-pose.y.x, pose.y.y);
}

// The inverse of the body's pose: it turns by -angle and takes `position` to zero. It has no
// scale, so the object's scale remains in whatever is mapped through it.
Affine WorldToBody(Vec2 position, float angle) {
    const float cos = std::cos(angle), sin = std::sin(angle);
    Affine map{{cos, -sin, 0}, {sin, cos, 0}};
    map.origin = Vec3(-map.Vector(position), 0);
    return map;
}

bool SameAxes(const Affine& a, const Affine& b) {
    return glm::distance(Vec2(a.x), Vec2(b.x)) + glm::distance(Vec2(a.y), Vec2(b.y)) < 1e-3f;
}

Vec3 PoseOf(const b2Body& body) {
    return {FromBox2D(body.GetPosition()), body.GetAngle()};
}

}  // namespace

Body::Body(b2World& solver, SceneObject& frame, RigidBody2D* rigidBody)
    : world(solver), object(frame), rigid(rigidBody) {}

Body::~Body() {
    if (!body) return;
    // Comes first because Box2D destroys the joints still attached to a body along with it.
    LoosenJoints();
    world.DestroyBody(body);
}

void Body::Add(Collider2D& collider) {
    colliders.push_back(&collider);
    // Triggers are listed but get no fixture, so the solver never sees them.
    if (!collider.IsTrigger()) fixtures.emplace_back(collider);
}

void Body::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
    const auto fixture = std::ranges::find(fixtures, &collider, [](const Fixture& f) { return &f.Collider(); });
    if (fixture == fixtures.end()) return;
    fixture->Release();
    fixtures.erase(fixture);
    // A fixture that is gone can report no change through FitShapes, so the mass is marked here.
    massStale = true;
}

bool Body::Refresh(bool glide) {
    const Affine& pose = object.LocalToWorld();
    const Vec2 position = pose.origin;
    const float angle = AngleOf(pose);
    // One NaN or infinity makes the sum non-finite; the solver then keeps its last good state.
    if (!std::isfinite(position.x + position.y + angle)) return false;

    if (!body) {
        Create(position, angle);
    } else if (moved || !rigid) {
        MoveTo(position, angle, glide);
    }
    moved = false;
    // This comes after MoveTo, and a body without a rigid body skips it, keeping the type that
    // creation or gliding gave it.
    if (rigid) SetType(IsDynamic() ? b2_dynamicBody : b2_kinematicBody);

    const Affine worldToBody = WorldToBody(position, angle);
    const Affine before = std::exchange(objectToBody, worldToBody * pose);
    const bool rescaled = !SameAxes(before, objectToBody);
    if (rescaled) LoosenJoints();
    if (FitShapes(worldToBody)) massStale = true;
    if (rigid) {
        // What remains of the world rotation once the angle about z is taken out, such as a half
        // turn about y. AfterStep multiplies it back in.
        tilt = Rotation::AboutZ(-Degrees(angle)) * object.WorldRotation();
        if (std::exchange(massStale, false) || body->GetMass() != rigid->mass) ApplyMass();
    }
    return rescaled;
}

// Box2D keeps a kinematic body moving at its last velocity, so without this it would glide on past
// its target. The body must already exist.
void Body::StopGliding() {
    gliding = false;
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0);
}

void Body::BeforeStep() {
    // The force is taken even if the method returns early, so it cannot pile up and act all at
    // once later.
    const b2Vec2 force = ToBox2D(std::exchange(rigid->force, {}));
    const b2Vec2 velocity = ToBox2D(rigid->velocity);
    if (!body || gliding) return;
    if (std::exchange(rigid->wakeRequested, false)) body->SetAwake(true);
    // Setting a velocity other than zero wakes the body and restarts its sleep timer, so an
    // unchanged one is not written.
    if (velocity != body->GetLinearVelocity() && velocity.IsValid()) body->SetLinearVelocity(velocity);
    if (force != b2Vec2_zero && force.IsValid()) body->ApplyForceToCenter(force, true);
    body->SetGravityScale(rigid->gravityScale);
}

void Body::AfterStep() {
    if (!body) return;
    // While gliding, the solver's velocity is only the means to reach the new pose and must not
    // replace the rigid body's own.
    if (!gliding) rigid->velocity = FromBox2D(body->GetLinearVelocity());
    const Vec3 pose = PoseOf(*body);
    // A resting body leaves its object untouched. If the object was moved meanwhile, the solver's
    // pose is written even when it is unchanged.
    if (!moved && pose == writtenPose) return;
    writtenPose = pose;
    const float depth = object.LocalPosition().z;
    const SceneObject* parent = object.Parent();
    // The solver works in world space, so the position is taken into the parent's space; the local
    // depth stays as it was.
    object.SetLocalPosition(Vec3(parent ? parent->WorldToLocal().Point(Vec2(pose)) : Vec2(pose), depth));
    object.SetWorldRotation(Rotation::AboutZ(Degrees(pose.z)) * tilt);
    object.LocalToWorld();  // only a pose that has been read reports its next move
    moved = false;
}

bool Body::IsDynamic() const {
    return rigid && !rigid->kinematic;
}

void Body::SetType(b2BodyType type) {
    if (body->GetType() == type) return;
    body->SetType(type);
    body->SetTransform(body->GetPosition(), body->GetAngle());  // makes the solver look for contacts at once
    // Box2D recomputes the mass from the fixtures when the type changes, which discards what
    // ApplyMass had set.
    massStale = true;
}

void Body::Create(Vec2 position, float angle) {
    b2BodyDef definition;
    definition.position = ToBox2D(position);
    definition.angle = angle;
    if (rigid) {
        definition.linearDamping = rigid->linearDamping;
        definition.angularDamping = rigid->angularDamping;
        definition.fixedRotation = rigid->fixedRotation;
        definition.bullet = rigid->bullet;
    }
    body = world.CreateBody(&definition);
    // Counts the starting pose as already written, so AfterStep writes nothing until the body
    // moves.
    writtenPose = PoseOf(*body);
}

void Body::MoveTo(Vec2 position, float angle, bool glide) {
    const Vec2 shift = position - FromBox2D(body->GetPosition());
    // Takes the shorter way round: from 179 to -179 degrees is a turn of 2, not -358.
    const float turn = std::remainder(angle - body->GetAngle(), 2 * kPi);
    if (shift == Vec2(0) && turn == 0) return;

    gliding = glide && !IsDynamic() && glm::length(shift) <= kLongestGlide && std::abs(turn) <= kWidestTurn;
    if (gliding) {
        // A static body cannot have a velocity. The speed is chosen to cover the shift in exactly
        // one step: with steps of 0.02 s, 0.1 units would need 5 units per second.
        SetType(b2_kinematicBody);
        body->SetLinearVelocity(ToBox2D(shift * kStepsPerSecond));
        body->SetAngularVelocity(turn * kStepsPerSecond);
        return;
    }
    // SetTransform does not wake the neighbours, so a sleeping body that rested on this one would
    // stay hanging in the air.
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    body->SetTransform(ToBox2D(position), body->GetAngle() + turn);
    body->SetAwake(true);
}

bool Body::FitShapes(const Affine& worldToBody) {
    bool changed = false;
    for (Fixture& fixture : fixtures) {
        const Collider2D& collider = fixture.Collider();
        // `|=` does not short-circuit, so every fixture is fitted even after one has changed.
        changed |= fixture.Fit(*body, collider.MappedShape(worldToBody * collider.Object().LocalToWorld(), scratch));
        // A collider's own material comes first, then the rigid body's.
        fixture.SetMaterial(collider.material || !rigid ? collider.material.get() : rigid->material.get());
    }
    return changed;
}

// The shapes give the centre and the spread of the mass; its amount is the rigid body's.
void Body::ApplyMass() {
    float area = 0, inertia = 0;
    Vec2 moment{0};
    for (const Fixture& fixture : fixtures) {
        const b2MassData part = fixture.MassData();
        area += part.mass;
        inertia += part.I;
        moment += FromBox2D(part.center) * part.mass;
    }
    b2MassData total{rigid->mass, b2Vec2_zero, 0};
    if (area > 0) {
        // The centre is weighted by area: parts of 1 and 3 at x = 0 and x = 4 put it at 12 / 4 =
        // 3.
        total.center = ToBox2D(moment / area);
        // SetMassData subtracts mass times the squared distance of the centre from the inertia and
        // needs a positive rest. With the centre 3 away, the spread is kept at 9.009 or more, just
        // above 9.
        const float leastSpread = total.center.LengthSquared() * 1.001f + 1e-6f;
        total.I = rigid->mass * std::max(inertia / area, leastSpread);
    }
    body->SetMassData(&total);
    // The joints are retuned last, when the new mass is in place.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) JointLink::Of(*edge->joint).Retune();
}

// Reads the head of the list anew each time, so Loosen has to take the joint off the body for the
// loop to end.
void Body::LoosenJoints() {
    while (b2JointEdge* edge = body->GetJointList()) JointLink::Of(*edge->joint).Loosen();
}

}  // namespace engine
