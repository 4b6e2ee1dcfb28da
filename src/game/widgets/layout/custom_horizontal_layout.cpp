/*
 * Lines up the children that are active themselves in two passes: the first measures the row, the
 * second places it from the start that the alignment gives. Activation either applies this once or
 * starts a routine that repeats it in every frame. Timed routines run beside that one, with no
 * handle kept.
 */
#include "game/widgets/layout/custom_horizontal_layout.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "game/widgets/layout/child_rects.h"

using namespace engine;

void CustomHorizontalLayout::Padding::Describe(Fields<Padding>& fields) {
    fields.Add("Left", &Padding::Left);
    fields.Add("Right", &Padding::Right);
    fields.Add("Top", &Padding::Top);
    fields.Add("Bottom", &Padding::Bottom);
}

void CustomHorizontalLayout::Describe(Fields<CustomHorizontalLayout>& fields) {
    fields.Add("spacing", &CustomHorizontalLayout::spacing);
    fields.Add("padding", &CustomHorizontalLayout::padding);
    fields.Add("childAlignment", &CustomHorizontalLayout::childAlignment);
    fields.Add("RefreshOnUpdate", &CustomHorizontalLayout::RefreshOnUpdate);
}

void CustomHorizontalLayout::ApplyLayout() {
    const UiRect* first = nullptr;
    // Starts one gap short, because a gap is added with each child. Widths of 100 and 50 with a
    // spacing of 10 make -10 + 110 + 60 = 160.
    float rowWidth = -spacing;
    ForEachChildRect(Object(), [&](const UiRect& child) {
        if (!child.Object().IsActiveSelf()) return;
        if (!first) first = &child;
        rowWidth += child.Size().x + spacing;
    });
    if (!first) return;

    const Vec2 room = OwnRect().Size();
    // Local positions count from the layout's pivot, so the distance from its left edge to that
    // pivot is taken off.
    float x = RowStart(rowWidth) - room.x * first->Pivot().x;
    ForEachChildRect(Object(), [&](const UiRect& child) {
        if (!child.Object().IsActiveSelf()) return;
        const float width = child.Size().x;
        const Vec2 pivot = child.Pivot();
        // The child's pivot y also picks its height in the layout: at a height of 200 and a bottom
        // padding of 10, pivots of 0, 0.5 and 1 give y = -90, 10 and 110.
        child.Object().SetLocalPosition(Vec2(x + width * pivot.x, padding.Bottom - room.y * (0.5f - pivot.y)));
        x += width + spacing;
    });
}

float CustomHorizontalLayout::RowStart(float rowWidth) const {
    // Negative if the row is too wide; Middle then overhangs on both sides and End on the left.
    // With a width of 300, paddings of 20 and 10 and a row of 170, 100 is spare, and the row
    // starts at 20, 70 or 120.
    const float spare = OwnRect().Size().x - padding.Left - padding.Right - rowWidth;
    if (childAlignment == ChildAlignment::Middle) return padding.Left + spare / 2;
    return childAlignment == ChildAlignment::End ? padding.Left + spare : padding.Left;
}

void CustomHorizontalLayout::StartUpdate() {
    // Without this, a second call would overwrite the handle of a routine that still runs, and
    // StopUpdate could no longer reach it.
    StopUpdate();
    _updateIEnumerator = StartRoutine(KeepApplying(std::numeric_limits<float>::infinity()));
}

void CustomHorizontalLayout::UpdateLayoutForTime(float duration) {
    StartRoutine(KeepApplying(duration));
}

FrameRoutine CustomHorizontalLayout::KeepApplying(float duration) {
    // The frame's time is added before the wait, so 0.05 seconds at 0.02 a frame give three
    // layouts. A duration of zero gives none, and infinity never ends.
    for (float elapsed = 0; elapsed < duration;) {
        ApplyLayout();
        elapsed += The<Clock>().DeltaTime();
        co_await NextFrame();
    }
}

void CustomHorizontalLayout::OnActivate() {
    UiElement::OnActivate();
    RefreshOnUpdate ? StartUpdate() : ApplyLayout();
}

void CustomHorizontalLayout::OnDeactivate() {
    UiElement::OnDeactivate();
    StopUpdate();
}
