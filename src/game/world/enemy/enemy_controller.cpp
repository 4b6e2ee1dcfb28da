/*
 * Runs a ground enemy as a state machine that advances once a frame. OnFrame first looks for the
 * slime, whose presence forces the Attack state, then runs Walk or Attack, and checks the death
 * layer last. Both states steer by setting the body's horizontal speed, and Ahead derives the
 * facing direction from facingRight, which Turn flips. TakeDamage comes from outside and leads
 * either to the Recover routine or to Die, after which OnFrame does nothing.
 */
#include "game/world/enemy/enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"

using namespace engine;

namespace {

constexpr float kStunSeconds = 0.5f;
/// A slime this nearly above it is no reason to turn.
constexpr float kOverhead = 0.1f;
const Vec2 kDown{0, -1};

double Now() {
    return The<Clock>().UtcTime();
}

bool HavePassed(float seconds, double since) {
    // The clock's slack shortens the wait, so the elapsed time needn't match it exactly.
    return Now() - since >= seconds - Clock::kSlack;
}

}  // namespace

void EnemyController::Describe(Fields<EnemyController>& fields) {
    // Movement Settings
    fields.Add("moveSpeed", &EnemyController::moveSpeed);
    fields.Add("groundCheck", &EnemyController::groundCheck).Required();
    fields.Add("wallCheck", &EnemyController::wallCheck).Required();
    fields.Add("checkDistance", &EnemyController::checkDistance).Range(0);
    fields.Add("groundLayer", &EnemyController::groundLayer);

    // Combat Settings
    fields.Add("attackRange", &EnemyController::attackRange).Range(0);
    fields.Add("attackDuration", &EnemyController::attackDuration);
    fields.Add("currentHealth", &EnemyController::currentHealth);

    // Player Detection & Following
    fields.Add("followSpeed", &EnemyController::followSpeed);
    fields.Add("playerLayer", &EnemyController::playerLayer);
    fields.Add("deathLayer", &EnemyController::deathLayer);
    fields.Add("anim", &EnemyController::anim);
    fields.Add("facingRight", &EnemyController::facingRight);
    fields.Add("flipCooldown", &EnemyController::flipCooldown);
    fields.Add("jumpCooldown", &EnemyController::jumpCooldown);
    fields.Add("jumpForce", &EnemyController::jumpForce);
    fields.Add("_collider2D", &EnemyController::_collider2D).Required();
    fields.Add("_deathParticle", &EnemyController::_deathParticle);

    fields.Action("TakeDamage", [](EnemyController& enemy, const std::string& damage) {
        enemy.TakeDamage(DataNode::Scalar(damage).Int());
    });
    // The movement code uses the body without testing for it, so a missing one has to be reported
    // here.
    fields.Check([](const EnemyController& enemy) {
        return enemy.Object().GetComponent<RigidBody2D>() ? "" : "its object needs a RigidBody2D";
    });
}

void EnemyController::TakeDamage(int damage) {
    if (currentState == EnemyState::Death || !rb) return;
    currentHealth -= damage;
    if (anim) anim->SetTrigger("TakeDamage");
    if (currentHealth > 0) {
        StartRoutine(Recover());
    } else {
        Die();
    }
}

void EnemyController::DrawOutlines(EditorOutlines& outlines) const {
    const Vec2 wallEye = wallCheck->Position(), groundEye = groundCheck->Position();
    outlines.Line(wallEye, wallEye + Ahead() * checkDistance, {1, 0, 0});
    outlines.Line(groundEye, groundEye + kDown * checkDistance, {0, 1, 0});
    outlines.Circle(Object().Position(), attackRange, {0, 0, 1});
}

void EnemyController::OnCreate() {
    // The flip cooldown counts from creation, so a new enemy at a ledge doesn't turn at once.
    lastFlipTime = lastJumpTime = Now();
    rb = Object().GetComponent<RigidBody2D>();
}

void EnemyController::OnFirstFrame() {
    // Only Idle is replaced, so a state set by damage before the first frame survives.
    if (currentState == EnemyState::Idle) currentState = EnemyState::Walking;
}

