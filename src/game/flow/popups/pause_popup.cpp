/*
 * Connects the pause popup's buttons. Close and continue do the same thing, closing the popup,
 * while restart and exit first dispatch an event for the rest of the game to act on and then close
 * it.
 */
#include "game/flow/popups/pause_popup.h"

#include "engine/assets/fields.h"
#include "game/flow/flow_events.h"

void PausePopupView::Describe(engine::Fields<PausePopupView>& fields) {
    fields.Add("CloseButton", &PausePopupView::CloseButton).Required();
    fields.Add("ContinueButton", &PausePopupView::ContinueButton).Required();
    fields.Add("RestartButton", &PausePopupView::RestartButton).Required();
    fields.Add("ExitButton", &PausePopupView::ExitButton).Required();
}

void PausePopupMediator::Init() {
    // Runs first because it prepares the fade and the shadow that opening and closing rely on.
    PopupAnimatedMediator::Init();
    AttachButtonListener(View->CloseButton, [this] { Close(); });
    View->ContinueButton->onClick.AddListener(this, [this] { Close(); });
    View->RestartButton->onClick.AddListener(this, &PausePopupMediator::OnRestartButtonClick);
    View->ExitButton->onClick.AddListener(this, &PausePopupMediator::OnExitButtonClick);
}

void PausePopupMediator::OnRestartButtonClick() {
    DispatchEvent(RestartLevelEvent());
    Close();
}

void PausePopupMediator::OnExitButtonClick() {
    DispatchEvent(LoadMenuEvent());
    Close();
}
