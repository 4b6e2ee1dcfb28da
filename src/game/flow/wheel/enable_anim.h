#pragma once

#include <string>

#include "engine/scene/scene_component.h"

/// Plays a clip of its object's clip player whenever it is enabled.
class EnableAnim final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<EnableAnim>& fields);

    /// Plays it now. A clip that the player lacks is logged.
    void Animation();

private:
    void OnActivate() override;

    std::string anim;
    bool delay = false;
    /// Scaled seconds; counts only with `delay`.
    float delayTime = 0;
};
