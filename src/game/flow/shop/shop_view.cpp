/*
 * Names the widgets common to the store and the skins popup, and fills in their currency labels
 * and spin badge. Each popup's view pulls these names into its own Describe with Include.
 */
#include "game/flow/shop/shop_view.h"

#include "engine/assets/fields.h"

void ShopView::Describe(engine::Fields<ShopView>& fields) {
    fields.Add("TicketsText", &ShopView::TicketsText).Required();
    fields.Add("CoinsText", &ShopView::CoinsText).Required();
    fields.Add("SpinIndicator", &ShopView::SpinIndicator).Required();
    fields.Add("SpinIndicatorText", &ShopView::SpinIndicatorText).Required();
    fields.Add("SpinButton", &ShopView::SpinButton).Required();
    fields.Add("CloseButton", &ShopView::CloseButton).Required();
}

void ShopView::ShowCurrencies(const GameCharacteristicManager& characteristics, const LuckyWheelSettings& wheel) {
    const int tickets = characteristics.GetCharacteristicValue<int>(Currency::Tickets);
    TicketsText->SetText(std::to_string(tickets));
    CoinsText->SetText(std::to_string(characteristics.GetCharacteristicValue<int>(Currency::Coins)));
    // Whole-number division counts only the spins that are fully paid for: 7 tickets at a price of
    // 3 give 2. The price must not be zero.
    const int spins = tickets / wheel.SpinPrice();
    SpinIndicator->SetActive(spins > 0);
    // With no spins the badge is hidden, so its text may keep the old count.
    if (spins > 0) SpinIndicatorText->SetText(std::to_string(spins));
}
