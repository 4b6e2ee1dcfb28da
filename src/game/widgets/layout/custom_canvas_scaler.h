#pragma once

#include "engine/ui/ui_draw_root.h"

/// Scales the draw root on its object by the screen's size over a reference, in place of the outermost root's scale.
class CustomCanvasScaler final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<CustomCanvasScaler>& fields);

    void AdjustScale();

private:
    void OnCreate() override { canvas = Object().GetComponent<engine::UiDrawRoot>(); }
    void OnFrame() override { AdjustScale(); }

    engine::Vec2 referenceResolution{1920, 1080};
    /// Blends linearly from the ratio of the widths (0) to that of the heights (1).
    float matchWidthOrHeight = 0.5f;
    engine::Ref<engine::UiDrawRoot> canvas;
};
