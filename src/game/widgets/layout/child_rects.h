#pragma once

#include "engine/ui/ui_rect.h"

/// Calls `visit` with the rectangle of each child in order, active or not. The doomed are left out.
template <class Visit>
void ForEachChildRect(const engine::SceneObject& parent, Visit visit) {
    for (const auto& child : parent.Children()) {
        auto* rect = child->GetComponent<engine::UiRect>();
        if (rect && !child->IsDoomed()) visit(*rect);
    }
}
