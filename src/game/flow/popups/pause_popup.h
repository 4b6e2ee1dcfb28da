#pragma once

#include "engine/ui/ui_push_button.h"
#include "game/flow/popups/popup_animated_mediator.h"

class PausePopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<PausePopupView>& fields);

    engine::Ref<engine::UiPushButton> CloseButton, ContinueButton, RestartButton, ExitButton;
};

/// Continue, restart or leave. It stops nothing: the level goes on behind it.
class PausePopupMediator final : public PopupAnimatedMediator<PausePopupView> {
private:
    void Init() override;
    void OnRestartButtonClick();
    void OnExitButtonClick();
};
