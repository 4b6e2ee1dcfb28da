/*
 * Runs the slime from its current mode. Each physics step reads the steering, sets one shared
 * force on the segments, probes what each of them touches, and then attracts, damages and slows
 * them by the result. The contact hits stay in place until the next step, because a jump, which
 * comes from a button or an event outside the step, takes its direction from them. Steps do
 * nothing until SetCharacterState has found a mode. Fatal damage raises OnDeath before the object
 * is destroyed.
 */
#include "game/world/character/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/constant_force_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/world_renderer.h"
#include "game/progress/skin_def.h"
#include "game/world/character/damage_controller.h"
#include "game/world/controls/control_events.h"
#include "gelbrane/gelbrane.h"

using namespace engine;

namespace {

constexpr std::string_view kHazardTag = "Damage";
constexpr double kSecondsBetweenHitEffects = 0.25;

// A state other than Sticky or Slippery gets the normal texture.
const std::shared_ptr<Texture>& BodyTexture(const SkinDef& skin, CharacterController::CharacterState state) {
    using enum CharacterController::CharacterState;
    return state == Sticky     ? skin.StickyCharacter()
           : state == Slippery ? skin.SlipperCharacter()
                               : skin.NormalCharacter();
}

}  // namespace

void CharacterController::CharacterMode::Describe(Fields<CharacterMode>& fields) {
    fields.Add("CharacterState", &CharacterMode::CharacterState);
    fields.Add("trackForce", &CharacterMode::trackForce);
    fields.Add("platformCrawlingForce", &CharacterMode::platformCrawlingForce);
    fields.Add("groundCheckRadius", &CharacterMode::groundCheckRadius).Range(0);
    fields.Add("segmentGroundedRadius", &CharacterMode::segmentGroundedRadius).Range(0);
    fields.Add("jumpForce", &CharacterMode::jumpForce);
    fields.Add("jumpCooldown", &CharacterMode::jumpCooldown);
    fields.Add("maxVelocity", &CharacterMode::maxVelocity).Range(0);
    fields.Add("groundAttractionForce", &CharacterMode::groundAttractionForce);
    fields.Add("springStrength", &CharacterMode::springStrength).Range(0.2f, Gelbrane::kMaxSpringStrength);
    fields.Add("physicsMaterial2D", &CharacterMode::physicsMaterial2D);
}

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Include<SlimeLook>();
    fields.Add("_healthAmount", &CharacterController::_healthAmount).Range(0);
    fields.Add("_piecePrefab", &CharacterController::_piecePrefab).Required();
    fields.Add("_deathPrefab", &CharacterController::_deathPrefab).Required();
    fields.Add("_gelbrane", &CharacterController::_gelbrane).Required();
    fields.Add("groundLayer", &CharacterController::groundLayer);
    fields.Add("pivot", &CharacterController::pivot).Required();
    fields.Add("trackSegments", &CharacterController::trackSegments);
    fields.Add("characterModes", &CharacterController::characterModes);
}

CharacterController::CharacterState CharacterController::CurrentCharacterState() const {
    return _currentCharacterMode ? _currentCharacterMode->CharacterState : CharacterState::Normal;
}

bool CharacterController::HasMode(CharacterState characterState) const {
    return std::ranges::count(characterModes, characterState, &CharacterMode::CharacterState) > 0;
}

void CharacterController::SetCharacterState(CharacterState characterState, const SkinDef& skinDef) {
    // The loop does not stop at a match, so if two rows share a state, the last one wins.
    for (const CharacterMode& mode : characterModes) {
        if (mode.CharacterState != characterState) continue;
        // This points into characterModes, so that list must not be resized or replaced once a
        // mode is chosen.
        _currentCharacterMode = &mode;
        _gelbrane->physicsMaterial = mode.physicsMaterial2D;
        _gelbrane->springStrength = mode.springStrength;
        _gelbrane->updateValues();
        for (const auto& segment : trackSegments) {
            segment->SetSharedMaterial(mode.physicsMaterial2D);
            if (auto* collider = segment->Object().GetComponent<Collider2D>()) {
                collider->SetSharedMaterial(mode.physicsMaterial2D);
            }
        }
        Wear(skinDef, BodyTexture(skinDef, characterState));
    }
    // The other modes' art is rasterised now, so that a change of mode in play does not wait for it.
    for (const CharacterMode& mode : characterModes)
        The<WorldRenderer>().Warm(BodyTexture(skinDef, mode.CharacterState));
}

