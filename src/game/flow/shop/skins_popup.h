#pragma once

#include <map>

#include "engine/assets/object_template.h"
#include "engine/ui/ui_scroll_view.h"
#include "game/flow/popups/popup_animated_mediator.h"
#include "game/flow/shop/shop_view.h"
#include "game/flow/shop/skin_popup_item.h"
#include "game/progress/skins_manager.h"

class SkinsPopupView final : public ShopView {
public:
    static void Describe(engine::Fields<SkinsPopupView>& fields);

    engine::Ref<engine::TextLabel> UnlockedSkinsCount, UnlockRandomText;
    /// The tiles go under it.
    engine::Ref<engine::UiRect> ContentParent;
    engine::TemplateOf<SkinPopupItem> SkinItemPrefab;
    engine::Ref<engine::UiPushButton> UnlockRandomButton;
    std::vector<engine::Ref<engine::UiPushButton>> OpenStoreButtons;
    engine::Ref<engine::UiScrollView> ScrollRect;
};

/// Lets the player wear an unlocked skin, buy a random locked one, or watch an ad towards its price.
class SkinsPopupMediator final : public PopupAnimatedMediator<SkinsPopupView> {
public:
    void Show() override;
    void Destroy() override;

private:
    void Init() override;

    void UpdateCurrencies();
    /// Decides what the unlock button says and does.
    void UpdateCurrentPrice();
    void UpdateUnlockedCount();
    void UpdateCollection();

    void LoadSkins();
    void ClearSkins();
    void AddTile(const std::shared_ptr<SkinDef>& skin);
    void SelectSkin(const SkinDef& skinDef);
    void ScrollToElement(engine::UiRect* target);

    void OnChangeCharacteristic(ICharacteristic&);
    /// Nothing to do: the purchase and the prize each rebuild the tiles, once the new skin is worn.
    void OnSkinUnlocked(const SkinDef&) {}
    void OnSkinSelected(const SkinDef& skinDef) { SelectSkin(skinDef); }
    void OnLuckyWin(const RewardConfig& rewardConfig);
    void OnRewardedAdReady(bool isReady);

    void OnTileClick(const std::shared_ptr<SkinDef>& skin);
    void OnSpinBtnClick();
    void EnoughUnlockRandomBtnClick();
    void AdUnlockRandomBtnClick(int getCoinsCount);

    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<SkinsManager> _skinsManager{this};
    Tarnvel::Injected<LuckyWheelSettings> _luckyWheelSettings{this};
    Tarnvel::Injected<Tarnvel::IPopUpManager> _popupManager{this};

    std::map<const SkinDef*, engine::Ref<SkinPopupItem>> _skinPopupItems;
    engine::Ref<SkinPopupItem> _previousSelectedItem;
    bool _unlockForRewarded = false;
};
