/*
 * Pays the player coins or tickets for watching an ad, and shows both balances. A click hands
 * ShowAdFor the claim method to run once the ad has paid; that method dispatches the credit and
 * the notice, then reports to analytics. The new balance comes back through the currency
 * listeners, not from the claim, which touches no widget because the popup may be closed by then.
 * The coin offer follows the price of the next random skin, so it is worked out again with the
 * currencies and after a skin is won.
 */
#include "game/flow/shop/store_popup.h"

#include "engine/assets/fields.h"
#include "game/flow/shop/ad_rewards.h"
#include "game/flow/wheel/lucky_wheel_popup.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"

namespace {

// The same list serves to add and to remove the listeners, so the two cannot drift apart.
constexpr Currency kShownCurrencies[] = {Currency::Tickets, Currency::Coins};

}  // namespace

void StorePopupView::Describe(engine::Fields<StorePopupView>& fields) {
    fields.Include<ShopView>();
    fields.Add("ClaimCoinsText", &StorePopupView::ClaimCoinsText).Required();
    fields.Add("ClaimTicketsText", &StorePopupView::ClaimTicketsText).Required();
    fields.Add("ClaimCoinsButton", &StorePopupView::ClaimCoinsButton).Required();
    fields.Add("ClaimTicketsButton", &StorePopupView::ClaimTicketsButton).Required();
}

void StorePopupMediator::Init() {
    PopupAnimatedMediator::Init();
    UpdateCurrencies();
    for (const Currency currency : kShownCurrencies) {
        _characteristicManager->AddListenerOnChange(currency, {this, &StorePopupMediator::OnChangeCharacteristic});
    }
    AttachButtonListener(View->SpinButton, [this] { OnSpinButtonClick(); });
    AttachButtonListener(View->CloseButton, [this] { Close(); });
    AttachButtonListener(View->ClaimCoinsButton, [this] { OnClaimCoinsClick(); });
    AttachButtonListener(View->ClaimTicketsButton, [this] { OnClaimTicketsClick(); });
    LuckyWheelController::OnLuckyWin().AddListener(this, &StorePopupMediator::OnLuckyWin);
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.AddListener(this, &StorePopupMediator::OnRewardedAdReady);
        // The signal reports changes, so the present state has to be asked for once.
        OnRewardedAdReady(ads->IsRewardedReady());
    }
}

void StorePopupMediator::Show() {
    PopupAnimatedMediator::Show();
    AnalyticsInit::Report("OpenStore");
}

void StorePopupMediator::Destroy() {
    PopupAnimatedMediator::Destroy();
    for (const Currency currency : kShownCurrencies) {
        _characteristicManager->RemoveListener(currency, {this, &StorePopupMediator::OnChangeCharacteristic});
    }
    LuckyWheelController::OnLuckyWin().RemoveListener(this, &StorePopupMediator::OnLuckyWin);
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.RemoveListener(this, &StorePopupMediator::OnRewardedAdReady);
    }
}

void StorePopupMediator::UpdateCurrencies() {
    View->ShowCurrencies(*_characteristicManager, *_luckyWheelSettings);
    UpdateCurrentPrice();
}

void StorePopupMediator::UpdateCurrentPrice() {
    View->ClaimCoinsText->SetText(std::to_string(RewardedCoins(*_skinsManager)));
    View->ClaimTicketsText->SetText(std::to_string(CLAIM_TICKETS_COUNT));
}

void StorePopupMediator::OnLuckyWin(const RewardConfig& rewardConfig) {
    if (rewardConfig.RewardType == RewardType::RandomSkin) UpdateCurrentPrice();
}

void StorePopupMediator::OnRewardedAdReady(bool isReady) {
    View->ClaimCoinsButton->SetInteractable(isReady);
    View->ClaimTicketsButton->SetInteractable(isReady);
}

void StorePopupMediator::OnSpinButtonClick() {
    _popupManager->ShowPopUp<LuckyWheelPopupMediator>()->Show();
}

// The claim argument is one of the two claim methods below. Without an ad manager the click has no
// effect. The callback holds a shared pointer, which keeps the mediator in memory until the
// callback is released.
void StorePopupMediator::ShowAdFor(void (StorePopupMediator::*claim)()) {
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAdFor([this, claim, keptAlive = shared_from_this()] { (this->*claim)(); });
    }
}

void StorePopupMediator::ClaimCoinsLogic() {
    // Worked out when the ad pays, not at the click: at a price of 100 it comes to 34.
    Pay(Currency::Coins, RewardedCoins(*_skinsManager));
    AnalyticsInit::Report("StoreCoinsRewarded");
}

void StorePopupMediator::ClaimTicketsLogic() {
    Pay(Currency::Tickets, CLAIM_TICKETS_COUNT);
    AnalyticsInit::Report("StoreTicketsRewarded");
}

void StorePopupMediator::Pay(Currency currency, int amount) {
    DispatchEvent(AddGameCharacteristicValueEvent(currency, CharacteristicKind::Int, amount));
    DispatchEvent(RewardNotice(currency, amount));
}
