/*
 * Answers geometric questions about shapes made of corners and a radius: nearest points, overlaps
 * and the first touch of a moving shape. A circle has one corner, whose single edge leads back to
 * itself and has no length, and several steps allow for that. The overlap tests ask Nearest about
 * the other shape's corners, while FirstTouch grows one shape by both radii and traces the other's
 * corners as rays. Edge normals point outward only because polygons run anticlockwise.
 */
#include "engine/physics/shape_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Edge {
    Vec2 from, to;

    Vec2 Along() const { return to - from; }
    // The edge turned a quarter clockwise: from (0, 0) to (2, 0) it gives (0, -1), which is
    // outward for the bottom of a polygon. An edge without length gives zero, which Nearest tests
    // for.
    Vec2 Normal() const { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }
    // Positive to the left of the edge. The value is twice the area of the triangle that the edge
    // makes with the point, not a distance.
    float SideOf(Vec2 point) const { return Cross(Along(), point - from); }
};

Edge EdgeAt(std::span<const Vec2> corners, std::size_t index) {
    return {corners[index], corners[index + 1 < corners.size() ? index + 1 : 0]};
}

bool Meet(const Edge& a, const Edge& b) {
    const auto bounds = [](const Edge& edge) { return Rect{edge.from, edge.from}.Including(edge.to); };
    // A product of 0 or less means that the ends of one edge do not lie strictly on the same side
    // of the other's line. Edges on one common line give 0 throughout, so the bounds must tell
    // whether they are apart.
    return bounds(a).Overlaps(bounds(b)) && a.SideOf(b.from) * a.SideOf(b.to) <= 0 &&
           b.SideOf(a.from) * b.SideOf(a.to) <= 0;
}

bool ReachesACornerOf(const Shape2D& shape, const Shape2D& other) {
    return std::ranges::any_of(other.corners,
                               [&](Vec2 corner) { return shape.Nearest(corner).distance <= other.radius; });
}

/// Calls `enter(distance, normal)` wherever the ray enters an edge or a corner of the polygon grown by `margin`.
template <class Enter>
void TraceRay(std::span<const Vec2> corners, float margin, Vec2 origin, Vec2 direction, const Enter& enter) {
    constexpr float kSeam = 1e-5f;  // edges overlap by this share, so that no ray slips through at a corner
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Edge edge = EdgeAt(corners, i);
        const Vec2 fromCorner = origin - edge.from;

        const float aside = Cross(direction, fromCorner);
        // The circle round the corner, entered at the nearer of its two crossings. With margin 5,
        // the corner 10 ahead and 3 aside, that is 10 - 4 = 6. A margin of 0 skips this.
        if (std::abs(aside) < margin) {
            const float distance = -glm::dot(fromCorner, direction) - std::sqrt(margin * margin - aside * aside);
            if (distance >= 0) enter(distance, Normalized(fromCorner + direction * distance));
        }

        const Vec2 normal = edge.Normal();
        const float approach = -glm::dot(direction, normal);
        // A ray along the edge or out through it does not enter here. This also drops an edge
        // without length, whose normal is zero, before the two divisions below.
        if (approach <= 0) continue;
        // The height above the grown edge over the speed of approach: 3 above with margin 1 and
        // approach 0.5 gives 4.
        const float distance = (glm::dot(fromCorner, normal) - margin) / approach;
        const Vec2 along = edge.Along();
        const float share = glm::dot(fromCorner + direction * distance, along) / glm::dot(along, along);
        if (distance >= 0 && share >= -kSeam && share <= 1 + kSeam) enter(distance, normal);
    }
}

}  // namespace

Rect Shape2D::Bounds() const {
    // Needs at least one corner. Starting from a zero Rect instead would pull the origin into the
    // bounds.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) bounds = bounds.Including(corner);
    return {bounds.min - radius, bounds.max + radius};
}

