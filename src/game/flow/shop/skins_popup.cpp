/*
 * Runs the popup that lists skins as tiles and offers a random new one for coins, or coins for an
 * ad. UpdateCollection is the full refresh: it rebuilds the tiles, then the unlocked count, then
 * the unlock button. It runs at Init, after a purchase and after a skin won on the wheel, while a
 * currency change refreshes just the currency labels and the button. _skinPopupItems and
 * _previousSelectedItem tie a skin to its tile, so that a new selection can move the mark without
 * a rebuild.
 */
#include "game/flow/shop/skins_popup.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "game/flow/shop/ad_rewards.h"
#include "game/flow/shop/smooth_scroll.h"
#include "game/flow/shop/store_popup.h"
#include "game/flow/wheel/lucky_wheel_popup.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"
#include "tarnvel/routines/coroutine_manager.h"

namespace {

constexpr Currency kWatchedCurrencies[] = {Currency::Exp, Currency::Tickets, Currency::Coins};
constexpr float kNoticeSeconds = 3;
constexpr char kPurchaseCaption[] = R"(UNLOCK RANDOM — <b>{}</b><sprite="Coin" name="Coin">)";
constexpr char kRewardedCaption[] = R"(<sprite="ad" name="ad"> GET <b>+{}</b><sprite="Coin" name="Coin">)";

}  // namespace

void SkinsPopupView::Describe(engine::Fields<SkinsPopupView>& fields) {
    fields.Include<ShopView>();
    fields.Add("UnlockedSkinsCount", &SkinsPopupView::UnlockedSkinsCount).Required();
    fields.Add("ContentParent", &SkinsPopupView::ContentParent).Required();
    fields.Add("SkinItemPrefab", &SkinsPopupView::SkinItemPrefab).Required();
    fields.Add("UnlockRandomButton", &SkinsPopupView::UnlockRandomButton).Required();
    fields.Add("OpenStoreButtons", &SkinsPopupView::OpenStoreButtons);
    fields.Add("UnlockRandomText", &SkinsPopupView::UnlockRandomText).Required();
    fields.Add("ScrollRect", &SkinsPopupView::ScrollRect).Required();
}

void SkinsPopupMediator::Init() {
    PopupAnimatedMediator::Init();
    UpdateCurrencies();
    _skinsManager->OnSkinUnlocked.AddListener(this, &SkinsPopupMediator::OnSkinUnlocked);
    _skinsManager->OnSkinSelected.AddListener(this, &SkinsPopupMediator::OnSkinSelected);
    LuckyWheelController::OnLuckyWin().AddListener(this, &SkinsPopupMediator::OnLuckyWin);
    for (const Currency currency : kWatchedCurrencies) {
        _characteristicManager->AddListenerOnChange(currency, {this, &SkinsPopupMediator::OnChangeCharacteristic});
    }
    View->CloseButton->onClick.AddListener(this, [this] { Close(); });
    AttachButtonListener(View->SpinButton, [this] { OnSpinBtnClick(); });
    for (engine::UiPushButton* button : View->OpenStoreButtons) {
        AttachButtonListener(button, [this] { _popupManager->ShowPopUp<StorePopupMediator>()->Show(); });
    }
    // Comes before the ad check, because it sets _unlockForRewarded, and OnRewardedAdReady leaves
    // the button alone while that is false.
    UpdateCollection();
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.AddListener(this, &SkinsPopupMediator::OnRewardedAdReady);
        OnRewardedAdReady(ads->IsRewardedReady());
    }
}

void SkinsPopupMediator::Show() {
    PopupAnimatedMediator::Show();
    AnalyticsInit::Report("OpenSkins");
}