void CharacterController::OnFirstFrame() {
    // Counting from now holds back hit effects for the first quarter of a second, though not the
    // damage.
    _lastPieceTime = The<Clock>().UtcTime();
    _isDied = false;
    _currentHealth = _healthAmount;

    for (const auto& segment : trackSegments) {
        _constantForce2Ds.emplace_back(&segment->Object().AddComponent<ConstantForce2D>());
    }
    // A step adds at most one entry for each segment to either list, so neither has to grow during
    // play.
    groundedSegmentsHits.reserve(trackSegments.size());
    segmentGrounds.reserve(trackSegments.size());

    steering.Listen();
    ControlEvents::JumpButtonPressedEvent().AddListener(this, &CharacterController::OnJumpButtonPressed);
}

void CharacterController::OnFrame() {
    customTimer += The<Clock>().DeltaTime();
    if (The<InputState>().ButtonPressed("Jump")) PerformJump();
}

void CharacterController::OnStep() {
    if (!_currentCharacterMode) return;
    const CharacterMode& mode = *_currentCharacterMode;
    auto& physics = The<PhysicsWorld2D>();

    const Vec2 input = steering.Read();
    // Grounding is judged by one circle round the pivot, separately from the contacts of the
    // segments, so the two can disagree.
    isGrounded = physics.OverlapCircle(pivot->Position(), mode.groundCheckRadius, groundLayer) != nullptr;
    // With a track force of (1, 1) and a crawling force of 100, an input of (0.5, 0.5) gives (0.5,
    // 51) on the ground and (0.5, 1) in the air.
    const Vec2 drive(mode.trackForce.x * input.x,
                     mode.trackForce.y + (isGrounded ? mode.platformCrawlingForce * input.y : 0));
    for (const auto& constantForce : _constantForce2Ds) constantForce->force = drive;

    groundedSegmentsHits.clear();
    segmentGrounds.clear();
    // All segments are probed before any is handled, because the pull on a free segment needs the
    // full list of hits. Misses are stored as null, which keeps the indices in step with
    // trackSegments.
    for (const auto& segment : trackSegments) segmentGrounds.push_back(ApplyGroundAttraction(*segment));

    // Forces move nothing before the simulation, so what each segment touched a moment ago it touches still.
    for (std::size_t i = 0; i < trackSegments.size(); ++i) {
        RigidBody2D& segment = *trackSegments[i];
        if (const Collider2D* touched = segmentGrounds[i]) {
            TakeDamageFrom(touched->Object(), segment.Position());
        } else {
            ApplyAttractionToUngrounded(segment);
        }
        CapSpeed(segment);
    }
}

const Collider2D* CharacterController::ApplyGroundAttraction(RigidBody2D& segment) {
    const CharacterMode& mode = *_currentCharacterMode;
    // A cast of no length finds only what the circle already overlaps.
    const CastHit2D hit =
        The<PhysicsWorld2D>().CircleCast(segment.Position(), mode.segmentGroundedRadius, Vec2(0), 0, groundLayer);
    if (!hit) return nullptr;
    // The push goes against the normal: a floor normal of (0, 1) and a force of 200 give (0,
    // -200). Gravity is switched off so that the segment can cling to walls and ceilings, and
    // returns when it loses contact or jumps.
    if (mode.groundAttractionForce > 0) {
        segment.AddForce(-hit.normal * mode.groundAttractionForce);
        segment.SetGravityScale(0);
    }
    groundedSegmentsHits.push_back(hit);
    return hit.collider;
}