void EnemyController::OnFrame() {
    if (currentState == EnemyState::Death) return;
    if (const Collider2D* slime = FindInRange(playerLayer)) {
        player = &slime->Object();
        // Coming from another state clears the flag, so Attack runs its opening again, for
        // instance after a stun has cut an attack short.
        if (std::exchange(currentState, EnemyState::Attack) != EnemyState::Attack) isAttacking = false;
    }
    if (currentState == EnemyState::Walking) {
        Walk();
    } else if (currentState == EnemyState::Attack) {
        Attack();
    }
    // This runs in every living state, the stun included.
    if (FindInRange(deathLayer)) Die();
}

void EnemyController::Walk() {
    Show("IsWalking", true);
    SetSpeed(Ahead().x * moveSpeed);
    // A wall turns it at once, but missing ground has to wait for the cooldown. Otherwise an enemy
    // in the air, which sees no ground on either side, would flip every frame.
    if (SeesWall() || (!SeesGround() && HavePassed(flipCooldown, lastFlipTime))) Turn();
}

void EnemyController::Attack() {
    if (!std::exchange(isAttacking, true)) {
        Show("IsWalking", false);
        Show("IsAttacking", true);
        // Restarting the jump timer here puts the first hop a full jumpCooldown after the attack
        // begins, 2 s by default.
        attackStartTime = lastJumpTime = Now();
    }
    if (player) Chase();
    // With a duration of 2 s, a slime that leaves range after 0.5 s is chased for another 1.5 s,
    // and one that leaves after 5 s is dropped at once. An empty player link ends the attack
    // early.
    if (!player || (HavePassed(attackDuration, attackStartTime) && !FindInRange(playerLayer))) {
        Show("IsAttacking", false);
        isAttacking = false;
        currentState = EnemyState::Walking;
    }
}

void EnemyController::Chase() {
    const float dx = player->Position().x - Object().Position().x;
    // The product is negative when the slime is behind: facing right, a slime 0.5 to the left
    // gives -0.5 and a turn, while 0.05 to the left gives none.
    if (dx * Ahead().x < -kOverhead && HavePassed(flipCooldown, lastFlipTime)) Turn();
    if (HavePassed(jumpCooldown, lastJumpTime) && SeesGround()) {
        // This replaces the vertical speed instead of adding to it, so each hop starts equally
        // fast.
        rb->SetVelocity({rb->Velocity().x, jumpForce});
        lastJumpTime = Now();
    }
    // The direction comes from the slime's side and not from the facing, so it can move backwards
    // while the flip cooldown runs.
    SetSpeed(dx >= 0 ? followSpeed : -followSpeed);
}

void EnemyController::Turn() {
    lastFlipTime = Now();
    facingRight = !facingRight;
    Object().SetLocalRotation(Object().LocalRotation() * Rotation::FromEuler({0, 180, 0}));
}

void EnemyController::Die() {
    // Set first, so that further hits and frames are ignored from here on.
    currentState = EnemyState::Death;
    rb->SetKinematic(true);
    _collider2D->SetEnabled(false);
    Object().tag = SceneObject::kUntagged;
    Show("IsDead", true);
    rb->SetVelocity({0, 0});
    if (_deathParticle) _deathParticle->Instantiate(Object().Position());
    Object().Destroy();
}

FrameRoutine EnemyController::Recover() {
    currentState = EnemyState::TakeDamage;
    rb->SetVelocity({0, 0});
    co_await Seconds(kStunSeconds);
    // It may have died during the wait, and walking again would undo that.
    if (currentState != EnemyState::Death) currentState = EnemyState::Walking;
}

Collider2D* EnemyController::FindInRange(LayerMask layers) const {
    return The<PhysicsWorld2D>().OverlapCircle(Object().Position(), attackRange, layers);
}

bool EnemyController::SeesWall() const {
    return bool(The<PhysicsWorld2D>().Raycast(wallCheck->Position(), Ahead(), checkDistance, groundLayer));
}

bool EnemyController::SeesGround() const {
    return bool(The<PhysicsWorld2D>().Raycast(groundCheck->Position(), kDown, checkDistance, groundLayer));
}

void EnemyController::SetSpeed(float horizontal) {
    // Keeping the vertical speed lets falls and hops carry on while it walks.
    rb->SetVelocity({horizontal, rb->Velocity().y});
}

void EnemyController::Show(std::string_view parameter, bool value) {
    if (anim) anim->SetBool(parameter, value);
}
