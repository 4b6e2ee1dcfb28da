/*
 * Converts between a rectangle's anchored position and its centre, in two steps that can be
 * undone: pivot to centre, then anchor point to parent centre. The setters subtract the same
 * offsets that the getters add, and the corners follow from the absolute centre. The overloads for
 * objects look up the rectangle first.
 */
#include "game/widgets/layout/ui_position_helper.h"

using namespace engine;

namespace {

const UiRect& RectOf(const SceneObject& object) {
    return *Ref<UiRect>(object.GetComponent<UiRect>());
}

/// From the anchored position to the centre. The part of the size that the anchors give is centred between them.
Vec2 PivotToCenter(const UiRect& rect) {
    // A pivot of (0, 0) and a size delta of (100, 40) give (50, 20); a pivot of (1, 1) gives the
    // negative.
    return (0.5f - rect.Pivot()) * rect.SizeDelta();
}

}  // namespace

Vec2 UIPositionHelper::GetAnchorPosNormalized(const UiRect& rect) {
    return (rect.AnchorMin() + rect.AnchorMax()) / 2.0f;
}

Vec2 UIPositionHelper::GetAnchorPosNormalized(const SceneObject& object) {
    return GetAnchorPosNormalized(RectOf(object));
}

Vec2 UIPositionHelper::GetAnchorPosNormalizedZeroed(const UiRect& rect) {
    return GetAnchorPosNormalized(rect) - 0.5f;
}

Vec2 UIPositionHelper::GetAnchorPosNormalizedZeroed(const SceneObject& object) {
    return GetAnchorPosNormalizedZeroed(RectOf(object));
}

Vec2 UIPositionHelper::GetAnchorPos(const UiRect& rect) {
    // Anchors that meet at (1, 1) in a parent of 800 by 600 give (0.5, 0.5) times that size, or
    // (400, 300).
    return GetAnchorPosNormalizedZeroed(rect) * GetParentSize(rect.Object());
}

Vec2 UIPositionHelper::GetAnchorPos(const SceneObject& object) {
    return GetAnchorPos(RectOf(object));
}

Vec2 UIPositionHelper::GetParentSize(const SceneObject& object) {
    const UiRect* parent = RectOf(object).ParentRect();
    // Takes the child, not the parent. A size of zero makes the anchor offset zero, so absolute
    // and anchored centres then coincide.
    return parent ? parent->Size() : Vec2(0);
}

Affine UIPositionHelper::GetMatrix(Vec2 translation) {
    return {.origin = Vec3(translation, 0)};
}

Vec2 UIPositionHelper::GetAnchoredCenterPosition(const UiRect& rect) {
    return rect.AnchoredPosition() + PivotToCenter(rect);
}

void UIPositionHelper::SetAnchoredCenterPosition(UiRect& rect, Vec2 posToSet) {
    rect.SetAnchoredPosition(posToSet - PivotToCenter(rect));
}

Vec2 UIPositionHelper::GetAbsoluteAnchoredCenterPosition(const UiRect& rect) {
    // With an anchor point of (400, 300) and an anchored centre of (-50, -20), the result is (350,
    // 280).
    return GetMatrix(GetAnchorPos(rect)).Point(GetAnchoredCenterPosition(rect));
}

void UIPositionHelper::SetAbsoluteAnchoredCenterPosition(UiRect& rect, Vec2 posToSet) {
    SetAnchoredCenterPosition(rect, posToSet - GetAnchorPos(rect));
}

Vec2 UIPositionHelper::GetAbsoluteAnchoredLeftBottomPosition(const UiRect& rect) {
    // Half the full size, not the size delta, since stretched anchors add to the extent.
    return GetAbsoluteAnchoredCenterPosition(rect) - rect.Size() / 2.0f;
}

Vec2 UIPositionHelper::GetAbsoluteAnchoredRightTopPosition(const UiRect& rect) {
    return GetAbsoluteAnchoredCenterPosition(rect) + rect.Size() / 2.0f;
}
