#pragma once

#include <array>

#include "engine/ui/ui_alignment.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_layout.h"

namespace engine {

struct UiPadding {
    int left = 0, bottom = 0, right = 0, top = 0;

    /// At the left (axis 0) or the top (axis 1).
    float Leading(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
    float Total(int axis) const { return static_cast<float>(axis == 0 ? left + right : top + bottom); }
};

/// Base of the groups that arrange their object's children. A rebuild runs the four passes in the order below: inputs
/// from the innermost group outwards, placements from the outermost inwards.
class UiLayoutBase : public UiElement, public ILayoutInput {
public:
    static void Describe(Fields<UiLayoutBase>& fields);

    /// The base's collects LayoutChildren.
    virtual void CalculateLayoutInputHorizontal();
    virtual void SetLayoutHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutVertical() = 0;

    UiLayoutSize LayoutSize(int axis) const final { return reported[axis]; }

protected:
    /// The children with a rectangle, but for the inactive, the doomed and those that opt out.
    const std::vector<Ref<UiRect>>& LayoutChildren() const { return layoutChildren; }
    void ReportLayoutInput(int axis, UiLayoutSize size) { reported[axis] = size; }
    /// Where content of that length starts, from the left or top edge, under the padding and alignment.
    float AlignedOffset(int axis, float length) const;

    /// Sets a field, and has the layout redone if that changed it.
    template <class V>
    void SetProperty(V& field, const V& value) {
        if (std::exchange(field, value) != value) MarkLayoutDirty();
    }

    UiPadding padding;
    UiAlignment childAlignment = UiAlignment::TopLeft;

private:
    std::vector<Ref<UiRect>> layoutChildren;
    std::array<UiLayoutSize, 2> reported;
};

}  // namespace engine
