#pragma once

#include "engine/assets/object_template.h"
#include "engine/core/event_slot.h"
#include "engine/physics/cast_hit_2d.h"
#include "engine/scene/layer_mask.h"
#include "game/world/character/slime_look.h"
#include "game/world/character/steering_input.h"

namespace engine {
class ConstantForce2D;
class PhysicsMaterial2D;
class RigidBody2D;
}  // namespace engine

class Gelbrane;

/// The player's slime. It drives the skin segments of a soft body, presses them onto whatever they touch, jumps and
/// takes damage. It stays inert until it is given a mode.
class CharacterController final : public SlimeLook {
public:
    enum class CharacterState { Normal, Sticky, Slippery };

    /// The tuning of one mode. Forces and impulses act on each segment.
    struct CharacterMode {
        static void Describe(engine::Fields<CharacterMode>& fields);

        CharacterController::CharacterState CharacterState = CharacterController::CharacterState::Normal;
        /// x: for each unit of horizontal input. y: at all times.
        engine::Vec2 trackForce{1, 1};
        /// For each unit of vertical input, while grounded.
        float platformCrawlingForce = 100;
        float groundCheckRadius = 1;
        float segmentGroundedRadius = 0.25f;
        /// Along the contact normal.
        float jumpForce = 5;
        float jumpCooldown = 0.3f;
        /// Of horizontal speed only.
        float maxVelocity = 10;
        /// Presses the body onto the surface that it touches.
        float groundAttractionForce = 200;
        float springStrength = 1.25f;
        std::shared_ptr<engine::PhysicsMaterial2D> physicsMaterial2D;
    };

    static void Describe(engine::Fields<CharacterController>& fields);

    float HealthAmount() const { return _healthAmount; }
    float CurrentHealth() const { return _currentHealth; }
    /// As of the last physics step.
    bool IsGrounded() const { return isGrounded; }
    CharacterState CurrentCharacterState() const;
    bool HasMode(CharacterState characterState) const;
    engine::LayerMask GroundLayer() const { return groundLayer; }
    const Gelbrane& SoftBody() const { return *_gelbrane; }

    /// Takes effect at once, also in the air. A mode without a row changes nothing.
    void SetCharacterState(CharacterState characterState, const SkinDef& skinDef);
    /// Pushes off the touched surface, if grounded and past the cooldown.
    void PerformJump();
    /// A negative amount heals. At no health the slime dies, and is destroyed at the end of the frame.
    void TakeDamage(engine::Vec2 position, float amount);

    /// With the amount.
    engine::EventSlot<float> OnTakeDamage;
    engine::EventSlot<> OnDeath;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnJumpButtonPressed() { PerformJump(); }

    /// Returns what the segment touches, if anything.
    const engine::Collider2D* ApplyGroundAttraction(engine::RigidBody2D& segment);
    void ApplyAttractionToUngrounded(engine::RigidBody2D& segment);
    void TakeDamageFrom(const engine::SceneObject& touched, engine::Vec2 position);
    void CapSpeed(engine::RigidBody2D& segment) const;
    engine::Vec2 GetMostCommonNormal() const;

    float _healthAmount = 100;
    std::shared_ptr<engine::ObjectTemplate> _piecePrefab;
    std::shared_ptr<engine::ObjectTemplate> _deathPrefab;
    engine::Ref<Gelbrane> _gelbrane;
    engine::LayerMask groundLayer;
    engine::Ref<engine::SceneObject> pivot;
    /// The first of them that touches a surface decides which way the slime clings and jumps.
    std::vector<engine::Ref<engine::RigidBody2D>> trackSegments;
    std::vector<CharacterMode> characterModes{3};

    const CharacterMode* _currentCharacterMode = nullptr;
    SteeringInput steering;
    std::vector<engine::Ref<engine::ConstantForce2D>> _constantForce2Ds;
    std::vector<engine::CastHit2D> groundedSegmentsHits;
    /// In this step, what each of the track segments touches.
    std::vector<const engine::Collider2D*> segmentGrounds;
    bool isGrounded = false;
    /// Frame time since creation, and its value at the last jump.
    double customTimer = 0;
    double lastJumpTime = -999;

    float _currentHealth = 100;
    bool _isDied = false;
    /// UTC.
    double _lastPieceTime = 0;
};
