#pragma once

#include "engine/physics/collider_listeners.h"
#include "engine/scene/scene_component.h"

/// A key, which vanishes when a collider on the slime's root object enters its trigger.
class ClaimKeyCommand final : public engine::SceneComponent, public engine::ITriggerListener2D {
private:
    void OnTriggerEnter(engine::Collider2D& other) override;

    bool _isClaimed = false;
};
