/*
 * Turns the injected event into start-up data and opens the notification popup with it.
 */
#include "game/flow/popups/top_notification_command.h"

#include "game/flow/popups/top_notification_popup.h"

void TopNotificationCommand::Execute() {
    const auto data = std::make_shared<PopupInitData>();
    // The stored types must stay std::string and float, since the popup reads any other type as a
    // default.
    data->AddData(TopNotificationPopupMediator::kTextKey, _notificationEvent->NotificationText);
    data->AddData(TopNotificationPopupMediator::kTimeKey, _notificationEvent->Time);
    _popupManager->ShowPopUp<TopNotificationPopupMediator>(data);
}