// Mirrors Init for the sources outside the popup: the managers, the wheel's shared signal and the
// ads. A listener left behind could be called on a popup that has gone.
void SkinsPopupMediator::Destroy() {
    PopupAnimatedMediator::Destroy();
    _skinsManager->OnSkinUnlocked.RemoveListener(this, &SkinsPopupMediator::OnSkinUnlocked);
    _skinsManager->OnSkinSelected.RemoveListener(this, &SkinsPopupMediator::OnSkinSelected);
    LuckyWheelController::OnLuckyWin().RemoveListener(this, &SkinsPopupMediator::OnLuckyWin);
    for (const Currency currency : kWatchedCurrencies) {
        _characteristicManager->RemoveListener(currency, {this, &SkinsPopupMediator::OnChangeCharacteristic});
    }
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.RemoveListener(this, &SkinsPopupMediator::OnRewardedAdReady);
    }
}

void SkinsPopupMediator::UpdateCurrencies() {
    View->ShowCurrencies(*_characteristicManager, *_luckyWheelSettings);
}

void SkinsPopupMediator::UpdateCurrentPrice() {
    const int coins = _characteristicManager->GetCharacteristicValue<int>(Currency::Coins);
    const int price = _skinsManager->CurrentRandomUnlockPrice();
    // With no skins at all this is true as well, so the button then reads as if everything were
    // unlocked and takes no clicks.
    const bool allUnlocked = std::ranges::all_of(
        _skinsManager->AvailableSkins(), [this](const auto& skin) { return _skinsManager->IsSkinUnlocked(*skin); });
    // The ad is offered only while coins fall short. With 40 coins and a price of 100 an ad pays
    // 34: after one the player has 74 and gets the offer again, after two 108, and the button
    // turns to a purchase.
    _unlockForRewarded = !allUnlocked && coins < price;

    engine::UiPushButton& button = *View->UnlockRandomButton;
    // The action changes with the state, so the former one has to go first, or one click would run
    // both.
    button.onClick.RemoveAllListeners();
    if (allUnlocked) {
        button.SetInteractable(false);
        View->UnlockRandomText->SetText("YOU'VE UNLOCKED ALL SLIMES");
    } else if (_unlockForRewarded) {
        const int offer = RewardedCoins(*_skinsManager);
        View->UnlockRandomText->SetText(fmt::format(kRewardedCaption, offer));
        button.onClick.AddListener(this, [this, offer] { AdUnlockRandomBtnClick(offer); });
    } else {
        button.SetInteractable(true);
        View->UnlockRandomText->SetText(fmt::format(kPurchaseCaption, price));
        button.onClick.AddListener(this, &SkinsPopupMediator::EnoughUnlockRandomBtnClick);
    }
}

void SkinsPopupMediator::UpdateUnlockedCount() {
    View->UnlockedSkinsCount->SetText(
        fmt::format("({}/{})", _skinsManager->UnlockedSkinsCount(), _skinsManager->AvailableSkins().size()));
}

void SkinsPopupMediator::UpdateCollection() {
    LoadSkins();
    UpdateUnlockedCount();
    UpdateCurrentPrice();
}

void SkinsPopupMediator::LoadSkins() {
    ClearSkins();
    for (const std::shared_ptr<SkinDef>& skin : _skinsManager->AvailableSkins()) AddTile(skin);
}

// Every child of ContentParent goes, whether or not the map knows it, so nothing but tiles should
// be placed there.
void SkinsPopupMediator::ClearSkins() {
    for (const auto& tile : View->ContentParent->Object().Children()) {
        tile->SetActive(false);  // or it would be drawn once more, under its successor
        tile->Destroy();
    }
    _skinPopupItems.clear();
}

