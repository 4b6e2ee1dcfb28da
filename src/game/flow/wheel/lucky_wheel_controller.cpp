/*
 * Runs the wheel from the price of a spin to its payout. A spin draws the winning index first,
 * then a tween turns the wheel to it, a short wait follows, ShowReward opens the panel and
 * CollectReward pays. _winningIndex is the record of what is owed: from the draw until collection
 * it differs from kNoPrize, which also keeps a second spin from starting. Settle can cut this
 * short at any stage and still pays.
 */
#include "game/flow/wheel/lucky_wheel_controller.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/random_source.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_library.h"
#include "game/flow/popups/top_notification_event.h"
#include "game/flow/wheel/lucky_wheel_popup.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"

using namespace engine;

namespace {

constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 5;
constexpr float kRewardDelay = 1;
constexpr float kNoticeSeconds = 3;
constexpr char kFreeSpinCaption[] =
    R"(   <size=80%>FREE SPIN <sprite="ad" name="ad"></size> <size=30%><alpha=#88>AD</size>)";
constexpr char kPaidSpinCaption[] = R"(SPIN {}<sprite="Icon_Ticket" name="Icon_Ticket">)";

}  // namespace

void LuckyWheelController::Describe(Fields<LuckyWheelController>& fields) {
    fields.Add("_wheelTexts", &LuckyWheelController::_wheelTexts);
    fields.Add("_wheelIcons", &LuckyWheelController::_wheelIcons);
    fields.Add("_wheel", &LuckyWheelController::_wheel).Required();
    fields.Add("_rotationDuration", &LuckyWheelController::_rotationDuration);
    fields.Add("_rewardPanel", &LuckyWheelController::_rewardPanel).Required();
    fields.Add("_rewardText", &LuckyWheelController::_rewardText).Required();
    fields.Add("_rewardImage", &LuckyWheelController::_rewardImage).Required();
    fields.Add("_collectButton", &LuckyWheelController::_collectButton).Required();
    fields.Add("_closeButton", &LuckyWheelController::_closeButton).Required();
    fields.Add("_spinButton", &LuckyWheelController::_spinButton).Required();
    fields.Add("_spinText", &LuckyWheelController::_spinText).Required();
    fields.Add("_ticketsText", &LuckyWheelController::_ticketsText).Required();
    fields.Add("_rewardsConfig", &LuckyWheelController::_rewardsConfig);
    fields.Add("_luckyWheelSettings", &LuckyWheelController::_luckyWheelSettings).Required();
    fields.Check(&LuckyWheelController::CheckSlots);
}

// UpdateWheelUI indexes the texts and icons by slot, and Spin divides the circle by the number of
// texts, so the counts must agree and be above zero.
std::string LuckyWheelController::CheckSlots() const {
    const std::size_t count = _rewardsConfig.size();
    if (count == 0) return "the wheel has no slots";
    return _wheelTexts.size() == count && _wheelIcons.size() == count ? "" : "each slot needs one text and one icon";
}

void LuckyWheelController::AttachMediator(LuckyWheelPopupMediator* popupMediator) {
    _luckyWheelPopupMediator = popupMediator;
}

// Setting the flag first makes CanSpin refuse from here on, and stopping the tween and the routine
// keeps them from opening the panel after the payout. A second call pays nothing, as the first has
// cleared the index. Before the first frame `prizes` is empty, but then no index has been drawn,
// so CollectReward returns before it needs it.
void LuckyWheelController::Settle() {
    settled = true;
    turning.Kill();
    StopAllRoutines();
    CollectReward();
}

void LuckyWheelController::InitializeWheel() {
    // Has to come before UpdateWheelUI, which fills and reads the prizes.
    prizes.emplace(_rewardsConfig, _skinsManager, _eventDispatcher);
    _collectButton->onClick.AddListener(this, &LuckyWheelController::CollectReward);
    _closeButton->onClick.AddListener(this, [this] { _luckyWheelPopupMediator->Close(); });
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.AddListener(this, &LuckyWheelController::OnRewardedAdReady);
        OnRewardedAdReady(ads->IsRewardedReady());
    }
    _characteristicManager->AddListenerOnChange(Currency::Tickets,
                                                {this, &LuckyWheelController::OnChangeCharacteristic});
    _skinsManager->OnSkinUnlocked.AddListener(this, &LuckyWheelController::OnSkinUnlocked);
    _rewardPanel->SetActive(false);
    UpdateWheelUI();
    UpdateCurrencies();
}

void LuckyWheelController::UpdateWheelUI() {
    prizes->Fill();
    for (std::size_t i = 0; i < prizes->Slots().size(); ++i) {
        _wheelTexts[i]->SetText(prizes->Slots()[i].RewardName);
        _wheelIcons[i]->SetSprite(prizes->Slots()[i].RewardSprite);
    }
}

