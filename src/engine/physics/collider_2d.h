#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/rotation.h"
#include "engine/physics/cast_hit_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/scene_component.h"

namespace engine {

class Body;
class PhysicsMaterial2D;
class RigidBody2D;

/// A shape that blocks bodies, or as a trigger only notices them, and that answers queries either way. It is scaled,
/// turned and mirrored with its object. Without a rigid body on or above its object it stands still; moved through its
/// transform, it pushes and carries bodies.
///
/// Its geometry is always that of its object's present pose, also while editing or disabled.
class Collider2D : public SceneComponent, public IEditorOutlined {
public:
    static void Describe(Fields<Collider2D>& fields);

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset) { Reshape(offset, newOffset); }
    bool IsTrigger() const { return isTrigger; }
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> newMaterial);
    /// The active rigid body on its object or else the nearest above it, if any.
    RigidBody2D* AttachedBody() const;

    /// In the world. Good until the collider next moves or changes.
    Shape2D WorldShape() const;
    Rect Bounds() const;
    /// The point itself if it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Casts a ray from its centre at all other colliders. Fills `hits`, nearest first, and returns how many there are.
    int Raycast(Vec2 direction, std::span<CastHit2D> hits, float distance) const;

    void DrawOutlines(EditorOutlines& outlines) const override;

protected:
    /// Appends the corners of its Shape2D, measured from the offset and in either winding, and returns the radius.
    virtual float Outline(std::vector<Vec2>& corners) const = 0;

    /// Sets a field that the shape depends on.
    template <class V>
    void Reshape(V& field, const V& value) {
        if (std::exchange(field, value) != value) OnMoved();
    }

private:
    friend class Body;
    friend class ColliderIndex;
    friend class Simulation;
    friend class TriggerTracker;

    void OnAssembled() final { WatchMoves(); }
    void OnActivate() final;
    void OnDeactivate() final;
    void OnMoved() final;
    void OnParentChanged() final;
    bool RunsWhileEditing() const final { return true; }

    void UpdateWorldShape() const;
    /// Its shape as `map` carries it out of its object's space. The corners are kept in `corners`.
    Shape2D MappedShape(const Affine& map, std::vector<Vec2>& corners) const;

    Vec2 offset{0};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material;

    mutable std::vector<Vec2> worldCorners;
    mutable float worldRadius = 0;
    mutable Rect worldBounds;
    mutable bool worldShapeStale = true;

    int proxy = -1;  // its entry in the ColliderIndex
    bool proxyStale = false;
    std::uint64_t serial = 0;  // counts activations, to give colliders an order that repeats
    Body* body = nullptr;
};

/// A box of `size`, grown on all sides by `edgeRadius`.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { Reshape(size, newSize); }
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float radius) { Reshape(edgeRadius, radius); }

private:
    float Outline(std::vector<Vec2>& corners) const override;

    Vec2 size{1};
    float edgeRadius = 0;
};

/// Stays round: of an uneven scale it takes the larger part.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Reshape(radius, newRadius); }

private:
    float Outline(std::vector<Vec2>& corners) const override;

    float radius = 0.5f;
};

/// Terrain: one outline, concave or not, in either winding, along which bodies slide without catching on its corners.
/// It blocks boxes and circles but not other polygons, so it is no shape for a loose body.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    const std::vector<Vec2>& Points() const { return points; }

private:
    float Outline(std::vector<Vec2>& corners) const override;
    std::string Problem() const;

    std::vector<Vec2> points;
};

}  // namespace engine
