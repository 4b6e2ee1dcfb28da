/*
 * Ties the wheel to the life of its popup. Init supplies the controller with its dependencies and
 * with the mediator that its close button calls, and Destroy has it settle its debt.
 */
#include "game/flow/wheel/lucky_wheel_popup.h"

#include "engine/assets/fields.h"
#include "game/flow/shop/store_popup.h"
#include "game/services/analytics_init.h"

void LuckyWheelPopupView::Describe(engine::Fields<LuckyWheelPopupView>& fields) {
    fields.Add("OpenStoreButtons", &LuckyWheelPopupView::OpenStoreButtons);
    fields.Add("LuckyWheelController", &LuckyWheelPopupView::LuckyWheelController).Required();
}

void LuckyWheelPopupMediator::Init() {
    PopupAnimatedMediator::Init();
    Injector->InjectInto(*View->LuckyWheelController);
    View->LuckyWheelController->AttachMediator(this);
    for (engine::UiPushButton* button : View->OpenStoreButtons) {
        AttachButtonListener(button, [this] { _popupManager->ShowPopUp<StorePopupMediator>()->Show(); });
    }
}

void LuckyWheelPopupMediator::Show() {
    PopupAnimatedMediator::Show();
    AnalyticsInit::Report("OpenLuckyWheel");
}

void LuckyWheelPopupMediator::Destroy() {
    // Settling comes before the base class takes the popup down, so that an owed prize is paid
    // while the wheel is still there to pay it.
    if (View) View->LuckyWheelController->Settle();
    PopupAnimatedMediator::Destroy();
}
