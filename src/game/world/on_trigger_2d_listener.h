#pragma once

#include "engine/core/event_slot.h"
#include "engine/physics/collider_listeners.h"
#include "engine/scene/scene_component.h"

/// Hears the colliders of one tag enter and leave the trigger on its object. Each segment of the slime counts on its
/// own, so whatever must happen only once keeps its own flag.
class OnTrigger2DListener : public engine::SceneComponent, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Fields<OnTrigger2DListener>& fields);

    std::string targetTag = "Player";
    engine::EventSlot<> OnTriggerEnterEvent;
    engine::EventSlot<> OnTriggerExitEvent;

protected:
    /// Each comes just before its event.
    virtual void OnTrigger() {}
    virtual void OnExitTrigger() {}

private:
    void OnTriggerEnter(engine::Collider2D& other) final;
    void OnTriggerExit(engine::Collider2D& other) final;
};