void LuckyWheelController::UpdateCurrencies() {
    const int price = _luckyWheelSettings->SpinPrice();
    _ticketsText->SetText(std::to_string(Tickets()));
    _spinForRewarded = Tickets() < price;
    // This runs at each change of the tickets, so without the clearing the handlers would pile up
    // and one click would run several. With a price of 2, the button spins for an ad at 1 ticket
    // and for tickets at 2.
    _spinButton->onClick.RemoveAllListeners();
    if (_spinForRewarded) {
        _spinButton->onClick.AddListener(this, &LuckyWheelController::SpinForRewarded);
        _spinText->SetText(kFreeSpinCaption);
    } else {
        // An ad that wasn't ready may have left the button disabled, and a paid spin doesn't
        // depend on one.
        _spinButton->SetInteractable(true);
        _spinButton->onClick.AddListener(this, &LuckyWheelController::SpinForTickets);
        _spinText->SetText(fmt::format(kPaidSpinCaption, price));
    }
}

// The skin may also have come from another wheel, opened over this one through the store.
void LuckyWheelController::OnSkinUnlocked(const SkinDef&) {
    UpdateWheelUI();
    // The open panel may show the very skin that was just unlocked, so it is redrawn from the
    // refilled slot. The panel is open only while a prize is owed, so ShowReward finds a valid
    // index.
    if (_rewardPanel->IsActiveSelf()) ShowReward();
}

void LuckyWheelController::OnRewardedAdReady(bool isReady) {
    if (_spinForRewarded) _spinButton->SetInteractable(isReady);
}

int LuckyWheelController::Tickets() const {
    return _characteristicManager->GetCharacteristicValue<int>(Currency::Tickets);
}

void LuckyWheelController::SpinForTickets() {
    const int price = _luckyWheelSettings->SpinPrice();
    // The event stores the difference without checking it, so this test is what keeps the balance
    // from falling below 0. With 5 tickets and a price of 2, it stores 3.
    if (!CanSpin() || Tickets() < price) return;
    _eventDispatcher->DispatchEvent(SetGameCharacteristicEvent(Currency::Tickets, Tickets() - price));
    Spin();
    AnalyticsInit::Report("SpinLuckyWheel");
}

void LuckyWheelController::SpinForRewarded() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !CanSpin()) return;
    // Fetched now, because the callback may run when the wheel that holds _eventDispatcher no
    // longer exists. For the same reason the callback carries its own copy of the prizes.
    const Ref<Tarnvel::IEventDispatcher> dispatcher = _eventDispatcher.Get();
    ads->ShowRewardedAdFor([wheel = Ref<LuckyWheelController>(this), offer = *prizes, dispatcher] {
        if (wheel && wheel->CanSpin()) {
            wheel->Spin();
        } else {
            // Also reached when the wheel still exists but is settled, turning or holding an
            // uncollected prize. The ad has been watched, so the prize is paid without a show and
            // the spin under way is left alone.
            offer.GrantUnseenSpin();
        }
        dispatcher->DispatchEvent(TopNotificationEvent("FREE SPIN", kNoticeSeconds));
        AnalyticsInit::Report("RewardedLuckyWheel");
    });
}

void LuckyWheelController::Spin() {
    _isSpinning = true;
    _spinButton->Object().SetActive(false);
    // The winner is fixed before anything turns, so the animation only leads to it and Settle can
    // pay in the middle of a turn.
    _winningIndex = prizes->GetRandomRewardIndex();
    const float slotAngle = 360.0f / static_cast<float>(_wheelTexts.size());
    const int turns = The<RandomSource>().Range(kFewestTurns, kMostTurns + 1);
    // Whole turns lengthen the spin without changing where it stops. With 8 slots, index 3 and 2
    // turns, the angle is 45 * 3 + 720 = 855 degrees, which points the same way as 135.
    const float angle = slotAngle * static_cast<float>(_winningIndex) + 360.0f * static_cast<float>(turns);
    turning = TweenLibrary::Spin(*_wheel, {0, 0, angle}, _rotationDuration)
                  .Eased(Ease::OutCirc)
                  .Then({this, [this] { StartRoutine(ShowRewardSoon()); }})
                  .Start();
}

FrameRoutine LuckyWheelController::ShowRewardSoon() {
    co_await RealSeconds(kRewardDelay);
    ShowReward();
}

void LuckyWheelController::ShowReward() {
    const RewardConfig& prize = prizes->Slots().at(_winningIndex);
    // This alone doesn't permit another spin: CanSpin also waits for CollectReward to clear the
    // index.
    _isSpinning = false;
    _rewardPanel->SetActive(true);
    _rewardText->SetText(prize.RewardName);
    _rewardImage->SetSprite(prize.RewardSprite);
}

void LuckyWheelController::CollectReward() {
    // Settle calls this whether or not a prize is owed, and `at` would throw for kNoPrize.
    if (_winningIndex == kNoPrize) return;
    // Hidden before the payout, because unlocking a skin leads to OnSkinUnlocked, which would call
    // ShowReward for an open panel when the index is already cleared.
    _rewardPanel->SetActive(false);
    _spinButton->Object().SetActive(true);
    // The index is cleared before Grant runs, so a call that comes back here during the payout
    // finds nothing owed and can't pay twice.
    prizes->Grant(std::exchange(_winningIndex, kNoPrize));
}
