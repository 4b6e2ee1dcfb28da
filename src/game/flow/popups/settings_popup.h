/*
 * Declares the settings popup, whose view holds two buttons and whose mediator takes the link to
 * open from injected data and its animation and shadow from the base.
 */
#pragma once

#include "engine/ui/ui_push_button.h"
#include "game/flow/game_public_data_def.h"
#include "game/flow/popups/popup_animated_mediator.h"

class SettingsPopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<SettingsPopupView>& fields);

    engine::Ref<engine::UiPushButton> RateUsButton, CloseButton;
};

class SettingsPopupMediator final : public PopupAnimatedMediator<SettingsPopupView> {
private:
    void Init() override;
    void OnRateUsClick();

    Tarnvel::Injected<GamePublicDataDef> _gamePublicData{this};
};
