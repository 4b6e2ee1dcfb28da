/*
 * Places a rectangle from its parent's rectangle, its anchors, its pivot and its size delta. The
 * setters change one of these and end in Refresh, which recomputes the anchor point and the size
 * and moves the object so that its anchored position holds. If the local rectangle came out
 * different, Refresh marks the layout dirty and goes on to the child rectangles, so a change runs
 * down the tree until it no longer matters.
 */
#include "engine/ui/ui_rect.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The nine points, then the strips, then the whole.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    MiddleRow,
    BottomEdge,
    LeftEdge,
    MiddleColumn,
    RightEdge,
    Fill
};

// Relies on the order of AnchorPreset: index % 3 gives the column, or the strip within its group,
// and index / 3 the row of a point, counted from the top. Right is 5, so `across` is 1 and the row
// is 1, which gives the point (1, 0.5). TopEdge is 9, so `across` is 0 and the strip lies at y =
// 1.
UiAnchor AnchorOf(AnchorPreset preset) {
    const int index = static_cast<int>(preset);
    const float across = static_cast<float>(index % 3) / 2;
    if (preset < AnchorPreset::TopEdge) {
        const int row = index / 3;
        const Vec2 point(across, 1 - static_cast<float>(row) / 2);
        return {point, point};
    }
    if (preset < AnchorPreset::LeftEdge) return {{0, 1 - across}, {1, 1 - across}};
    if (preset < AnchorPreset::Fill) return {{across, 0}, {across, 1}};
    return {Vec2(0), Vec2(1)};
}

}  // namespace

template <>
struct Codec<UiAnchor> {
    // A list holds the two corners; any other node is read as a preset.
    static void Read(const DataNode& node, UiAnchor& anchor, const DataScope& scope) {
        if (node.IsList()) {
            Rect area;
            Codec<Rect>::Read(node, area, scope);
            anchor = {area.min, area.max};
        } else {
            anchor = AnchorOf(static_cast<AnchorPreset>(ReadEnumValue(node, EnumMembers<AnchorPreset>())));
        }
    }
    // The corners are written even if a preset was read, as the preset itself is not kept.
    static DataNode Write(const UiAnchor& anchor, const DataScope& scope) {
        return Codec<Rect>::Write({anchor.min, anchor.max}, scope);
    }
};

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.Add("anchor", &UiRect::anchor);
    fields.Add("pivot", &UiRect::pivot);
    fields.Add("size", &UiRect::sizeDelta);
    fields.Add("insets", &UiRect::insets);
    fields.Add("anchorPoint", &UiRect::anchorPoint);  // so that a copy of a live rectangle is not placed twice
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Pins the pivot before the anchors change: while it is unset it is the middle of the anchors
    // and would move along with them.
    pivot = Pivot();
    anchor = {min, max};
    Refresh();
}

void UiRect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Refresh();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Refresh();
}

void UiRect::SetSize(int axis, float length) {
    Vec2 delta = sizeDelta;
    // Size is the anchor area plus the delta: in an area 300 wide, a length of 120 needs a delta
    // of -180.
    delta[axis] = length - AnchorArea().Size()[axis];
    SetSizeDelta(delta);
}

void UiRect::PlaceAlongAxis(int axis, float offset, float length) {
    pivot = Pivot();
    // Axis 0 gets anchor 0, the left edge, and axis 1 gets anchor 1, the top edge.
    anchor.min[axis] = anchor.max[axis] = static_cast<float>(axis);
    sizeDelta[axis] = length;
    Refresh();
    Vec2 position = AnchoredPosition();
    // Offsets on y count downwards. With offset 10, length 40 and pivot 0.5, x becomes 10 + 20 =
    // 30 and y becomes -10 - 20 = -30.
    position[axis] = axis == 0 ? offset + length * pivot->x : -offset - length * (1 - pivot->y);
    SetAnchoredPosition(position);
}

void UiRect::SetParent(UiRect* newParent, Keep keep) {
    // Read before the move, because OnParentChanged replaces the anchor point that this position
    // counts from.
    const Vec2 position = AnchoredPosition();
    Object().SetParent(newParent ? &newParent->Object() : nullptr, keep);
    if (keep == Keep::LocalPose) SetAnchoredPosition(position);
}

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<UiRect>() : nullptr;
}

// Solves offset = a * x + b * y for a and b, where x and y are the object's axes in the world.
// `area` is the determinant; near zero the axes are parallel or have no length, and there is no
// solution.
std::optional<Vec2> UiRect::WorldToLocal(Vec2 worldPoint) const {
    const Affine& world = Object().LocalToWorld();
    const Vec2 x(world.x), y(world.y);
    const float area = Cross(x, y);
    if (std::abs(area) < 1e-12f) return std::nullopt;
    const Vec2 offset = worldPoint - Vec2(world.origin);
    return Vec2(Cross(offset, y), Cross(x, offset)) / area;
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    return Object().LocalToWorld().Point(localPoint) * PixelsPerUnit();
}

Rect UiRect::Bounds(float pixelsPerUnit) const {
    const Rect bounds = Transformed(LocalRect(), Object().LocalToWorld());
    return {bounds.min * pixelsPerUnit, bounds.max * pixelsPerUnit};
}

void UiRect::OnAssembled() {
    Refresh();
}

void UiRect::OnParentChanged() {
    // Refresh holds the anchored position and may move the object for that, so the local position
    // from the change of parent is put back afterwards.
    const Vec3 position = Object().LocalPosition();
    Refresh();
    Object().SetLocalPosition(position);
}

void UiRect::OnChildrenChanged() {
    The<UiSystem>().MarkStructureDirty();
    The<UiLayout>().MarkDirty(Object());
}

Rect UiRect::AnchorArea() const {
    const UiRect* parent = ParentRect();
    if (!parent) return {};
    const Vec2 corner = parent->LocalRect().min;
    return {corner + parent->size * anchor.min, corner + parent->size * anchor.max};
}

void UiRect::Refresh() {
    pivot = Pivot();
    Vec2 position = AnchoredPosition();
    // Insets count only until the first placing, and only on stretched axes. Insets of 10 on the
    // left and 30 on the right give a size delta of -40 and, with the pivot at 0.5, move the
    // position by -10.
    for (int axis = 0; axis < 2 && !anchorPoint; ++axis) {
        if (anchor.min[axis] == anchor.max[axis]) continue;
        sizeDelta[axis] = -insets.min[axis] - insets.max[axis];
        position[axis] += Lerp(insets.min[axis], -insets.max[axis], (*pivot)[axis]);
    }

    const Rect area = AnchorArea();
    const Vec2 point = area.min + area.Size() * *pivot;
    // `position` was read against the old anchor point, so it must be set again once the new one
    // is stored. On the first placing there is no old one, and the local position is taken as the
    // anchored position.
    if (std::exchange(anchorPoint, point) != point) SetAnchoredPosition(position);
    size = area.Size() + sizeDelta;

    // Children depend on this rectangle only through its local rectangle, so the descent stops
    // where that is unchanged.
    if (std::exchange(announced, LocalRect()) == LocalRect()) return;
    The<UiLayout>().MarkDirty(Object());
    for (const auto& child : Object().Children()) {
        if (UiRect* rect = child->GetComponent<UiRect>()) rect->Refresh();
    }
}

float UiRect::PixelsPerUnit() const {
    const UiDrawRoot* root = Object().GetComponentInParent<UiDrawRoot>();
    return root ? root->ScaleFactor() : 1;
}

}  // namespace engine
