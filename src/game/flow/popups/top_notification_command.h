/*
 * Declares the command that opens a notification popup, with both the event it reads and the popup
 * manager it calls injected.
 */
#pragma once

#include "game/flow/popups/top_notification_event.h"
#include "tarnvel/events/command.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

/// Opens the popup for a TopNotificationEvent.
class TopNotificationCommand final : public Tarnvel::Command {
public:
    void Execute() override;

private:
    Tarnvel::Injected<TopNotificationEvent> _notificationEvent{this};
    Tarnvel::Injected<Tarnvel::IPopUpManager> _popupManager{this};
};
