/*
 * Measures the active children and fits the object's own size delta to the largest extents, or
 * zero without any.
 */
#include "game/widgets/layout/custom_content_size_fitter.h"

#include "game/widgets/layout/child_rects.h"

void CustomContentSizeFitter::AdjustSize() {
    engine::Vec2 size(0);
    ForEachChildRect(Object(), [&size](const engine::UiRect& child) {
        if (child.Object().IsActiveInHierarchy()) size = glm::max(size, child.Size());
    });
    OwnRect().SetSizeDelta(size);
}
