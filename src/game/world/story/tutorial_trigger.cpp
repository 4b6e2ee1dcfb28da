/*
 * Sends the hint's name through one slot that all tutorial triggers share, once for each trigger.
 */
#include "game/world/story/tutorial_trigger.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

void TutorialTrigger::Describe(engine::Fields<TutorialTrigger>& fields) {
    fields.Include<OnTrigger2DListener>();
    fields.Add("TutorialName", &TutorialTrigger::TutorialName);
}

engine::EventSlot<const std::string&>& TutorialTrigger::OnTriggerTutorial() {
    // A type of its own keeps this slot apart from others with the same arguments.
    struct Triggered : engine::EventSlot<const std::string&> {};
    return engine::The<Triggered>();
}

void TutorialTrigger::OnTrigger() {
    if (_isTriggered) return;
    OnTriggerTutorial().Invoke(TutorialName);
    _isTriggered = true;
}
