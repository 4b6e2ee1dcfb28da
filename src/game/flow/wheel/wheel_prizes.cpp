/*
 * Fills the wheel's slots, draws one by weight and pays it through events. The authored slots stay
 * as given while each Fill overwrites the working ones, so a skin slot can be resolved again after
 * an unlock.
 */
#include "game/flow/wheel/wheel_prizes.h"

#include "engine/core/random_source.h"
#include "engine/core/runtime.h"

WheelPrizes::WheelPrizes(std::vector<RewardConfig> authoredSlots, engine::Ref<SkinsManager> skinsManager,
                         engine::Ref<Tarnvel::IEventDispatcher> eventDispatcher)
    : authored(std::move(authoredSlots)),
      slots(authored),
      skins(std::move(skinsManager)),
      dispatcher(std::move(eventDispatcher)) {}

void WheelPrizes::Fill() {
    slots = authored;
    for (RewardConfig& slot : slots) {
        if (slot.RewardType != RewardType::RandomSkin) continue;
        if (const std::shared_ptr<SkinDef> skin = skins->GetRandomLockedSkin()) {
            // The type stays RandomSkin, so Grant adds no currency for this slot.
            slot.RewardName = skin->CharacterName();
            slot.RewardSprite = skin->CharacterPreview();
        } else {
            slot.RewardType = RewardType::Coins;
        }
    }
}

int WheelPrizes::RewardIndexAt(float roll) const {
    const int last = static_cast<int>(slots.size()) - 1;
    float sum = 0;
    // With weights 0.2, 0.3 and 0.5, a roll of 0.4 passes 0.2 and stops at the sum 0.5, giving
    // index 1. The last weight is never read: its slot takes whatever remains, including a gap
    // left by rounding.
    for (int index = 0; index < last; ++index) {
        sum += slots[index].Probability;
        if (roll <= sum) return index;
    }
    return last;
}

int WheelPrizes::GetRandomRewardIndex() const {
    return RewardIndexAt(engine::The<engine::RandomSource>().Value());
}

void WheelPrizes::Grant(int index) const {
    const RewardConfig prize = slots.at(index);  // a copy: unlocking a skin has the slots filled afresh
    if (prize.RewardType == RewardType::Coins || prize.RewardType == RewardType::Tickets) {
        const Currency currency = prize.RewardType == RewardType::Coins ? Currency::Coins : Currency::Tickets;
        dispatcher->DispatchEvent(
            AddGameCharacteristicValueEvent(currency, CharacteristicKind::Int, prize.RewardAmount));
    }
    LuckyWheelSignal::OnLuckyWin().Invoke(prize);
}

void WheelPrizes::GrantUnseenSpin() const {
    // The skins may have changed since this copy was taken, so the slots are filled again before
    // the draw. Working on a further copy leaves this object as it was.
    WheelPrizes fresh = *this;
    fresh.Fill();
    fresh.Grant(fresh.GetRandomRewardIndex());
}
