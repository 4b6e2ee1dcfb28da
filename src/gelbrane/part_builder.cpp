/*
 * Builds the physics parts of a soft body: a circle for each inner vertex, a box for each edge of
 * the outline, and the joints that hold them together. Build fixes the order, because joints need
 * both of their parts to exist and ring joints reach ahead and back. Parts of both kinds share
 * `body.children`, indexed by vertex number, while the ring is walked by position, which VertexAt
 * turns into a vertex number. Flaws in the skin clear `body.goodSkin` and don't stop the build.
 */
#include "gelbrane/part_builder.h"

#include <fmt/core.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene.h"
#include "gelbrane/already_joined.h"
#include "gelbrane/mesh_outline.h"
#include "gelbrane/part_joints.h"
#include "gelbrane/ray_join.h"

using namespace engine;

namespace {

/// Just beyond the reach of retuning.
constexpr float kRingFrequency = Gelbrane::kMaxSpringStrength + 0.01f;

}  // namespace

// The ring's length is taken once, so the outline must already be sorted and must keep its length
// during the build.
PartBuilder::PartBuilder(Gelbrane& softBody)
    : body(softBody), ringLength(static_cast<int>(softBody.sortedSkinInds.size())) {}

void PartBuilder::Build() {
    // Comes first because it can throw, and at this point the body is still unchanged.
    const bool clockwise = RunsClockwise();
    body.children.assign(body.vertices.size(), nullptr);

    // All vertebrae must exist before the first is joined, since JoinSpine looks up its partner in
    // `children`. With only two, they hang from the picture alone.
    for (int vertex : body.innerVerts) CreateVertebra(vertex);
    if (body.innerVerts.size() >= 3) {
        for (int vertex : body.innerVerts) JoinSpine(vertex);
    }

    for (int position = 0; position < ringLength; ++position) CreateSegment(position);
    // The joints below are measured from collider bounds, so the newly placed parts are
    // synchronised first.
    The<PhysicsWorld2D>().SyncTransforms();
    for (int position = 0; position < ringLength; ++position) {
        JoinSegment(position);
        PrepareRays(position, clockwise);
    }

    // The overlap test is skipped if a segment has already spoiled the skin.
    body.goodSkin = body.goodSkin && !PartsOverlap();
    Arrange();
}

/// Each vertex votes by the side on which its nearest vertebra lies. The vote goes by the vertices' numbers, not by
/// the ring, so it is only right for a mesh whose outline is numbered first and in order.
bool PartBuilder::RunsClockwise() const {
    int lead = 0;
    for (int vertex = 0; vertex < ringLength; ++vertex) {
        const int vertebra = body.closestVertebrae(vertex);
        if (vertebra < 0) throw UnusableMesh("it needs at least two inner vertices");
        const Vec3 from = body.vertices[vertex];
        const Vec2 onward = Normalized(body.vertices[Gelbrane::GetValidIndex(ringLength, vertex, 1)] - from);
        const Vec2 inward = Normalized(body.vertices[vertebra] - from);
        // The second vector is `onward` turned 90 degrees to the right. A distance below 1 between
        // unit vectors means less than 60 degrees apart: going up (0, 1), right is (1, 0), so a
        // vertebra due right gives 0 and votes clockwise, while one due left gives 2 and votes
        // against.
        lead += glm::distance(inward, Vec2(onward.y, -onward.x)) < 1 ? 1 : -1;
    }
    // A tie counts as clockwise.
    return lead >= 0;
}

SceneObject& PartBuilder::CreatePart(std::string_view kind, int vertex, float mass) {
    SceneObject& part = The<Scene>().CreateObject(fmt::format("{} {}", kind, vertex));
    part.SetParent(body.scaler);
    part.SetLocalScale(Vec3(1));
    // The part's origin is the vertex itself, which joints without an anchor of their own rely on.
    part.SetLocalPosition(body.vertices[vertex]);
    part.AddComponent<RigidBody2D>().SetMass(mass);
    body.children[vertex] = &part;
    return part;
}

void PartBuilder::CreateVertebra(int vertex) {
    SceneObject& part = CreatePart("iPart", vertex, body.vertebraeMass());
    part.AddComponent<CircleCollider2D>().SetRadius(body.skinThickness * 0.5f);
    AddSpring(part, *body.picture, body.spineStrength, body.spineDampening).autoConnectedAnchor = true;
    if (body.frictionEnabled()) AddFriction(part, *body.picture, body.internalFriction);
}

