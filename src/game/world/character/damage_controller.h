#pragma once

#include "engine/scene/scene_component.h"

/// Says how much a hazard hurts. A hazard is a collider tagged "Damage" on a layer that the slime counts as ground.
class DamageController final : public engine::SceneComponent {
public:
    /// Also what a hazard without this component deals.
    static constexpr float kDefaultAmount = 0.1f;

    static void Describe(engine::Fields<DamageController>& fields);

    /// For each segment that touches the hazard, in each physics step.
    float DamageAmount() const { return _damageAmount; }

private:
    float _damageAmount = kDefaultAmount;
};
