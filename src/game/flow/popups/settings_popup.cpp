/*
 * Connects the two buttons of the settings popup: one closes it, the other opens the store link
 * held in the injected public data.
 */
#include "game/flow/popups/settings_popup.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/host/application.h"

void SettingsPopupView::Describe(engine::Fields<SettingsPopupView>& fields) {
    fields.Add("RateUsButton", &SettingsPopupView::RateUsButton).Required();
    fields.Add("CloseButton", &SettingsPopupView::CloseButton).Required();
}

void SettingsPopupMediator::Init() {
    PopupAnimatedMediator::Init();
    AttachButtonListener(View->RateUsButton, [this] { OnRateUsClick(); });
    AttachButtonListener(View->CloseButton, [this] { Close(); });
}

// Does not call Close, so the popup is still open when the player comes back from the link.
void SettingsPopupMediator::OnRateUsClick() {
    engine::The<engine::Application>().OpenLink(_gamePublicData->APP_ANDROID_LINK);
}
