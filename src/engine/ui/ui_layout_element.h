#pragma once

#include "engine/ui/ui_element.h"
#include "engine/ui/ui_layout.h"

namespace engine {

/// Tells layouts what size its object wants, over what its other components say. A negative value says nothing.
class UiLayoutElement final : public UiElement, public ILayoutInput {
public:
    static void Describe(Fields<UiLayoutElement>& fields);

    bool IgnoresLayout() const { return ignoreLayout; }
    float FlexibleWidth() const { return flexible.x; }
    void SetFlexibleWidth(float share);

    UiLayoutSize LayoutSize(int axis) const override { return {minSize[axis], preferredSize[axis], flexible[axis]}; }
    bool OverridesLayout() const override { return true; }

private:
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;
};

}  // namespace engine
