/*
 * Keeps the main menu's labels and skin picture in step with the player's progress, and turns its
 * buttons into popups or a level load. Init hooks the mediator to the buttons, the skin selection
 * and three currencies, then paints the screen by calling the skin handler itself. From then on
 * both kinds of change end in UpdateCurrencies, which rewrites all the labels rather than tracking
 * what moved. Destroy takes the manager listeners off again.
 */
#include "game/flow/screens/menu_screen.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/host/application.h"
#include "game/flow/flow_events.h"
#include "game/flow/popups/levels_popup.h"
#include "game/flow/popups/settings_popup.h"
#include "game/flow/screens/affordable_skins_badge.h"
#include "game/flow/shop/skins_popup.h"
#include "game/flow/shop/store_popup.h"

namespace {

// Init and Destroy both walk this list, so each listener added is also removed. A currency shown
// by UpdateCurrencies but absent here would go stale until some other change.
constexpr Currency kShownCurrencies[] = {Currency::Exp, Currency::Tickets, Currency::Coins};

}  // namespace

void MenuScreenView::Describe(engine::Fields<MenuScreenView>& fields) {
    fields.Add("ExpText", &MenuScreenView::ExpText).Required();
    fields.Add("TicketsText", &MenuScreenView::TicketsText).Required();
    fields.Add("CoinsText", &MenuScreenView::CoinsText).Required();
    fields.Add("VoruzAvailableCountText", &MenuScreenView::VoruzAvailableCountText).Required();
    fields.Add("PlayButton", &MenuScreenView::PlayButton).Required();
    fields.Add("LevelsButton", &MenuScreenView::LevelsButton).Required();
    fields.Add("SkinsButton", &MenuScreenView::SkinsButton).Required();
    fields.Add("StoreButton", &MenuScreenView::StoreButton).Required();
    fields.Add("SettingsButton", &MenuScreenView::SettingsButton).Required();
    fields.Add("OpenStoreButtons", &MenuScreenView::OpenStoreButtons);
    fields.Add("CurrentSkinImage", &MenuScreenView::CurrentSkinImage).Required();
    fields.Add("VoruzAvailableIndicator", &MenuScreenView::VoruzAvailableIndicator).Required();
}

void MenuScreenMediator::Init() {
    engine::The<engine::Application>().NoteWhenShown("The menu");
    Mediator::Init();
    _skinsManager->OnSkinSelected.AddListener(this, &MenuScreenMediator::OnSkinSelected);
    AttachButtonListener(View->PlayButton, [this] { OnPlayButtonClick(); });
    AttachButtonListener(View->LevelsButton, [this] { OnLevelsButtonClick(); });
    AttachButtonListener(View->SkinsButton, [this] { OnSkinsButtonClick(); });
    AttachButtonListener(View->StoreButton, [this] { OnStoreButtonClick(); });
    AttachButtonListener(View->SettingsButton, [this] { OnSettingsButtonClick(); });
    for (engine::UiPushButton* button : View->OpenStoreButtons) {
        AttachButtonListener(button, [this] { OnStoreButtonClick(); });
    }
    for (const Currency currency : kShownCurrencies) {
        _characteristicManager->AddListenerOnChange(currency, {this, &MenuScreenMediator::OnChangeCharacteristic});
    }
    // Fills in the picture at the start and, through UpdateCurrencies, the labels as well, so no
    // second call is needed. CurrentSkin() must already hold a skin.
    OnSkinSelected(*_skinsManager->CurrentSkin());
}

// The managers serve other screens too, so they must let go of this mediator, or they would go on
// calling it after its end. Each pair of object and method has to match the one given in Init.
void MenuScreenMediator::Destroy() {
    Mediator::Destroy();
    _skinsManager->OnSkinSelected.RemoveListener(this, &MenuScreenMediator::OnSkinSelected);
    for (const Currency currency : kShownCurrencies) {
        _characteristicManager->RemoveListener(currency, {this, &MenuScreenMediator::OnChangeCharacteristic});
    }
}

void MenuScreenMediator::UpdateCurrencies() {
    const auto amount = [this](Currency currency) {
        return std::to_string(_characteristicManager->GetCharacteristicValue<int>(currency));
    };
    View->ExpText->SetText(amount(Currency::Exp));
    View->TicketsText->SetText(amount(Currency::Tickets));
    View->CoinsText->SetText(amount(Currency::Coins));
    // Refreshed with the currencies, and so also after a new skin, which moves the price.
    ShowAffordableSkins(*_skinsManager, *View->VoruzAvailableIndicator, *View->VoruzAvailableCountText);
}

void MenuScreenMediator::OnSkinSelected(const SkinDef& skin) {
    View->CurrentSkinImage->SetSprite(skin.CharacterPreview());
    UpdateCurrencies();  // a new skin raises the price, and only after it has been paid for
}

void MenuScreenMediator::OnPlayButtonClick() {
    // The level is read at the click rather than kept from Init, so it is the one last stored.
    DispatchEvent(LoadLevelEvent(_characteristicManager->GetCharacteristicValue<int>(LevelData::LastPlayedLevel)));
}

void MenuScreenMediator::OnLevelsButtonClick() {
    _popupManager->ShowPopUp<LevelsPopupMediator>()->Show();
}

void MenuScreenMediator::OnSkinsButtonClick() {
    _popupManager->ShowPopUp<SkinsPopupMediator>()->Show();
}

void MenuScreenMediator::OnStoreButtonClick() {
    _popupManager->ShowPopUp<StorePopupMediator>()->Show();
}

void MenuScreenMediator::OnSettingsButtonClick() {
    _popupManager->ShowPopUp<SettingsPopupMediator>()->Show();
}
