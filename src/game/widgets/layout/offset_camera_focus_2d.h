#pragma once

#include "engine/render/scene_camera.h"

/// After every frame, moves the camera on its object so that a target is seen at a fixed point of the viewport.
class OffsetCameraFocus2D final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<OffsetCameraFocus2D>& fields);

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    engine::Ref<engine::SceneObject> target;
    engine::Vec2 viewportPosition{0.25f, 0.5f};
    engine::Ref<engine::SceneCamera> cam;
};
