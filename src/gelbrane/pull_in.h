#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

namespace engine {
class RigidBody2D;
}

/// For trying soft bodies out: pushes the rigid body of its object while the pointer is held.
class PullIn final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<PullIn>& fields);

private:
    void OnFirstFrame() override;
    void OnStep() override;

    engine::Vec2 force{0};
    engine::Ref<engine::RigidBody2D> body;
};
