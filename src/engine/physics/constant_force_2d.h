#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

namespace engine {

class RigidBody2D;

/// Pushes the rigid body of its object in every step, after all step hooks have run.
class ConstantForce2D final : public SceneComponent {
public:
    static void Describe(Fields<ConstantForce2D>& fields);

    Vec2 force{0};

private:
    friend class Simulation;

    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();

    Ref<RigidBody2D> body;
};

}  // namespace engine
