/*
 * Gives colliders their geometry and keeps the physics world informed of it. Each kind supplies an
 * outline in its own space; MappedShape adds the offset and carries it through a transform, either
 * into the world for queries and drawing or into a body's space for the solver. The world shape is
 * cached: OnMoved marks it stale, and the next reader rebuilds it. Activation, moves and changes
 * of parent are passed on to the collider index and the simulation.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace engine {
namespace {

constexpr float kSmallest = 1e-4f;
constexpr float kLargest = 1e5f;

// Comparisons with NaN are false, so a NaN coordinate is rejected as well.
bool WithinReach(Vec2 v) {
    return std::abs(v.x) <= kLargest && std::abs(v.y) <= kLargest;
}

}  // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("offset", &Collider2D::offset);
    fields.Add("isTrigger", &Collider2D::isTrigger);
    fields.Add("physicsMaterial", &Collider2D::material);
    fields.Check([](const Collider2D& collider) { return WithinReach(collider.offset) ? "" : "'offset' is too far"; });
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> newMaterial) {
    material = std::move(newMaterial);
    // The material does not affect the shape, so the cached geometry and the index are left alone.
    if (body) The<PhysicsWorld2D>().Simulated().Changed(*body);
}

RigidBody2D* Collider2D::AttachedBody() const {
    for (const SceneObject* holder = &Object(); holder; holder = holder->Parent()) {
        RigidBody2D* rigid = holder->GetComponent<RigidBody2D>();
        // An inactive rigid body does not end the search; one further up may still be found.
        if (rigid && rigid->IsActiveAndEnabled()) return rigid;
    }
    return nullptr;
}

Shape2D Collider2D::WorldShape() const {
    if (worldShapeStale) UpdateWorldShape();
    return {worldCorners, worldRadius};
}

Rect Collider2D::Bounds() const {
    if (worldShapeStale) UpdateWorldShape();
    return worldBounds;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const Shape2D::SurfacePoint nearest = WorldShape().Nearest(point);
    // A distance of zero or less means that the point is on or inside the shape, so it is its own
    // closest point.
    return nearest.distance <= 0 ? point : nearest.point;
}

int Collider2D::Raycast(Vec2 direction, std::span<CastHit2D> hits, float distance) const {
    const Vec2 center = Bounds().Center();
    // A ray is cast as a shape with a single corner and no radius. Passing `this` leaves the
    // collider itself out, which the ray would otherwise hit at once, as it starts at the centre.
    const Cast ray{{{&center, 1}}, center, direction, distance, LayerMask::All(), this};
    return static_cast<int>(The<PhysicsWorld2D>().Colliders().All(ray, hits).size());
}

void Collider2D::DrawOutlines(EditorOutlines& outlines) const {
    constexpr int kArcSteps = 4;
    const Color color = isTrigger ? Color{1, 0.85f, 0.1f} : Color{0, 1, 1};
    const auto [corners, radius] = WorldShape();
    if (corners.size() == 1) return outlines.Circle(corners[0], radius, color);
    if (radius == 0) return outlines.Polygon({corners.begin(), corners.end()}, color);

    std::vector<Vec2> rounded;  // only boxes get here
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The corners run counterclockwise, so turning the arriving edge's direction by -90
        // degrees points out of the box. At the bottom right corner the edge arrives along (1, 0);
        // the arc starts at (0, -1) and ends at (1, 0), which is the outward side of the next
        // edge. Each corner yields five points.
        const Vec2 arriving = Normalized(corners[i] - corners[(i + corners.size() - 1) % corners.size()]);
        for (int step = kArcSteps; step >= 0; --step) {
            rounded.push_back(corners[i] + Rotated(arriving * radius, -90.0f * static_cast<float>(step) / kArcSteps));
        }
    }
    outlines.Polygon(std::move(rounded), color);
}

void Collider2D::OnActivate() {
    The<PhysicsWorld2D>().Colliders().Add(*this);
    The<PhysicsWorld2D>().Simulated().Regroup(*this);
}

void Collider2D::OnDeactivate() {
    The<PhysicsWorld2D>().Colliders().Remove(*this);
    The<PhysicsWorld2D>().Simulated().Regroup(*this);
}

void Collider2D::OnMoved() {
    // Marked before the early return, so that a disabled collider also reports its present
    // geometry. Reshape comes through here too, for changes of size or offset.
    worldShapeStale = true;
    if (!IsActiveAndEnabled()) return;
    PhysicsWorld2D& world = The<PhysicsWorld2D>();
    world.Colliders().Moved(*this);
    if (body) world.Simulated().Changed(*body);
}

void Collider2D::OnParentChanged() {
    // A new parent can change which rigid body AttachedBody finds.
    if (body) The<PhysicsWorld2D>().Simulated().Regroup(*this);
}

void Collider2D::UpdateWorldShape() const {
    const Shape2D shape = MappedShape(Object().LocalToWorld(), worldCorners);
    worldRadius = shape.radius;
    worldBounds = shape.Bounds();
    worldShapeStale = false;
}

// Body calls this with its own map and buffer, so it must leave the cached world shape untouched.
// The offset is added before mapping and is therefore scaled and turned with the object.
Shape2D Collider2D::MappedShape(const Affine& map, std::vector<Vec2>& corners) const {
    corners.clear();
    const float radius = Outline(corners);
    for (Vec2& corner : corners) corner = map.Point(corner + offset);
    // Mirroring, or an outline given clockwise, makes the area negative; reversing keeps the
    // corners counterclockwise for whoever uses the shape.
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    // The radius follows the longer of the mapped axes: a radius of 0.5 under a scale of (2, 1)
    // becomes 1.
    return {corners, radius * std::max(glm::length(Vec2(map.x)), glm::length(Vec2(map.y)))};
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Include<Collider2D>();
    fields.Add("size", &BoxCollider2D::size);
    fields.Add("edgeRadius", &BoxCollider2D::edgeRadius).Range(0, kLargest);
    fields.Check([](const BoxCollider2D& box) {
        const bool sound = std::min(box.size.x, box.size.y) >= kSmallest && WithinReach(box.size);
        return sound ? "" : fmt::format("'size' must lie between {} and {} both ways", kSmallest, kLargest);
    });
}

float BoxCollider2D::Outline(std::vector<Vec2>& corners) const {
    // SetSize accepts negative sizes; the absolute value keeps the corners in their order. A size
    // of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
    const Vec2 half = glm::abs(size) / 2.0f;
    corners.assign({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    return edgeRadius;
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Include<Collider2D>();
    fields.Add("radius", &CircleCollider2D::radius).Range(kSmallest, kLargest);
}

float CircleCollider2D::Outline(std::vector<Vec2>& corners) const {
    // A circle is one corner at the offset, grown by the radius.
    corners.emplace_back(0);
    return radius;
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Include<Collider2D>();
    fields.Add("points", &PolygonCollider2D::points);
    fields.Check(&PolygonCollider2D::Problem);
}

float PolygonCollider2D::Outline(std::vector<Vec2>& corners) const {
    corners = points;
    // Without points it shrinks to a single corner, so the shape is not left without any.
    if (corners.empty()) corners.emplace_back(0);
    return 0;
}

std::string PolygonCollider2D::Problem() const {
    constexpr float kShortestEdge = 0.01f;
    if (points.size() < 3) return "'points' needs at least three corners";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = points[i];
        if (!WithinReach(point)) return fmt::format("the corner [{}, {}] is too far", point.x, point.y);
        // The index wraps around, so the edge from the last corner back to the first is tested
        // too. Corners 0.005 apart count as the same one.
        if (glm::distance(point, points[(i + 1) % points.size()]) < kShortestEdge) {
            return fmt::format("the corner [{}, {}] is given twice", point.x, point.y);
        }
    }
    if (CrossesItself(points)) return "the outline crosses itself";
    // Either winding is allowed, so only the size of the area matters.
    return std::abs(SignedArea(points)) < kSmallest ? "the outline encloses nothing" : "";
}

}  // namespace engine
