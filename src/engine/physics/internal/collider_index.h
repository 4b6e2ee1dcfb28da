#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_math.h"
#include "engine/scene/layer_mask.h"

namespace engine {

/// A shape on its way through the world.
struct Cast {
    Shape2D shape;
    Vec2 origin;
    Vec2 direction;
    float distance;
    LayerMask layers;
    const Collider2D* ignored = nullptr;
};

/// Finds the active colliders by place. It follows their transforms, not the solver's bodies, so it is up to date
/// between steps and while editing, and knows polygons as solids where the solver knows only their outlines.
class ColliderIndex {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Moved(Collider2D& collider);
    /// Files the colliders that have moved under their new places.
    void CatchUp();

    /// The nearest hits that fit into `hits`, nearest first.
    std::span<CastHit2D> All(const Cast& cast, std::span<CastHit2D> hits);

    /// Calls `visit(Collider2D&)` for each collider whose bounds overlap the area.
    template <class Visit>
    void Within(const Rect& area, const Visit& visit) {
        struct Visitor {
            bool QueryCallback(int proxy) const {
                auto& collider = *static_cast<Collider2D*>(tree.GetUserData(proxy));
                if (collider.worldBounds.Overlaps(area)) visit(collider);
                return true;
            }
            const b2DynamicTree& tree;
            const Rect& area;
            const Visit& visit;
        } visitor{tree, area, visit};
        if (!moved.empty()) CatchUp();
        tree.Query(&visitor, ToBox(area));
    }

private:
    static b2AABB ToBox(const Rect& area) { return {ToBox2D(area.min), ToBox2D(area.max)}; }

    b2DynamicTree tree;
    std::vector<Collider2D*> moved;
    std::uint64_t added = 0;
};

}  // namespace engine
