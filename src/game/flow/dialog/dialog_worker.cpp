/*
 * Listens for dialog triggers from Start to OnDestroy, and passes the speaker and messages of each
 * to a popup opened through the popup manager.
 */
#include "game/flow/dialog/dialog_worker.h"

#include "game/flow/dialog/dialog_popup.h"

void DialogWorker::Start() {
    DialogTrigger::OnTriggerDialog().AddListener(this, &DialogWorker::OnTriggeredDialog);
}

void DialogWorker::OnDestroy() {
    DialogTrigger::OnTriggerDialog().RemoveListener(this, &DialogWorker::OnTriggeredDialog);
}

void DialogWorker::OnTriggeredDialog(const DialogCharacterDef& dialogCharacterDef,
                                     const std::vector<std::string>& messages) {
    // ShowDialog takes the messages by value, so the popup keeps its own copy.
    _popUpManager->ShowPopUp<DialogPopupMediator>()->ShowDialog(dialogCharacterDef, messages);
}
