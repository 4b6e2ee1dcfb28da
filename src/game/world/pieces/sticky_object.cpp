/*
 * Pulls a body toward the parts of a sticky slime and keeps it weightless meanwhile. In every
 * frame OnFrame asks FindInReach what touches the reach shape, keeps the hits that IsStickySegment
 * accepts, and adds one push for each. Nothing is remembered between frames, so gravity returns in
 * the first frame without such a hit.
 */
#include "game/world/pieces/sticky_object.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/world/character/character_controller.h"

using namespace engine;

namespace {

/// Well above the number of a slime's parts.
constexpr int kMostHits = 48;

bool IsStickySegment(const SceneObject& object) {
    // The tag is compared first, so that other objects in the layer do not cost a search through
    // their parents.
    if (object.tag != "Player") return false;
    const auto* slime = object.GetComponentInParent<CharacterController>();
    return slime && slime->CurrentCharacterState() == CharacterController::CharacterState::Sticky;
}

}  // namespace

void StickyObject::Describe(Fields<StickyObject>& fields) {
    fields.Add("_attractionLayer", &StickyObject::_attractionLayer);
    fields.Add("_castSize", &StickyObject::_castSize);
    fields.Add("_attractionForce", &StickyObject::_attractionForce);
    fields.Add("_rigidbody2D", &StickyObject::_rigidbody2D).Required();
    fields.Add("_castType", &StickyObject::_castType);
}

void StickyObject::DrawOutlines(EditorOutlines& outlines) const {
    const Color amber{1, 0.6f, 0.1f};
    if (_castType == CastType::Circle) return outlines.Circle(Object().Position(), _castSize.x, amber);
    outlines.Box(Object().Position(), _castSize, Angle(), amber);
}

void StickyObject::OnFrame() {
    std::array<CastHit2D, kMostHits> room;
    bool clinging = false;
    for (const CastHit2D& hit : FindInReach(room)) {
        if (!IsStickySegment(hit.collider->Object())) continue;
        // Goes against the surface normal. The pushes add up: three segments with the same normal
        // pull with three times `_attractionForce`.
        _rigidbody2D->AddForce(-hit.normal * _attractionForce);
        clinging = true;
    }
    // Written in every frame, so a gravity scale set elsewhere does not last.
    _rigidbody2D->SetGravityScale(clinging ? 0 : 1);
}

std::span<CastHit2D> StickyObject::FindInReach(std::span<CastHit2D> room) const {
    PhysicsWorld2D& world = The<PhysicsWorld2D>();
    const Vec2 center = _rigidbody2D->Position();
    if (_castType == CastType::Circle) return world.CircleCastAll(center, _castSize.x, {}, 0, _attractionLayer, room);
    return world.BoxCastAll(center, _castSize, Angle(), {}, 0, _attractionLayer, room);
}

float StickyObject::Angle() const {
    const Vec3 xAxis = Object().LocalToWorld().x;
    // An x axis of (0, 1) gives 90 degrees.
    return Degrees(std::atan2(xAxis.y, xAxis.x));
}
