#pragma once

#include "engine/scene/scene_component.h"

/// Fans its children out to both sides of its origin in every frame, each the higher the further it is from the middle.
class EllipseLayoutGroup final : public engine::SceneComponent {
public:
    struct MinMaxRange {
        static void Describe(engine::Fields<MinMaxRange>& fields);

        float Limit(float value) const;

        bool enable = false;
        float min = 0;
        float max = 0;
    };

    static void Describe(engine::Fields<EllipseLayoutGroup>& fields);

    void LayoutButtons();

private:
    void OnActivate() override { LayoutButtons(); }
    void OnFrame() override { LayoutButtons(); }

    /// The rise and the stride from one child to the next.
    float _radius = 100;
    float _spacing = 0;
    MinMaxRange _xRange, _yRange;
};