/// Joins a vertebra to the nearest one that it is not yet joined to.
void PartBuilder::JoinSpine(int vertex) {
    SceneObject& part = *body.children[vertex];
    std::vector<int>& joined = part.GetOrAddComponent<AlreadyJoined>().list;
    const int other = body.closestVertebrae(vertex, joined);
    // No vertebra is left to join.
    if (other < 0) return;

    SpringJoint2D& spring = AddSpring(part, *body.children[other], body.spineStrength, body.spineDampening);
    spring.autoConnectedAnchor = true;
    spring.enableCollision = true;
    // Recorded on both sides, so that when the other's turn comes it picks a different partner and
    // the pair gets no second spring.
    joined.push_back(other);
    body.children[other]->GetOrAddComponent<AlreadyJoined>().list.push_back(vertex);
}

/// A box that reaches from the vertex at that position to the next.
void PartBuilder::CreateSegment(int position) {
    const int vertex = VertexAt(position);
    const int next = VertexAt(position, 1);
    SceneObject& part = CreatePart("oPart", vertex, body.skinSegMass());

    const Affine& toWorld = body.scaler->LocalToWorld();
    const Vec2 right = toWorld.Vector(Vec2(1, 0));
    const Vec2 along = Direction(vertex, next);
    // AngleBetween has no sign, so the cross product supplies it: from (1, 0) to (0, -1) the angle
    // is 90 and the cross product -1, which gives -90.
    part.SetLocalRotation(Rotation::AboutZ(AngleBetween(right, along) * (Cross(right, along) < 0 ? -1.0f : 1.0f)));

    const float length = glm::distance(Vec2(body.vertices[vertex]), Vec2(body.vertices[next]));
    const float rounding = body.squarEdgeRad();
    const bool rounded = length > 2 * rounding && body.skinThickness > 2 * rounding;
    // The edge radius adds to the box on every side. With length 10, thickness 4 and rounding 1,
    // the box is 8 by 2 and covers 10 by 4. Without room for rounding, the plain box takes the
    // full size.
    Vec2 size = rounded ? Vec2(length - 2 * rounding, body.skinThickness * 0.5f) : Vec2(length, body.skinThickness);
    // Short segments at a sharp bend are made thinner, which keeps them from crowding the inside
    // of the bend.
    if (body.skinThickness * 1.5 > length && IsSharpCorner(position)) size.y *= rounded ? 0.1f : 0.49f;

    auto& box = part.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetEdgeRadius(rounded ? rounding : 0);
    // The origin lies at the first vertex, so the box is shifted to the middle of the edge.
    box.SetOffset(part.WorldToLocal().Point(toWorld.Point((body.vertices[vertex] + body.vertices[next]) * 0.5f)));
    box.SetSharedMaterial(body.physicsMaterial);
    // Thickness 4 with rounding 1 passes, as 2 + 2 reaches 4; thinned at a sharp corner it is 0.2
    // + 2, which fails.
    if (size.y + 2 * box.EdgeRadius() < body.skinThickness) body.goodSkin = false;
}

/// Compares the edges before and after a segment. Like the vote, it finds the second by the vertices' numbers.
bool PartBuilder::IsSharpCorner(int position) const {
    const int next = VertexAt(position, 1);
    const Vec2 before = Direction(VertexAt(position, -1), VertexAt(position));
    const Vec2 after = Direction(next, Gelbrane::GetValidIndex(ringLength, next, 1));
    // The segment's own edge is left out, so the angle spans the turns at both of its ends: 90
    // degrees in a regular octagon, where each corner turns by 45.
    return AngleBetween(before, after) > body.angleShrinkThresh;
}

void PartBuilder::JoinSegment(int position) {
    SceneObject& segment = SegmentAt(position);
    const auto& box = *segment.GetComponent<BoxCollider2D>();
    // Each end lies halfway into the rounded rim: size 8 with radius 1 gives 4.5, between the
    // box's edge at 4 and the rim's at 5.
    const Vec2 halfLength((box.Size().x + box.EdgeRadius()) * 0.5f, 0);
    const Vec2 start = ColliderCentre(segment) - halfLength;
    const Vec2 end = ColliderCentre(segment) + halfLength;

    // The other end stays at the next segment's origin, which is the vertex that the two share.
    AddSpring(segment, SegmentAt(position, 1), kRingFrequency, 1).anchor = end;

    // Reaches past the direct neighbour, which makes the ring resist folding.
    SpringJoint2D& back = AddSpring(segment, SegmentAt(position, -2), body.springStrength, body.bounceDampening);
    back.anchor = start;
    back.connectedAnchor = ColliderCentre(SegmentAt(position, -2));

    if (body.frictionEnabled()) AddSegmentFriction(segment, VertebraNear(segment, start), body.internalFriction);
    AddCrossSpring(segment, start);
    AddCrossSpring(segment, end);
}

