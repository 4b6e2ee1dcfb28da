/*
 * Turns a collider's shape into a Box2D fixture and replaces it only when the shape really
 * differs. Fit remembers the shape it took, drops the old fixture and makes a circle, a box or a
 * loop; a shape that is too small leaves it without one, which the other methods allow for. A new
 * fixture starts with Box2D's default friction, so SetMaterial has to follow Fit. Fixtures are
 * created with a density of 0, and MassData gives the mass separately.
 */
#include "engine/physics/internal/fixture.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_math.h"
#include "engine/physics/physics_material_2d.h"

namespace engine {
namespace {

/// Shapes that differ by less have only been rounded differently on the way through the transforms.
constexpr float kTolerance = 1e-3f;
constexpr float kLeastArea = 1e-6f;

b2Fixture* CreateCircle(b2Body& body, const Shape2D& shape) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(shape.corners[0]);
    circle.m_radius = shape.radius;
    return body.CreateFixture(&circle, 0);
}

// Filled by hand, because Set() welds the corners of a thin box and then asserts.
b2Fixture* CreateBox(b2Body& body, const Shape2D& shape) {
    b2PolygonShape box;
    box.m_count = 4;
    for (int i = 0; i < box.m_count; ++i) {
        const Vec2 along = glm::normalize(shape.corners[(i + 1) % box.m_count] - shape.corners[i]);
        box.m_vertices[i] = ToBox2D(shape.corners[i]);
        // Points outwards for counterclockwise corners: a lower edge along (1, 0) gets (0, -1).
        box.m_normals[i] = {along.y, -along.x};
    }
    box.m_centroid = ToBox2D(shape.Bounds().Center());
    box.m_radius = std::max(shape.radius, b2_polygonRadius);
    return body.CreateFixture(&box, 0);
}

b2Fixture* CreateLoop(b2Body& body, const Shape2D& shape) {
    // Box2D asserts on loop corners within its slop of each other, and on fewer than three of
    // them.
    const auto tooNear = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) < 1.5f * b2_linearSlop; };
    std::vector<b2Vec2> corners;
    for (const Vec2& corner : shape.corners) {
        if (corners.empty() || !tooNear(corners.back(), ToBox2D(corner))) corners.push_back(ToBox2D(corner));
    }
    while (corners.size() > 1 && tooNear(corners.back(), corners.front())) corners.pop_back();
    if (corners.size() < 3) return nullptr;
    b2ChainShape loop;
    loop.CreateLoop(corners.data(), static_cast<int>(corners.size()));
    return body.CreateFixture(&loop, 0);
}

}  // namespace

bool Fixture::Fit(b2Body& body, const Shape2D& shape) {
    if (Has(shape)) return false;
    Release();
    corners.assign(shape.corners.begin(), shape.corners.end());
    radius = shape.radius;

    const float area = corners.size() == 1 ? kPi * radius * radius : SignedArea(corners);
    // NaN would slip through the comparison, hence isfinite. A tiny shape is remembered all the
    // same, so it is not tried again until it changes. A circle of radius 0.0005 has an area of
    // about 7.9e-7 and gets no fixture.
    if (!std::isfinite(area) || area < kLeastArea) return true;
    if (corners.size() == 1) {
        fixture = CreateCircle(body, shape);
    } else {
        fixture = dynamic_cast<BoxCollider2D*>(collider) ? CreateBox(body, shape) : CreateLoop(body, shape);
    }
    return true;
}

void Fixture::SetMaterial(const PhysicsMaterial2D* material) {
    const float friction = material ? material->friction : PhysicsMaterial2D::kDefaultFriction;
    const float bounciness = material ? material->bounciness : 0;
    if (!fixture || (fixture->GetFriction() == friction && fixture->GetRestitution() == bounciness)) return;
    fixture->SetFriction(friction);
    fixture->SetRestitution(bounciness);
    // Contacts mix both fixtures' values when they begin and keep the result, so those under way
    // need a reset.
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void Fixture::Release() {
    if (fixture) fixture->GetBody()->DestroyFixture(fixture);
    fixture = nullptr;
}

b2MassData Fixture::MassData() const {
    b2MassData data{0, b2Vec2_zero, 0};
    if (fixture) fixture->GetShape()->ComputeMass(&data, 1);
    return data;
}

// Compares with the shape last taken, not the one last offered, so slow drift counts once it adds
// up to the tolerance.
bool Fixture::Has(const Shape2D& shape) const {
    const auto alike = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; };
    return std::abs(radius - shape.radius) < kTolerance && std::ranges::equal(corners, shape.corners, alike);
}

}  // namespace engine
