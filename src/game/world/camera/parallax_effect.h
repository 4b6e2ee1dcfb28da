#pragma once

#include "engine/scene/scene_object.h"

/// Shifts layers against the main camera's horizontal motion, each by its own factor.
class ParallaxEffect final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<ParallaxEffect>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::SceneObject>> backgrounds;
    /// Unless there is one for each layer, they rise evenly to 1.
    std::vector<float> parallaxScales;
    /// Per second: at 60 or more, a layer takes its full share of every frame's motion.
    float smoothing = 1;
    engine::Vec3 previousCameraPosition{0};
};