void SkinsPopupMediator::AddTile(const std::shared_ptr<SkinDef>& skin) {
    SkinPopupItem& tile = View->SkinItemPrefab.Instantiate(&View->ContentParent->Object());
    tile.RemoveAllClickListeners();
    tile.SetData(skin->CharacterPreview(), skin->CharacterName());
    tile.SetUnlockedState(_skinsManager->IsSkinUnlocked(*skin));
    // The captured shared pointer keeps the skin alive for as long as the tile holds this
    // listener.
    tile.AddClickListener({this, [this, skin] { OnTileClick(skin); }});
    // Keyed by the address of the SkinDef, so SelectSkin finds a tile only for the same object,
    // not for an equal copy.
    _skinPopupItems[skin.get()] = &tile;

    const bool isWorn = skin->CharacterName() == _skinsManager->CurrentSkin()->CharacterName();
    tile.Select(isWorn);
    if (!isWorn) return;
    _previousSelectedItem = &tile;
    ScrollToElement(tile.Object().GetComponent<engine::UiRect>());
}

void SkinsPopupMediator::SelectSkin(const SkinDef& skinDef) {
    const auto tile = _skinPopupItems.find(&skinDef);
    // A skin without a tile, or one still locked, leaves the old mark in place.
    if (tile == _skinPopupItems.end() || !_skinsManager->IsSkinUnlocked(skinDef)) return;
    if (_previousSelectedItem) _previousSelectedItem->Select(false);
    _previousSelectedItem = tile->second;
    _previousSelectedItem->Select(true);
}

// Without a coroutine manager the list just stays where it is.
void SkinsPopupMediator::ScrollToElement(engine::UiRect* target) {
    if (const auto runner = Tarnvel::CoroutineManager::Instance()) {
        runner->RunCoroutine(SmoothScrollTo(View->ScrollRect, target));
    }
}

void SkinsPopupMediator::OnChangeCharacteristic(ICharacteristic&) {
    UpdateCurrencies();
    // Coins may have crossed the price, which switches the button between purchase and ad.
    UpdateCurrentPrice();
}

// The skins manager began to listen before any popup, so the skin is unlocked by now.
void SkinsPopupMediator::OnLuckyWin(const RewardConfig& rewardConfig) {
    if (rewardConfig.RewardType == RewardType::RandomSkin) UpdateCollection();
}

void SkinsPopupMediator::OnRewardedAdReady(bool isReady) {
    // A purchase needs no ad, and a full collection keeps the button off, so readiness counts only
    // for the ad offer.
    if (_unlockForRewarded) View->UnlockRandomButton->SetInteractable(isReady);
}

// A locked tile answers with a notice and leaves the popup open; an unlocked one is selected and
// the popup closes.
void SkinsPopupMediator::OnTileClick(const std::shared_ptr<SkinDef>& skin) {
    if (!_skinsManager->IsSkinUnlocked(*skin)) {
        return DispatchEvent(TopNotificationEvent("YOU NEED TO UNLOCK THIS FIRST!", kNoticeSeconds));
    }
    _skinsManager->SelectSkin(skin);
    Close();
}

void SkinsPopupMediator::OnSpinBtnClick() {
    _popupManager->ShowPopUp<LuckyWheelPopupMediator>()->Show();
}

// A failed attempt changes nothing here. After a success the tiles, the count and the price are
// all out of date, hence the full rebuild.
void SkinsPopupMediator::EnoughUnlockRandomBtnClick() {
    if (!_skinsManager->TryUnlockRandomSkin()) return;
    UpdateCollection();
    AnalyticsInit::Report("UnlockSkin");
}

// Does nothing without an ad manager. getCoinsCount is the sum promised on the label, so a price
// that moves during the ad does not alter the reward. The shared pointer in the callback keeps
// this mediator in memory until the callback is released.
void SkinsPopupMediator::AdUnlockRandomBtnClick(int getCoinsCount) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The popup may have gone by then. If it has not, its labels follow the coins.
    ads->ShowRewardedAdFor([this, getCoinsCount, keptAlive = shared_from_this()] {
        DispatchEvent(AddGameCharacteristicValueEvent(Currency::Coins, CharacteristicKind::Int, getCoinsCount));
        DispatchEvent(RewardNotice(Currency::Coins, getCoinsCount));
        AnalyticsInit::Report("RewardedSkin");
    });
}
