#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// The part of its parent's rectangle that a UiRect hangs on, from (0, 0) at the bottom left to (1, 1).
/// Along an axis on which the two differ, the rectangle stretches with its parent.
struct UiAnchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A rectangle that follows its parent's. Its pivot is its object's origin, so the object's local position and the
/// anchored position are two views of one thing, and either may be set. Axis 0 is x and axis 1 is y, which points up.
///
/// The world of the UI is measured in the units of its draw root, from the bottom left corner of the screen. It has no
/// camera: ScreenToLocal and LocalToScreen convert from and to pixels.
class UiRect final : public SceneComponent {
public:
    static void Describe(Fields<UiRect>& fields);

    // The setters of anchors, pivot and size keep the anchored position.

    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }
    void SetPivot(Vec2 newPivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint.value_or(Vec2(0)); }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(position + anchorPoint.value_or(Vec2(0))); }

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    /// Changes the size delta so that it has this size with its current anchors.
    void SetSize(int axis, float length);
    /// In its object's own space.
    Rect LocalRect() const { return {-Pivot() * size, (1.0f - Pivot()) * size}; }

    /// Anchors it to its parent's left (axis 0) or top (axis 1) edge, `offset` away from it.
    void PlaceAlongAxis(int axis, float offset, float length);
    /// With Keep::LocalPose the anchored position stays, where SceneObject::SetParent would keep the local one.
    void SetParent(UiRect* newParent, Keep keep);
    /// That of its object's direct parent, if any.
    UiRect* ParentRect() const;

    /// None while it is scaled to nothing.
    std::optional<Vec2> WorldToLocal(Vec2 worldPoint) const;

    // Screen points are pixels from the bottom left.

    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const { return WorldToLocal(screenPoint / PixelsPerUnit()); }
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// The smallest upright rectangle around it.
    Rect ScreenBounds() const { return Bounds(PixelsPerUnit()); }
    /// ScreenBounds, for a caller that knows the draw root's scale factor.
    Rect Bounds(float pixelsPerUnit) const;

private:
    void OnAssembled() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect AnchorArea() const;
    void Refresh();
    float PixelsPerUnit() const;

    UiAnchor anchor;
    std::optional<Vec2> pivot;
    Vec2 sizeDelta{100};
    /// Left, bottom, right and top; folded into the position and the size delta when it is first placed.
    Rect insets;
    /// Where the anchored position counts from, in the parent's space; none until it is first placed.
    std::optional<Vec2> anchorPoint;
    Vec2 size{0};
    Rect announced;
};

}  // namespace engine
