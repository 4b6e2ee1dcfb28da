#pragma once

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

namespace engine {

class Joint2D;

/// The solver's joint for one active Joint2D. It is loose while either body is missing.
class JointLink {
public:
    JointLink(b2World& solver, Joint2D& component) : world(solver), authored(component) {}
    ~JointLink() { Loosen(); }
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    static JointLink& Of(b2Joint& joint);

    /// Takes hold, if it is loose and both bodies are there. `ground` stands for the world.
    void Fasten(b2Body& ground);
    void Loosen();
    /// Takes over the component's strength. A spring's stiffness also depends on the masses.
    void Retune();

private:
    b2World& world;
    Joint2D& authored;
    b2Joint* joint = nullptr;
};

}  // namespace engine
