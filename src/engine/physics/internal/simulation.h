#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/ref.h"
#include "engine/physics/internal/body.h"

namespace engine {

class ConstantForce2D;
class Joint2D;
class JointLink;

/// Keeps the solver's world in line with the active components. What goes, goes at once; what comes or changes is
/// noted and taken over at the start of the next step, when its object has its final pose and all its parts.
/// Nothing outside runs while the solver does.
class Simulation {
public:
    explicit Simulation(Vec2 gravity);
    ~Simulation();

    void Add(RigidBody2D& rigid);
    void Remove(RigidBody2D& rigid);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    void Add(ConstantForce2D& force) { forces.push_back(&force); }
    void Remove(ConstantForce2D& force) { std::erase(forces, &force); }
    /// Takes the collider off its body. If it is active, it joins the one that it belongs to now.
    void Regroup(Collider2D& collider);

    void Changed(Body& body);
    void Moved(Body& body);
    void NestingChanged() { sortedByDepth = false; }
    /// Time passes without steps: what is moved meanwhile must not sweep along its whole way in the next one.
    void Interrupt() { interrupted = true; }

    void Step();
    double SolverSeconds() const { return std::chrono::duration<double>(solverTime).count(); }
    const std::vector<std::unique_ptr<Body>>& RigidBodies() const { return rigidBodies; }

private:
    void TakeOverChanges();
    void Group(Collider2D& collider);
    void Destroy(Body& body);

    b2World world;
    b2Body* ground;
    std::vector<std::unique_ptr<Body>> rigidBodies;  // parents first
    std::vector<std::unique_ptr<Body>> loneBodies;
    std::vector<std::unique_ptr<JointLink>> joints;
    std::vector<ConstantForce2D*> forces;

    std::vector<Ref<Collider2D>> ungrouped;
    std::vector<Body*> stale;
    std::vector<Body*> gliding;
    bool jointsLoose = false;
    bool sortedByDepth = true;
    bool interrupted = false;
    bool writingPoses = false;
    std::chrono::steady_clock::duration solverTime{};
};

}  // namespace engine
