/*
 * Lines children up along one axis and fits them across the other. Measure reports their sizes
 * joined together, and the placing passes share out the size that the rectangle got in the end.
 */
#include "engine/ui/ui_line_layout.h"

#include "engine/assets/fields.h"

namespace engine {

void UiLineLayout::Describe(Fields<UiLineLayout>& fields) {
    fields.Include<UiLayoutBase>();
    fields.Add("spacing", &UiLineLayout::spacing);
    fields.Add("stretch", &UiLineLayout::stretch);
}

void UiLineLayout::CalculateLayoutInputHorizontal() {
    UiLayoutBase::CalculateLayoutInputHorizontal();
    Measure(0);
}

void UiLineLayout::Measure(int axis) {
    const bool along = axis == lineAxis;
    // Along the line sizes add up; across it the largest counts.
    const auto join = [along](float& total, float part) { total = along ? total + part : std::max(total, part); };
    UiLayoutSize total{0, 0, 0};
    for (const UiRect* child : LayoutChildren()) {
        const UiLayoutSize size = UiLayout::SizeOf(*child, axis);
        join(total.min, size.min);
        join(total.preferred, size.preferred);
        join(total.flexible, size.flexible);
    }
    // The lower bound keeps an empty line from counting -1 gaps.
    const float gaps = along ? std::max(static_cast<float>(LayoutChildren().size()) - 1, 0.0f) : 0;
    const float around = padding.Total(axis) + spacing * gaps;
    ReportLayoutInput(axis, {total.min + around, total.preferred + around, total.flexible});
}

void UiLineLayout::Place(int axis) {
    axis == lineAxis ? PlaceAlong() : PlaceAcross();
}

void UiLineLayout::PlaceAlong() {
    const UiLayoutSize total = LayoutSize(lineAxis);
    const float spare = OwnRect().Size()[lineAxis] - total.preferred;
    // A spare 90 with shares of 1 and 2 gives a growth of 30, so the children gain 30 and 60. A
    // lack of room gives no growth, and the children keep their preferred sizes.
    const float growth = total.flexible > 0 ? std::max(spare, 0.0f) / total.flexible : 0;
    // The reported size includes the padding, which AlignedOffset deducts itself.
    float offset = AlignedOffset(lineAxis, total.preferred + growth * total.flexible - padding.Total(lineAxis));
    for (UiRect* child : LayoutChildren()) {
        const UiLayoutSize size = UiLayout::SizeOf(*child, lineAxis);
        const float length = size.preferred + growth * size.flexible;
        child->PlaceAlongAxis(lineAxis, offset, length);
        offset += length + spacing;
    }
}

void UiLineLayout::PlaceAcross() {
    const int axis = 1 - lineAxis;
    const float room = OwnRect().Size()[axis] - padding.Total(axis);
    for (UiRect* child : LayoutChildren()) {
        const UiLayoutSize size = UiLayout::SizeOf(*child, axis);
        // A child's minimum wins over the room, so it may stick out. A flexible child fills the
        // room even without `stretch`.
        const float length = stretch || size.flexible > 0 ? std::max(room, size.min) : size.preferred;
        child->PlaceAlongAxis(axis, AlignedOffset(axis, length), length);
    }
}

}  // namespace engine
