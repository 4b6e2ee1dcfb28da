/*
 * Declares the main menu as a passive view and the mediator that drives it. The view only stores
 * the references that Describe names; the mediator fills the labels and the picture and answers
 * the buttons. It reads currencies and skins from injected managers and keeps no copy of their
 * values, so each repaint starts from the managers' present state.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "game/progress/skins_manager.h"
#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

class MenuScreenView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<MenuScreenView>& fields);

    engine::Ref<engine::TextLabel> ExpText, TicketsText, CoinsText, VoruzAvailableCountText;
    engine::Ref<engine::UiPushButton> PlayButton, LevelsButton, SkinsButton, StoreButton, SettingsButton;
    std::vector<engine::Ref<engine::UiPushButton>> OpenStoreButtons;
    engine::Ref<engine::UiImage> CurrentSkinImage;
    engine::Ref<engine::SceneObject> VoruzAvailableIndicator;
};

/// The main menu. Its currencies and skin follow whatever the popups over it change.
class MenuScreenMediator final : public Tarnvel::Mediator<MenuScreenView> {
public:
    void Destroy() override;

private:
    void Init() override;

    void UpdateCurrencies();
    // Which currency changed does not matter, as all the labels are rewritten together.
    void OnChangeCharacteristic(ICharacteristic&) { UpdateCurrencies(); }
    void OnSkinSelected(const SkinDef& skin);

    void OnPlayButtonClick();
    void OnLevelsButtonClick();
    void OnSkinsButtonClick();
    void OnStoreButtonClick();
    void OnSettingsButtonClick();

    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<Tarnvel::IPopUpManager> _popupManager{this};
    Tarnvel::Injected<SkinsManager> _skinsManager{this};
};