void CharacterController::ApplyAttractionToUngrounded(RigidBody2D& segment) {
    const float attraction = _currentCharacterMode->groundAttractionForce;
    // A free segment is pulled the way the touching ones are pressed, so the body clings as a
    // whole. With no contact at all, only its gravity is restored.
    if (attraction > 0 && !groundedSegmentsHits.empty()) segment.AddForce(-GetMostCommonNormal() * attraction);
    segment.SetGravityScale(1);
}

void CharacterController::CapSpeed(RigidBody2D& segment) const {
    const Vec2 velocity = segment.Velocity();
    const float cap = _currentCharacterMode->maxVelocity;
    // The sign is kept and y is left alone: with a cap of 10, (-14, 3) becomes (-10, 3).
    if (std::abs(velocity.x) > cap) segment.SetVelocity({std::copysign(cap, velocity.x), velocity.y});
}

/// Whole hits are counted, not their normals. They hardly ever repeat, so the first touching segment usually decides.
Vec2 CharacterController::GetMostCommonNormal() const {
    // The pivot can be grounded while no segment touches anything; a jump then has a zero impulse.
    if (groundedSegmentsHits.empty()) return Vec2(0);
    const auto count = [this](const CastHit2D& hit) { return std::ranges::count(groundedSegmentsHits, hit); };
    // Among equal counts, max returns the first, and the hits are stored in the order of
    // trackSegments.
    return std::ranges::max(groundedSegmentsHits, {}, count).normal;
}

void CharacterController::PerformJump() {
    // The order of the tests matters: isGrounded turns true only in a step that had a mode, so the
    // mode pointer is set by the time the cooldown is read. With a cooldown of 0.3, a jump at 2.0
    // blocks the next one until 2.3.
    if (!isGrounded || customTimer - lastJumpTime < _currentCharacterMode->jumpCooldown) return;
    lastJumpTime = customTimer;
    const Vec2 impulse = GetMostCommonNormal() * _currentCharacterMode->jumpForce;
    for (const auto& segment : trackSegments) {
        segment->AddImpulse(impulse);
        // Clinging may have switched gravity off, so it is restored at once and not at the next
        // step without contact.
        segment->SetGravityScale(1);
    }
}

void CharacterController::TakeDamageFrom(const SceneObject& touched, Vec2 position) {
    if (touched.tag != kHazardTag) return;
    // The tag alone makes a hazard; the component only supplies the amount.
    const auto* hazard = touched.GetComponent<DamageController>();
    TakeDamage(position, hazard ? hazard->DamageAmount() : DamageController::kDefaultAmount);
}

void CharacterController::TakeDamage(Vec2 position, float amount) {
    // Several segments can touch hazards in one step, and the loop in OnStep goes on after the
    // fatal hit. This keeps death from running twice.
    if (_isDied) return;
    // Only the effect is throttled, not the damage: five segments on a hazard of 0.1 lose 0.5
    // health in one step but spawn at most one piece.
    if (const double now = The<Clock>().UtcTime(); now - _lastPieceTime >= kSecondsBetweenHitEffects - Clock::kSlack) {
        _piecePrefab->Instantiate(Vec3(position, 0));
        _lastPieceTime = now;
    }

    // The upper bound limits healing: at 95 of 100, an amount of -10 gives 100.
    _currentHealth = std::clamp(_currentHealth - amount, 0.0f, _healthAmount);
    // Raised after the health has changed, because CharacterManager's listener reads
    // CurrentHealth. It carries the requested amount, even where the clamp applied less.
    OnTakeDamage.Invoke(amount);
    if (_currentHealth > 0) return;

    // Set before the event, so that a listener that deals damage cannot start a second death.
    _isDied = true;
    _deathPrefab->Instantiate(Object().Position());
    OnDeath.Invoke();
    Object().Destroy();
}
