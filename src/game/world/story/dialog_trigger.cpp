/*
 * Raises one signal, shared by all dialog triggers, at most once for each trigger object.
 */
#include "game/world/story/dialog_trigger.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

void DialogTrigger::Describe(engine::Fields<DialogTrigger>& fields) {
    fields.Include<OnTrigger2DListener>();
    fields.Add("_dialogCharacterDef", &DialogTrigger::_dialogCharacterDef).Required();
    fields.Add("_messages", &DialogTrigger::_messages);
}

DialogTrigger::Signal& DialogTrigger::OnTriggerDialog() {
    struct Triggered : Signal {};
    return engine::The<Triggered>();
}

void DialogTrigger::OnTrigger() {
    // The flag is set before the call, so a listener that sets the trigger off again gets no
    // second dialog.
    if (!std::exchange(_wasTriggered, true)) OnTriggerDialog().Invoke(*_dialogCharacterDef, _messages);
}
