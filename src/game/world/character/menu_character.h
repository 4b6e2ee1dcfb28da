#pragma once

#include "engine/physics/collider_listeners.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "game/world/character/slime_look.h"

namespace engine {
class RigidBody2D;
}

/// The slime behind the menu. It wears the selected skin, and hops when it is tapped.
class MenuCharacter final : public SlimeLook, public engine::IColliderPressListener {
public:
    static void Describe(engine::Fields<MenuCharacter>& fields);

    /// Only from the ground.
    void PerformJump();

private:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnColliderReleased() override { PerformJump(); }
    void ApplySkin(const SkinDef& skin);

    float _jumpForce = 0;
    float groundCheckRadius = 1;
    engine::LayerMask groundLayer;
    engine::Ref<engine::SceneObject> pivot;
    std::vector<engine::Ref<engine::RigidBody2D>> trackSegments;
    bool isGrounded = false;
};
