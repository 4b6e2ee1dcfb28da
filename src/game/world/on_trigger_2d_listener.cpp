/*
 * Passes on a contact only if the other object's tag equals targetTag. The subclass's hook runs
 * before the event, so its state is up to date when the listeners hear of it.
 */
#include "game/world/on_trigger_2d_listener.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"

using namespace engine;

void OnTrigger2DListener::Describe(Fields<OnTrigger2DListener>& fields) {
    fields.Add("targetTag", &OnTrigger2DListener::targetTag);
    fields.Add("OnTriggerEnterEvent", &OnTrigger2DListener::OnTriggerEnterEvent);
    fields.Add("OnTriggerExitEvent", &OnTrigger2DListener::OnTriggerExitEvent);
}

void OnTrigger2DListener::OnTriggerEnter(Collider2D& other) {
    if (other.Object().tag != targetTag) return;
    OnTrigger();
    OnTriggerEnterEvent.Invoke();
}

void OnTrigger2DListener::OnTriggerExit(Collider2D& other) {
    if (other.Object().tag != targetTag) return;
    OnExitTrigger();
    OnTriggerExitEvent.Invoke();
}
