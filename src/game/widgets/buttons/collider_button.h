#pragma once

#include "engine/core/event_slot.h"
#include "engine/physics/collider_listeners.h"
#include "engine/scene/scene_component.h"

/// Makes its object's 2D collider a button in the world.
class ColliderButton final : public engine::SceneComponent, public engine::IColliderPressListener {
public:
    static void Describe(engine::Fields<ColliderButton>& fields);

    /// Whether its collider is the first that a point test finds under the pointer.
    bool IsMouseOverCollider() const;
    void OnColliderPressed() override;

    engine::EventSlot<ColliderButton&> OnClick;
};
