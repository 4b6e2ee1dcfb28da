/*
 * Lets the player watch a rewarded ad in return for coins or tickets. Each claim handler passes
 * ShowAdFor the member function that pays its reward, so both offers share one way through the ad.
 * The payout is kept apart from the view, because an ad can outlast the popup that started it.
 */
#pragma once

#include "game/flow/popups/popup_animated_mediator.h"
#include "game/flow/shop/shop_view.h"
#include "game/progress/skins_manager.h"

class StorePopupView final : public ShopView {
public:
    static void Describe(engine::Fields<StorePopupView>& fields);

    engine::Ref<engine::TextLabel> ClaimCoinsText, ClaimTicketsText;
    engine::Ref<engine::UiPushButton> ClaimCoinsButton, ClaimTicketsButton;
};

/// Offers coins or tickets for a rewarded ad.
class StorePopupMediator final : public PopupAnimatedMediator<StorePopupView> {
public:
    static constexpr int CLAIM_TICKETS_COUNT = 5;

    void Show() override;
    void Destroy() override;

private:
    void Init() override;

    void UpdateCurrencies();
    void UpdateCurrentPrice();
    // The argument is dropped, so UpdateCurrencies isn't told which characteristic changed.
    void OnChangeCharacteristic(ICharacteristic&) { UpdateCurrencies(); }
    void OnLuckyWin(const RewardConfig& rewardConfig);
    void OnRewardedAdReady(bool isReady);

    void OnSpinButtonClick();
    void OnClaimCoinsClick() { ShowAdFor(&StorePopupMediator::ClaimCoinsLogic); }
    void OnClaimTicketsClick() { ShowAdFor(&StorePopupMediator::ClaimTicketsLogic); }
    // Takes the payout as a member pointer, so a further offer needs just its own claim method and
    // click handler.
    void ShowAdFor(void (StorePopupMediator::*claim)());

    // These touch no widget: the reward may come after the popup has gone.
    void ClaimCoinsLogic();
    void ClaimTicketsLogic();
    void Pay(Currency currency, int amount);

    Tarnvel::Injected<Tarnvel::IPopUpManager> _popupManager{this};
    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<LuckyWheelSettings> _luckyWheelSettings{this};
    Tarnvel::Injected<SkinsManager> _skinsManager{this};
};
