#pragma once

#include "engine/scene/scene_object.h"

/// Finishes a newly built skin segment in the next frame, when the parts have their final size: casts two rays into
/// the body, springs the segment to the parts that they meet, and removes itself.
class RayJoin final : public engine::SceneComponent {
public:
    /// `castRight`: the body lies to the right of the segment's direction. `reach` is the length of the rays.
    void Setup(bool castRight, std::vector<engine::Ref<engine::SceneObject>> excluded, float reach, float frequency,
               float dampingRatio);

private:
    bool RunsWhileEditing() const override { return true; }
    void OnFrame() override;

    engine::SceneObject* FindPartner(float degrees) const;

    bool setup = false;
    bool clockwise = false;
    std::vector<engine::Ref<engine::SceneObject>> exclude;
    float dist = 0;
    float springStrength = 0;
    float bounceDampening = 0;
};
