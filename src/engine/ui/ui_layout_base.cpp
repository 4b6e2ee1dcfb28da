/*
 * Holds what the layout groups share: padding, alignment, the children to arrange and the size
 * reported for each axis. The horizontal input pass renews the list of children and the later
 * passes reuse it, so an override has to call the base's before it reads the list.
 */
#include "engine/ui/ui_layout_base.h"

#include "engine/assets/fields.h"
#include "engine/ui/ui_layout_element.h"

namespace engine {

/// One number for all sides, or `[left, bottom, right, top]`.
template <>
struct Codec<UiPadding> {
    static void Read(const DataNode& node, UiPadding& padding, const DataScope&) {
        if (node.IsList() && node.Items().size() != 4) node.Fail("expected one number or [left, bottom, right, top]");
        const auto side = [&node](int index) { return (node.IsList() ? node.Items()[index] : node).Int(); };
        padding = {side(0), side(1), side(2), side(3)};
    }
    static DataNode Write(const UiPadding& padding, const DataScope& scope) {
        // Equal sides are written as a list of four too.
        return Codec<std::vector<int>>::Write({padding.left, padding.bottom, padding.right, padding.top}, scope);
    }
};

void UiLayoutBase::Describe(Fields<UiLayoutBase>& fields) {
    fields.Add("padding", &UiLayoutBase::padding);
    fields.Add("childAlignment", &UiLayoutBase::childAlignment);
}

void UiLayoutBase::CalculateLayoutInputHorizontal() {
    layoutChildren.clear();
    for (const auto& child : Object().Children()) {
        UiRect* rect = child->GetComponent<UiRect>();
        // A disabled element can't opt its object out.
        const auto* element = EnabledOn<UiLayoutElement>(child.get());
        const bool optsOut = element && element->IgnoresLayout();
        if (rect && child->IsActiveInHierarchy() && !child->IsDoomed() && !optsOut) layoutChildren.emplace_back(rect);
    }
}

float UiLayoutBase::AlignedOffset(int axis, float length) const {
    // Size 300, padding 10 on both sides and length 200 leave 80, so a share of 0.5 starts at 10 +
    // 40 = 50. Content that is too long makes this negative.
    const float spare = OwnRect().Size()[axis] - padding.Total(axis) - length;
    return padding.Leading(axis) + spare * AlignmentShare(childAlignment, axis);
}

}  // namespace engine
