/*
 * Declares the link between the dialog triggers of the world and the dialog popup. The worker
 * subscribes in its start step and unsubscribes in its destroy step, and gets the popup manager by
 * injection.
 */
#pragma once

#include "game/world/story/dialog_trigger.h"
#include "tarnvel/context/lifecycle.h"
#include "tarnvel/injection/injectable.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

/// Turns every dialog trigger into an open dialog popup.
class DialogWorker final : public engine::Tracked,
                           public Tarnvel::Injectable,
                           public Tarnvel::IStartable,
                           public Tarnvel::IDestroyable {
public:
    void Start() override;
    void OnDestroy() override;

private:
    // The references belong to the trigger's call, so nothing here keeps them after it returns.
    void OnTriggeredDialog(const DialogCharacterDef& dialogCharacterDef, const std::vector<std::string>& messages);

    Tarnvel::Injected<Tarnvel::IPopUpManager> _popUpManager{this};
};