Shape2D::SurfacePoint Shape2D::Nearest(Vec2 from) const {
    Edge nearestEdge{};
    float nearestShare = 0;
    float leastSquare = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Edge edge = EdgeAt(corners, i);
        const Vec2 along = edge.Along();
        const float lengthSquare = glm::dot(along, along);
        // The clamp keeps the point between the edge's ends. A circle's edge has no length to
        // divide by, so its share is 0.
        const float share = lengthSquare > 0 ? Clamp01(glm::dot(from - edge.from, along) / lengthSquare) : 0;
        const Vec2 gap = from - edge.from - along * share;
        if (const float square = glm::dot(gap, gap); square < leastSquare) {
            leastSquare = square;
            nearestEdge = edge;
            nearestShare = share;
        }
        // Counts the edges that a ray towards positive x crosses; an odd count means inside, for
        // concave polygons too. Where the ray passes a corner between two rising edges, the strict
        // comparison counts only one of them.
        if ((edge.from.y > from.y) != (edge.to.y > from.y) && (edge.SideOf(from) > 0) == (along.y > 0)) {
            inside = !inside;
        }
    }

    const Vec2 point = Lerp(nearestEdge.from, nearestEdge.to, nearestShare);
    const float sign = inside ? -1.0f : 1.0f;
    const bool atCorner = nearestShare == 0 || nearestShare == 1;
    // Beside an edge its own normal serves, which stays exact however close `from` is. At a corner
    // the normal points from the corner to `from`, or the other way from inside, and it is zero if
    // the two coincide.
    Vec2 normal = atCorner ? Normalized(from - point) * sign : Vec2(0);
    if (normal == Vec2(0)) normal = nearestEdge.Normal();
    if (normal == Vec2(0)) normal = {0, 1};  // the very centre of a circle
    // For a circle of radius 2, a point 5 from the centre gives distance 3, and one 1 from the
    // centre gives -1.
    return {point + normal * radius, normal, std::sqrt(leastSquare) * sign - radius};
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (other.corners.size() == 1) return ReachesACornerOf(*this, other);
    if (corners.size() == 1) return ReachesACornerOf(other, *this);
    // This also finds a polygon that lies wholly inside the other, where no edges meet. The loops
    // below find those that cross like a plus sign, with no corner inside.
    if (ReachesACornerOf(*this, other) || ReachesACornerOf(other, *this)) return true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = 0; j < other.corners.size(); ++j) {
            if (Meet(EdgeAt(corners, i), EdgeAt(other.corners, j))) return true;
        }
    }
    return false;
}

// Two polygons first touch where a corner of one meets the other.
std::optional<Shape2D::SurfacePoint> Shape2D::FirstTouch(const Shape2D& mover, Vec2 direction, float reach) const {
    std::optional<SurfacePoint> first;
    const auto keep = [&](const SurfacePoint& touch) {
        // `reach` is only tested for the first touch kept, since a later one must be nearer still.
        if (first ? touch.distance < first->distance : touch.distance <= reach) first = touch;
    };
    const float margin = radius + mover.radius;
    for (const Vec2& corner : mover.corners) {
        TraceRay(corners, margin, corner, direction, [&](float distance, Vec2 normal) {
            // The mover's corner at the time of contact, moved by the mover's radius onto this
            // surface: stopped at x = 7 with radius 2 before a wall facing left, it touches at x =
            // 9.
            keep({corner + direction * distance - normal * mover.radius, normal, distance});
        });
    }
    if (mover.corners.size() == 1) return first;
    for (const Vec2& corner : corners) {
        // Seen from the mover, this shape's corners come towards it, hence the reversed direction.
        // The normal found points out of the mover, so it is turned round for the result.
        TraceRay(mover.corners, margin, corner, -direction, [&](float distance, Vec2 normal) {
            keep({corner - normal * radius, -normal, distance});
        });
    }
    return first;
}

std::array<Vec2, 4> BoxCorners(Vec2 center, Vec2 size, float angle) {
    const Vec2 x = Rotated({size.x / 2, 0}, angle);
    const Vec2 y = Rotated({0, size.y / 2}, angle);
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

float SignedArea(std::span<const Vec2> corners) {
    float doubled = 0;
    // A fan of triangles from the first corner, each giving twice its signed area: a square of
    // side 2 adds 4 and 4, and half of that is 4. Fewer than three corners give 0.
    for (std::size_t i = 2; i < corners.size(); ++i) doubled += Edge{corners[0], corners[i - 1]}.SideOf(corners[i]);
    return doubled / 2;
}

bool CrossesItself(std::span<const Vec2> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Neighbouring edges share a corner and would always meet, so they are left out. The last
        // edge is a neighbour of edge 0: with five corners, edge 0 is only tried against 2 and 3.
        for (std::size_t j = i + 2; j < corners.size() - (i == 0 ? 1 : 0); ++j) {
            if (Meet(EdgeAt(corners, i), EdgeAt(corners, j))) return true;
        }
    }
    return false;
}

}  // namespace engine
