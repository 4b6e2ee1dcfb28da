/*
 * Answers which colliders lie in an area and what a moving shape hits first, from a Box2D dynamic
 * tree of bounds. Add and Moved only note a collider on a list, once each; Within, on which All is
 * built, calls CatchUp to file the list before it asks the tree. The tree's boxes are loose, so
 * candidates are tested against their real bounds and then by shape. Remove takes a collider off
 * both, as both hold bare pointers.
 */
#include "engine/physics/internal/collider_index.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A collider that moves is filed this much larger than it is, so that most of its moves need no refiling.
constexpr float kSlack = 0.4f;
// Keeps an endless cast finite: along an axis, infinity times the direction's 0 would turn the
// swept bounds into NaN.
constexpr float kLongestCast = 1e6f;

/// A hit at the start of the cast has a distance of 0 or less here, lower for a nearer surface.
std::optional<CastHit2D> Test(const Cast& cast, Vec2 direction, float reach, Collider2D& collider) {
    const Shape2D target = collider.WorldShape();
    const Shape2D::SurfacePoint nearest = target.Nearest(cast.origin);
    const bool round = cast.shape.corners.size() == 1;
    if (round ? nearest.distance <= cast.shape.radius : target.Overlaps(cast.shape)) {
        // For a circle of radius 0.5 centred on the origin, surfaces 0.2 and 0.4 away get -0.3 and
        // -0.1, so the nearer one sorts first.
        const float outerRadius = glm::distance(cast.shape.corners[0], cast.origin) + cast.shape.radius;
        return CastHit2D{&collider, nearest.point, nearest.normal, cast.origin, nearest.distance - outerRadius};
    }
    const auto touch = reach > 0 ? target.FirstTouch(cast.shape, direction, reach) : std::nullopt;
    if (!touch) return std::nullopt;
    const Vec2 centroid = cast.origin + direction * touch->distance;
    return CastHit2D{&collider, touch->point, touch->normal, centroid, touch->distance, touch->distance / reach};
}

}  // namespace

void ColliderIndex::Add(Collider2D& collider) {
    collider.serial = ++added;
    Moved(collider);
}

void ColliderIndex::Remove(Collider2D& collider) {
    if (std::exchange(collider.proxyStale, false)) std::erase(moved, &collider);
    if (collider.proxy != b2_nullNode) tree.DestroyProxy(std::exchange(collider.proxy, b2_nullNode));
}

void ColliderIndex::Moved(Collider2D& collider) {
    if (!std::exchange(collider.proxyStale, true)) moved.push_back(&collider);
}

void ColliderIndex::CatchUp() {
    for (Collider2D* collider : moved) {
        collider->proxyStale = false;
        const Rect bounds = collider->Bounds();
        const b2AABB box = ToBox(bounds);
        if (!box.IsValid()) continue;
        if (collider->proxy == b2_nullNode) {
            collider->proxy = tree.CreateProxy(box, collider);
        } else if (!tree.GetFatAABB(collider->proxy).Contains(box)) {
            // Bounds from 2 to 3 are filed as at least 1.6 to 3.4, so a later move of 0.3 needs no
            // refiling.
            tree.MoveProxy(collider->proxy, ToBox({bounds.min - kSlack, bounds.max + kSlack}), b2Vec2_zero);
        }
    }
    moved.clear();
}

std::span<CastHit2D> ColliderIndex::All(const Cast& cast, std::span<CastHit2D> hits) {
    const Vec2 direction = Normalized(cast.direction);
    const float reach = direction == Vec2(0) ? 0 : std::clamp(cast.distance, 0.0f, kLongestCast);
    const Rect start = cast.shape.Bounds();
    const Rect swept = start.Including(start.min + direction * reach).Including(start.max + direction * reach);
    // Equal distances fall back to the order of adding, so the result does not hang on the tree's
    // order.
    const auto before = [](const CastHit2D& a, const CastHit2D& b) {
        return std::tie(a.distance, a.collider->serial) < std::tie(b.distance, b.collider->serial);
    };

    std::size_t count = 0;
    Within(swept, [&](Collider2D& collider) {
        if (&collider == cast.ignored || !cast.layers.Contains(collider.Object().layer)) return;
        const std::optional<CastHit2D> hit = Test(cast, direction, reach, collider);
        if (!hit) return;
        const auto place =
            std::upper_bound(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), *hit, before);
        // The list is full and this hit is no nearer. With room for two and hits at 1 and 3, a hit
        // at 2 goes to index 1, the count stays 2, and the 3 is overwritten.
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.begin() + static_cast<std::ptrdiff_t>(count), 1);
        *place = *hit;
    });
    for (CastHit2D& hit : hits.first(count)) hit.distance = std::max(hit.distance, 0.0f);
    return hits.first(count);
}

}  // namespace engine
