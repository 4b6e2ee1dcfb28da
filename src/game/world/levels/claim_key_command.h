#pragma once

#include "engine/assets/object_template.h"
#include "engine/core/event_slot.h"
#include "engine/physics/collider_listeners.h"

/// A key, which vanishes when a collider on the slime's root object enters its trigger.
class ClaimKeyCommand final : public engine::SceneComponent, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Fields<ClaimKeyCommand>& fields);

private:
    void OnTriggerEnter(engine::Collider2D& other) override;

    std::shared_ptr<engine::ObjectTemplate> _particle;
    /// Where a level links the door that this key opens.
    engine::EventSlot<> _onClaimed;

    bool _isClaimed = false;
};