/// From one end of a segment to a point beside the nearest vertebra.
void PartBuilder::AddCrossSpring(SceneObject& segment, Vec2 anchor) {
    const SceneObject& vertebra = VertebraNear(segment, anchor);
    const Vec2 seen = segment.WorldToLocal().Point(vertebra.Position());
    // Level with the vertebra, but halfway along towards the anchor: anchor (4.5, 0) and vertebra
    // (0.5, -6) give (2.5, -6). The detour through world space is needed because the spring wants
    // this point in the vertebra's space.
    const Vec2 beside = segment.LocalToWorld().Point(Vec2((anchor.x + seen.x) * 0.5f, seen.y));

    SpringJoint2D& spring = AddSpring(segment, vertebra, body.springStrength, body.bounceDampening);
    spring.anchor = anchor;
    spring.connectedAnchor = vertebra.WorldToLocal().Point(beside);
    spring.enableCollision = true;
}

void PartBuilder::PrepareRays(int position, bool clockwise) {
    std::vector<Ref<SceneObject>> exclude;
    // Vertebrae and direct neighbours already have joints of their own, so the rays must pass them
    // over.
    for (int vertex : body.innerVerts) exclude.push_back(body.children[vertex]);
    exclude.insert(exclude.end(), {&SegmentAt(position, -1), &SegmentAt(position, 1)});
    const float reach = glm::length(body.picDims) * 0.5f;
    SegmentAt(position).AddComponent<RayJoin>().Setup(clockwise, std::move(exclude), reach, body.springStrength,
                                                      body.bounceDampening);
}

/// Neighbours in the ring are meant to touch.
bool PartBuilder::PartsOverlap() const {
    const auto touch = [](const SceneObject& a, const SceneObject& b) {
        return Gelbrane::collidersIntersect(*a.GetComponent<Collider2D>(), *b.GetComponent<Collider2D>());
    };
    for (int position = 0; position < ringLength; ++position) {
        for (int vertex : body.innerVerts) {
            if (touch(*body.children[vertex], SegmentAt(position))) return true;
        }
        // In a ring of 8, position 0 is tested against 2 to 5. Its pair with 6 is tested when the
        // outer loop reaches 6.
        for (int other = Gelbrane::GetValidIndex(ringLength, position, 2);
             other != Gelbrane::GetValidIndex(ringLength, position, -2);
             other = Gelbrane::GetValidIndex(ringLength, other, 1)) {
            if (touch(SegmentAt(other), SegmentAt(position))) return true;
        }
    }
    return false;
}

void PartBuilder::Arrange() {
    int index = 0;
    for (int vertex : body.sortedSkinInds) body.children[vertex]->SetSiblingIndex(index++);
    for (int vertex : body.innerVerts) body.children[vertex]->SetSiblingIndex(index++);
    // Skin is centred on the outline and sticks out by half its thickness on each side. A width of
    // 10 with thickness 1 grows to 11, and the scale 10/11 brings it back to 10.
    body.scaler->SetLocalScale(Vec3(body.picDims / (body.picDims + body.skinThickness), 1));
}

int PartBuilder::VertexAt(int position, int steps) const {
    return body.sortedSkinInds[Gelbrane::GetValidIndex(ringLength, position, steps)];
}

SceneObject& PartBuilder::SegmentAt(int position, int steps) const {
    // Valid only once CreateSegment has run for that position.
    return *body.children[VertexAt(position, steps)];
}

SceneObject& PartBuilder::VertebraNear(const SceneObject& segment, Vec2 localPoint) const {
    // Needs no test for a missing vertebra, since RunsClockwise has already refused a mesh with
    // too few.
    return *body.children[body.closestVertebrae(segment.LocalToWorld().Point(localPoint))];
}

Vec2 PartBuilder::Direction(int from, int to) const {
    // Only the rotation is applied, so the result keeps the mesh's own length.
    return body.scaler->WorldRotation() * (body.vertices[to] - body.vertices[from]);
}
