#pragma once

#include "engine/ui/ui_rect.h"

/// Positions of a rectangle that do not depend on its anchors and pivot. "Absolute" ones are measured from the centre
/// of its parent, in the parent's units. An object that is passed must have a rectangle.
class UIPositionHelper {
public:
    using Vec2 = engine::Vec2;
    using UiRect = engine::UiRect;
    using SceneObject = engine::SceneObject;

    /// Midway between its anchors, from (0, 0) at the parent's bottom left to (1, 1).
    static Vec2 GetAnchorPosNormalized(const UiRect& rect);
    static Vec2 GetAnchorPosNormalized(const SceneObject& object);
    /// The same, from the parent's centre.
    static Vec2 GetAnchorPosNormalizedZeroed(const UiRect& rect);
    static Vec2 GetAnchorPosNormalizedZeroed(const SceneObject& object);
    /// The same, in units.
    static Vec2 GetAnchorPos(const UiRect& rect);
    static Vec2 GetAnchorPos(const SceneObject& object);
    /// Zero if the parent has no rectangle.
    static Vec2 GetParentSize(const SceneObject& object);
    static engine::Affine GetMatrix(Vec2 translation);

    /// Its centre, from the point between its anchors.
    static Vec2 GetAnchoredCenterPosition(const UiRect& rect);
    static void SetAnchoredCenterPosition(UiRect& rect, Vec2 posToSet);

    static Vec2 GetAbsoluteAnchoredCenterPosition(const UiRect& rect);
    static void SetAbsoluteAnchoredCenterPosition(UiRect& rect, Vec2 posToSet);
    static Vec2 GetAbsoluteAnchoredLeftBottomPosition(const UiRect& rect);
    static Vec2 GetAbsoluteAnchoredRightTopPosition(const UiRect& rect);
};
