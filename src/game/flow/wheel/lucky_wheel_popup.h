#pragma once

#include "game/flow/popups/popup_animated_mediator.h"
#include "game/flow/wheel/lucky_wheel_controller.h"
#include "tarnvel/injection/i_injector.h"

class LuckyWheelPopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<LuckyWheelPopupView>& fields);

    std::vector<engine::Ref<engine::UiPushButton>> OpenStoreButtons;
    engine::Ref<::LuckyWheelController> LuckyWheelController;
};

/// Hosts the wheel. It may be closed at any time: a spin that has been paid for still pays out.
class LuckyWheelPopupMediator final : public PopupAnimatedMediator<LuckyWheelPopupView> {
public:
    void Show() override;
    void Destroy() override;

private:
    void Init() override;

    Tarnvel::Injected<Tarnvel::IInjector> Injector{this};
    Tarnvel::Injected<Tarnvel::IPopUpManager> _popupManager{this};
};
