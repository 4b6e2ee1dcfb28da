#pragma once

#include "engine/assets/object_template.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/layer_mask.h"

namespace engine {
class Animator;
class Collider2D;
class RigidBody2D;
}  // namespace engine

/// A ground enemy. It patrols between walls and ledges, and chases a slime in range with a hop now and then. What hurts
/// the slime is its collider, like that of any hazard.
class EnemyController final : public engine::SceneComponent, public engine::IEditorOutlined {
public:
    enum class EnemyState { Idle, Walking, TakeDamage, Death, Attack, FollowPlayer };

    static void Describe(engine::Fields<EnemyController>& fields);

    EnemyState State() const { return currentState; }
    /// Stuns it for a moment if it has health left, and kills it otherwise.
    void TakeDamage(int damage);

    void DrawOutlines(engine::EditorOutlines& outlines) const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Walk();
    void Attack();
    void Chase();
    void Turn();
    void Die();
    engine::FrameRoutine Recover();

    engine::Collider2D* FindInRange(engine::LayerMask layers) const;
    bool SeesWall() const;
    bool SeesGround() const;
    engine::Vec2 Ahead() const { return {facingRight ? 1 : -1, 0}; }
    void SetSpeed(float horizontal);
    void Show(std::string_view parameter, bool value);

    float moveSpeed = 2;
    engine::Ref<engine::SceneObject> groundCheck;
    engine::Ref<engine::SceneObject> wallCheck;
    float checkDistance = 0.2f;
    engine::LayerMask groundLayer;
    /// How near the slime must come, and also anything on the death layer.
    float attackRange = 1;
    float attackDuration = 2;
    int currentHealth = 0;
    float followSpeed = 2.5f;
    engine::LayerMask playerLayer;
    engine::LayerMask deathLayer;
    engine::Ref<engine::Animator> anim;
    bool facingRight = true;
    float flipCooldown = 0.5f;
    float jumpCooldown = 2;
    /// The vertical speed of a hop.
    float jumpForce = 5;
    engine::Ref<engine::Collider2D> _collider2D;
    std::shared_ptr<engine::ObjectTemplate> _deathParticle;

    EnemyState currentState = EnemyState::Idle;
    engine::Ref<engine::RigidBody2D> rb;
    engine::Ref<engine::SceneObject> player;
    bool isAttacking = false;
    /// UTC.
    double attackStartTime = 0;
    double lastFlipTime = 0;
    double lastJumpTime = 0;
};
