/*
 * Runs the physics step over the bodies, joints and forces that components add and remove.
 * Additions and changes go on the ungrouped and stale lists or set a flag; Step takes them over in
 * a fixed order: colliders join bodies, bodies refresh, joints fasten, rigid bodies are sorted.
 * Then forces and velocities go in, the solver runs, and poses come back. Removal is immediate, so
 * Destroy also takes the body's bare pointer off the stale list.
 */
#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/constant_force_2d.h"
#include "engine/physics/internal/box2d_math.h"
#include "engine/physics/internal/joint_link.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// With fewer, a soft body's web of springs can tangle for good.
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 3;

// The item must be among the owners: erasing the end iterator is undefined.
template <class T>
void Erase(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    owners.erase(std::ranges::find(owners, item, &std::unique_ptr<T>::get));
}

}  // namespace

Simulation::Simulation(Vec2 gravity) : world(ToBox2D(gravity)) {
    const b2BodyDef still;
    ground = world.CreateBody(&still);
}

// Stands here because JointLink is incomplete in the header. Members go in reverse order, so the
// joints are destroyed before the bodies, and the world last.
Simulation::~Simulation() = default;

void Simulation::Add(RigidBody2D& rigid) {
    rigid.body = rigidBodies.emplace_back(std::make_unique<Body>(world, rigid.Object(), &rigid)).get();
    Changed(*rigid.body);
    // Colliders that stood alone or belonged to a body further up may now belong to this one.
    for (Collider2D* collider : rigid.Object().GetComponentsInChildren<Collider2D>()) {
        if (collider->AttachedBody() == &rigid) Regroup(*collider);
    }
    sortedByDepth = false;
    jointsLoose = true;
}

void Simulation::Remove(RigidBody2D& rigid) {
    Body* body = std::exchange(rigid.body, nullptr);
    if (!body) return;
    while (!body->Colliders().empty()) Regroup(*body->Colliders().front());
    Destroy(*body);
}

void Simulation::Add(Joint2D& joint) {
    joint.link = joints.emplace_back(std::make_unique<JointLink>(world, joint)).get();
    jointsLoose = true;
}

void Simulation::Remove(Joint2D& joint) {
    Erase(joints, std::exchange(joint.link, nullptr));
}

void Simulation::Regroup(Collider2D& collider) {
    if (Body* body = std::exchange(collider.body, nullptr)) {
        body->Remove(collider);
        // A lone body exists for this one collider and goes with it.
        body->IsRigid() ? Changed(*body) : Destroy(*body);
    }
    if (collider.IsActiveAndEnabled()) ungrouped.emplace_back(&collider);
}

// Poses that AfterStep writes come from the solver, so they must not mark the body for another
// Refresh.
void Simulation::Changed(Body& body) {
    if (!writingPoses && !std::exchange(body.stale, true)) stale.push_back(&body);
}

void Simulation::Moved(Body& body) {
    body.moved = true;
    Changed(body);
}

void Simulation::Step() {
    TakeOverChanges();
    for (ConstantForce2D* force : forces) force->Apply();
    for (const auto& body : rigidBodies) body->BeforeStep();

    const auto start = std::chrono::steady_clock::now();
    world.Step(static_cast<float>(Clock::kStep), kVelocityIterations, kPositionIterations);
    solverTime += std::chrono::steady_clock::now() - start;

    writingPoses = true;
    for (const auto& body : rigidBodies) body->AfterStep();
    writingPoses = false;
    for (Body* body : gliding) body->StopGliding();
    gliding.clear();
}

void Simulation::TakeOverChanges() {
    // Comes first, since Group marks bodies stale. A collider may be listed twice or be gone by
    // now.
    for (const Ref<Collider2D>& collider : ungrouped) {
        if (collider && collider->IsActiveAndEnabled() && !collider->body) Group(*collider);
    }
    ungrouped.clear();

    for (Body* body : stale) {
        body->stale = false;
        jointsLoose |= body->Refresh(!interrupted);
        if (body->IsGliding()) gliding.push_back(body);
    }
    stale.clear();
    interrupted = false;

    // Comes after the refreshes, because a new body has no solver body before its first one.
    if (std::exchange(jointsLoose, false)) {
        for (const auto& joint : joints) joint->Fasten(*ground);
    }
    if (!std::exchange(sortedByDepth, true)) {
        std::ranges::stable_sort(rigidBodies, {}, [](const auto& body) { return Depth(&body->Object()); });
    }
}

void Simulation::Group(Collider2D& collider) {
    if (const RigidBody2D* rigid = collider.AttachedBody()) {
        collider.body = rigid->body;
    } else if (!collider.IsTrigger()) {
        collider.body = loneBodies.emplace_back(std::make_unique<Body>(world, collider.Object(), nullptr)).get();
    } else {
        // A trigger without a rigid body needs no solver body; TriggerTracker finds it through the
        // ColliderIndex.
        return;
    }
    collider.body->Add(collider);
    Changed(*collider.body);
}

void Simulation::Destroy(Body& body) {
    if (body.stale) std::erase(stale, &body);
    Erase(body.IsRigid() ? rigidBodies : loneBodies, &body);
}

}  // namespace engine
